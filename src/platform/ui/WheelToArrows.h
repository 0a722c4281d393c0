#pragma once

#include <QObject>
#include <QPointer>

class QApplication;
class QWidget;

namespace kilostan::ui {

// Application-wide event filter that turns the mouse wheel into arrow keys: every notch turned
// down (or a wheel that reports no direction) becomes one arrow-down key press without
// modifiers, every notch turned up one arrow-up, delivered to the control under the mouse; the
// wheel event itself is swallowed. In grids and lists the wheel therefore moves the current row
// one by one, and whatever reacts to the arrow keys there (vehicle activation) reacts to it.
class WheelToArrows : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Part of a notch turned so far on a high-resolution wheel or touch pad, and where.
    int m_partialDelta = 0;
    QPointer<QWidget> m_partialTarget;
};

// Installs the filter for as long as its owner lives.
void installWheelToArrows(QApplication& app, QObject* owner);

} // namespace kilostan::ui
