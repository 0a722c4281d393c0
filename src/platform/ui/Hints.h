#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QApplication;
class QStatusBar;
class QWidget;

namespace kilostan::ui {

// How long the mouse rests on a control before its hint appears, and how long the hint stays.
inline constexpr int kHintDelayMs = 100;
inline constexpr int kHintDurationMs = 10000;

// The name of a window's own status line, which shows the hints of that window's controls.
inline const QString kOwnStatusLine = QStringLiteral("StatusLine");

// The hint a control stands for: its own tool tip, else that of the nearest enclosing control of
// the same window that has one, else none.
QString hintOf(const QWidget* widget);

// Application-wide event filter that keeps the status line showing the hint of the control under
// the mouse, in every window of the program: the window's own status line where it has one, else
// the main window's. Controls carry their hint as tool tip; menu items as
// status tip, which reaches the filter as a status-tip event.
class HintRouter : public QObject {
    Q_OBJECT
public:
    explicit HintRouter(QStatusBar* statusLine, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& hint, const QObject* watched);

    QPointer<QStatusBar> m_statusLine;
};

// The look of a status line: red bold text (on a dark palette, the palette's text colour where
// red would not stand out).
void showAsStatusLine(QStatusBar* statusLine);

// Says a notice in the status line of the window: its own where it has one, else the main
// window's, where the hints go.
void sayInStatusLine(QWidget& window, const QString& text);

// Switches hints on for the whole application: a yellow bubble after kHintDelayMs that stays for
// kHintDurationMs, and every hint also in the status line of the main window, in red bold text.
// The routing ends when the status line is destroyed.
void installHints(QApplication& app, QStatusBar* statusLine);

} // namespace kilostan::ui
