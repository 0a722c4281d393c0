#include "platform/ui/WheelToArrows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

namespace kilostan::ui {

namespace {

constexpr int kNotch = 120; // angle delta of one notch, in eighths of a degree

void pressArrow(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

bool WheelToArrows::eventFilter(QObject* watched, QEvent* event) {
    // The window receives the wheel first and hands it on to the control under the mouse; the
    // conversion waits for that control.
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    auto* target = static_cast<QWidget*>(watched);
    const QPoint angle = wheel->angleDelta();

    // Tilting the wheel sideways is no turn of the wheel: wide grids keep scrolling sideways.
    if (angle.y() == 0 && angle.x() != 0)
        return false;

    if (angle.y() == 0) {
        // Touch pads frame a gesture with begin and end events that carry no movement.
        if (wheel->phase() == Qt::NoScrollPhase)
            pressArrow(target, Qt::Key_Down);
        return true;
    }

    // Turning back, or turning over another control, starts counting afresh.
    if (target != m_partialTarget || (m_partialDelta > 0) != (angle.y() > 0)) {
        m_partialDelta = 0;
        m_partialTarget = target;
    }
    m_partialDelta += angle.y();
    const int notches = m_partialDelta / kNotch;
    m_partialDelta -= notches * kNotch;
    const Qt::Key key = notches > 0 ? Qt::Key_Up : Qt::Key_Down;
    // A key handler may close the window under the mouse.
    const QPointer<QWidget> alive(target);
    for (int i = 0; i < std::abs(notches) && alive; ++i)
        pressArrow(target, key);
    return true;
}

void installWheelToArrows(QApplication& app, QObject* owner) {
    app.installEventFilter(new WheelToArrows(owner));
}

} // namespace kilostan::ui
