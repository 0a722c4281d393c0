#pragma once

#include <QApplication>

namespace kilostan::ui {

// The busy cursor over every window of the program while the program works at something longer
// than a moment, from construction to destruction.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace kilostan::ui
