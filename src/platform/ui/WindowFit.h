#pragma once

#include <QSize>

class QLabel;
class QTableView;
class QVBoxLayout;
class QWidget;

namespace kilostan::ui {

// Room a window leaves on the screen for its title bar, which the toolkit does not count.
inline constexpr int kTitleBarHeight = 32;

// The window's controls go into a scroll area filling it, so that all of them stay reachable on a
// screen smaller than they need (a laptop's 1366 x 768), at the fonts the user chose. Returns the
// layout the window lays its controls out in. The window widens to its controls' width where
// its screen has the room.
QVBoxLayout* scrolledBody(QWidget* window);

// The window starts at the size given, or smaller where its screen has less room.
void resizeWithinScreen(QWidget* window, QSize size);

// Each column of the table as wide as its widest cell, however the window is sized, the last one
// taking the room left.
void fitColumnsToContents(QTableView* table);

// A status line of the window's own under its controls: the hints of its controls and the notices
// it gives show there whole, in the colours of the main window's status line. Returns the label
// that holds a notice until the next one (a hint covers it while it shows).
QLabel* addStatusLine(QWidget* window);

} // namespace kilostan::ui
