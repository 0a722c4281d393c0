#pragma once

#include "platform/ui/Hints.h"

#include <QApplication>
#include <QStatusBar>

namespace kilostan::test {

// The main window's status line as the program's hints reach it, for a window tested alone:
// what a window without a status line of its own says there.
class MainStatusLine {
public:
    MainStatusLine() { qApp->installEventFilter(&m_hints); }
    ~MainStatusLine() { qApp->removeEventFilter(&m_hints); }
    MainStatusLine(const MainStatusLine&) = delete;
    MainStatusLine& operator=(const MainStatusLine&) = delete;

    QString text() const { return m_line.currentMessage(); }

private:
    QStatusBar m_line;
    ui::HintRouter m_hints{&m_line};
};

} // namespace kilostan::test
