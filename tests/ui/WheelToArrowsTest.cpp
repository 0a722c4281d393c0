/*
 * Checks that turning the wheel over a list or grid moves the current row, as an arrow key would,
 * instead of scrolling the view. Each test installs a WheelToArrows filter on the application and
 * sends wheel events to the view's viewport, where Qt delivers real ones. Lists run through a
 * table of turns; the grid tests add that the column is kept and that touch pad markers and
 * sideways turns move no row.
 */
#include "platform/ui/WheelToArrows.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kilostan::ui {
namespace {

void turnWheel(QWidget* under, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::ScrollPhase phase = Qt::NoScrollPhase) {
    const QPointF at(5, 5);
    // The pixel delta is left empty, so only the angle tells how far the wheel turned.
    QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, phase, false);
    QCoreApplication::sendEvent(under, &wheel);
}

void turnWheel(QWidget* under, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    turnWheel(under, QPoint(0, delta), modifiers);
}

struct WheelCase {
    const char* name;
    // Angles in eighths of a degree, where 120 is one notch of an ordinary wheel and a negative
    // value turns towards the user.
    std::vector<int> deltas;
    Qt::KeyboardModifiers modifiers;
    int rowsMoved; // positive: down the list
};

// GoogleTest finds this by argument type, so it must stay in WheelCase's namespace; a failing case
// is then printed by its name.
void PrintTo(const WheelCase& wheelCase, std::ostream* out) {
    *out << wheelCase.name;
}

class WheelOverList : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelOverList, MovesTheCurrentRowOnePerNotch) {
    // Declared before the view, so it outlives it; once destroyed, Qt no longer calls it as a
    // filter.
    WheelToArrows hook;
    qApp->installEventFilter(&hook);
    QListWidget list;
    // In this mode Shift with an arrow key would stretch the selection over several rows, so the
    // single selected item below shows that Shift was not passed on.
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int row = 0; row < 50; ++row)
        list.addItem(QStringLiteral("Pojazd %1").arg(row));
    list.resize(200, 300);
    list.show();
    list.setCurrentRow(10);
    // With row 10 in the middle, moves of up to two rows stay in view. Near an edge the list would
    // scroll by itself and spoil the comparison of scroll positions.
    list.scrollToItem(list.item(10), QAbstractItemView::PositionAtCenter);
    QCoreApplication::processEvents();
    const int scrolledTo = list.verticalScrollBar()->value();

    // Part turns add up: two of -60 make one full notch and move from row 10 to 11, while a single
    // 60 moves nothing.
    for (int delta : GetParam().deltas)
        turnWheel(list.viewport(), delta, GetParam().modifiers);

    EXPECT_EQ(list.currentRow(), 10 + GetParam().rowsMoved);
    EXPECT_EQ(list.selectedItems().size(), 1) << "the key carries no modifiers";
    EXPECT_EQ(list.verticalScrollBar()->value(), scrolledTo) << "the wheel itself must not scroll";
}

INSTANTIATE_TEST_SUITE_P(Notches, WheelOverList,
                         testing::Values(WheelCase{"OneNotchDown", {-120}, Qt::NoModifier, 1},
                                         WheelCase{"OneNotchUp", {120}, Qt::NoModifier, -1},
                                         WheelCase{"NoDirectionCountsAsDown", {0}, Qt::NoModifier, 1},
                                         WheelCase{"TwoNotchesInOneEvent", {-240}, Qt::NoModifier, 2},
                                         WheelCase{"HalfNotchesAddUp", {-60, -60}, Qt::NoModifier, 1},
                                         WheelCase{"HalfANotchIsNoKeyYet", {60}, Qt::NoModifier, 0},
                                         WheelCase{"DownDownUp", {-120, -120, 120}, Qt::NoModifier, 1},
                                         WheelCase{
                                             "ShiftHeldWhileTurning", {-120, -120}, Qt::ShiftModifier, 2}),
                         [](const testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

TEST(WheelToArrows, MovesTheRowOfAGridUnderTheMouse) {
    WheelToArrows hook;
    qApp->installEventFilter(&hook);
    QStandardItemModel model(5, 3);
    QTableView grid;
    grid.setModel(&model);
    grid.show();
    grid.setCurrentIndex(model.index(2, 1));

    turnWheel(grid.viewport(), 120);
    EXPECT_EQ(grid.currentIndex(), model.index(1, 1));
    turnWheel(grid.viewport(), -120);
    turnWheel(grid.viewport(), -120);
    // Row 2 went up to 1 and then down twice to 3, with column 1 kept throughout.
    EXPECT_EQ(grid.currentIndex(), model.index(3, 1));
}

TEST(WheelToArrows, TouchPadMarkersAndSidewaysTiltPressNoKey) {
    WheelToArrows hook;
    qApp->installEventFilter(&hook);
    // Thirty columns do not fit in 200 pixels, so there is something to scroll sideways.
    QStandardItemModel model(5, 30);
    QTableView grid;
    grid.setModel(&model);
    grid.resize(200, 200);
    grid.show();
    grid.setCurrentIndex(model.index(2, 0));

    // A zero angle without a phase counts as one step down, as the list cases show; with a begin
    // or end phase it only marks the gesture and must leave the row alone.
    turnWheel(grid.viewport(), QPoint(0, 0), Qt::NoModifier, Qt::ScrollBegin);
    turnWheel(grid.viewport(), QPoint(0, 0), Qt::NoModifier, Qt::ScrollEnd);
    EXPECT_EQ(grid.currentIndex(), model.index(2, 0));

    turnWheel(grid.viewport(), QPoint(-120, 0));
    EXPECT_EQ(grid.currentIndex(), model.index(2, 0));
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0) << "a wide grid still scrolls sideways";
}

} // namespace
} // namespace kilostan::ui
