/*
 * Sends the hint of the control under the mouse to a status line and sets how hints look.
 * installHints puts a HintRouter on the application, so events pass through it before their
 * receivers; it picks the text with hintOf and the line in show, and never consumes an event.
 * sayInStatusLine takes the same route for a window without a status bar, by sending it a
 * status-tip event that the router picks up.
 */
#include "platform/ui/Hints.h"

#include "platform/ui/ProgramStyle.h"
#include "platform/ui/WindowParts.h"

#include <QApplication>
#include <QEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QWidget>

namespace kilostan::ui {

namespace {

void useYellowHints() {
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 0));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
}

// The window's own status line, if it has one.
QStatusBar* ownStatusLine(const QObject* watched) {
    // An application filter also sees events for objects that are not widgets, and the cast below
    // would be wrong for them.
    if (!watched || !watched->isWidgetType())
        return nullptr;
    const QWidget* window = static_cast<const QWidget*>(watched)->window();
    return window->findChild<QStatusBar*>(kOwnStatusLine, Qt::FindDirectChildrenOnly);
}

} // namespace

void showAsStatusLine(QStatusBar* statusLine) {
    setTextColor(statusLine, QColor(255, 0, 0));
    statusLine->setFont(bold(statusLine->font()));
}

QString hintOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget->toolTip();
        // Tested after the window's own tip, so that one still counts, but the tips of a parent
        // window do not.
        if (widget->isWindow())
            break;
    }
    return {};
}

HintRouter::HintRouter(QStatusBar* statusLine, QObject* parent) : QObject(parent), m_statusLine(statusLine) {}

bool HintRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip:
        show(static_cast<QStatusTipEvent*>(event)->tip(), watched);
        break;
    case QEvent::Enter:
        if (watched->isWidgetType())
            show(hintOf(static_cast<QWidget*>(watched)), watched);
        break;
    case QEvent::Leave:
        // Leaving a control puts the mouse over its parent, which gets no enter event of its own.
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            show(widget->isWindow() ? QString() : hintOf(widget->parentWidget()), watched);
        }
        break;
    case QEvent::ToolTip:
        // A control's own duration, where one was set, wins; Qt's default grows with the text.
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // The filter runs before the widget handles the event, so this bubble already gets the
            // duration.
            if (!widget->toolTip().isEmpty() && widget->toolTipDuration() <= 0)
                widget->setToolTipDuration(kHintDurationMs);
        }
        break;
    default:
        break;
    }
    return false;
}

void HintRouter::show(const QString& hint, const QObject* watched) {
    QStatusBar* line = ownStatusLine(watched);
    if (!line)
        line = m_statusLine;
    // The main line is held by a guarded pointer and may be gone already.
    if (!line)
        return;
    if (hint.isEmpty())
        line->clearMessage();
    else
        line->showMessage(hint);
}

void sayInStatusLine(QWidget& window, const QString& text) {
    if (auto* own = window.findChild<QStatusBar*>()) {
        own->showMessage(text);
        return;
    }
    QStatusTipEvent notice(text);
    QApplication::sendEvent(&window, &notice);
}

void installHints(QApplication& app, QStatusBar* statusLine) {
    useProgramStyle();
    useYellowHints();
    showAsStatusLine(statusLine);
    // The status line owns the router, so destroying it removes the filter too.
    app.installEventFilter(new HintRouter(statusLine, statusLine));
}

} // namespace kilostan::ui
