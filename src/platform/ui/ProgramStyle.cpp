#include "platform/ui/ProgramStyle.h"

#include "platform/ui/Hints.h"
#include "platform/ui/LazyIcon.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kilostan::ui {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Qt reads the wake-up delay of a hint from the style of the control under the mouse.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kHintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A menu bar asks for its extension button's picture as it is made, and reading the first
    // picture loads every image format Qt has: the main window would wait for a button that shows
    // only when the window is too narrow for its menus.
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (option ||
            (picture != SP_ToolBarHorizontalExtensionButton && picture != SP_ToolBarVerticalExtensionButton))
            return QProxyStyle::standardIcon(picture, option, widget);
        return lazyIcon(
            [picture, base = QPointer<QStyle>(baseStyle()), widget = QPointer<const QWidget>(widget)] {
                return base ? base->standardIcon(picture, nullptr, widget) : QIcon();
            });
    }
};

} // namespace

void useProgramStyle() {
    if (!dynamic_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace kilostan::ui
