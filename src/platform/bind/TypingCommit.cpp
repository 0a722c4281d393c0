#include "platform/bind/TypingCommit.h"

#include "platform/bind/BoundControl.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>

namespace kilostan::bind {
namespace {

const char* const kCommitterName = "kilostan_typing_commit";

// Hears every button of the application press, also the buttons made after it.
class ButtonPressWatcher : public QObject {
public:
    explicit ButtonPressWatcher(QObject* parent) : QObject(parent) {
        setObjectName(QString::fromLatin1(kCommitterName));
        for (QWidget* widget : QApplication::allWidgets())
            watch(widget);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every widget is polished once before it is first shown, which is before it can be pressed.
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            watch(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void watch(QWidget* widget) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::pressed, this, &ButtonPressWatcher::commit,
                    Qt::UniqueConnection);
    }
    void commit() { commitFocusedTyping(); }
};

} // namespace

void commitFocusedTyping() {
    QWidget* focused = QApplication::focusWidget();
    // An editable combo box or a spin box holds its text in a line edit of its own.
    for (QWidget* control : {focused, focused ? focused->parentWidget() : nullptr}) {
        auto* spin = qobject_cast<QAbstractSpinBox*>(control);
        // A spin box takes its typed text as its value, which a bound one then writes.
        if (spin)
            spin->interpretText();
        auto* bound = dynamic_cast<BoundControl*>(control);
        if (bound)
            bound->commitTyping();
        if (spin || bound)
            return;
    }
}

void commitTypingBeforeButtons() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        qApp->findChild<ButtonPressWatcher*>(QString::fromLatin1(kCommitterName), Qt::FindDirectChildrenOnly))
        return;
    new ButtonPressWatcher(qApp);
}

} // namespace kilostan::bind
