#include "platform/print/CanvasLines.h"

#include "platform/print/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace kilostan::print;

namespace {

// At 600 dpi the unit is 600, the gap 60; "X" in 10 pt is 83 pixels high on the recording canvas.
struct CanvasLinesTest : ::testing::Test {
    RecordingCanvas canvas{600};
    LineState state;

    CanvasLinesTest() {
        canvas.setLandscape(true);
        state.start(canvas);
        QFont font(printoutFontFamily());
        font.setPointSize(10);
        canvas.setFont(font);
        state.measureLine(canvas);
    }
};

TEST_F(CanvasLinesTest, StateFollowsThePrintersResolution) {
    EXPECT_EQ(state.unit, 600);
    EXPECT_EQ(state.gap, 60);
    EXPECT_EQ(state.lineHeight, 83 + 60);
    EXPECT_EQ(state.y, 0);
}

TEST_F(CanvasLinesTest, TitleIsCentredBoldUnderlinedAndTheFontComesBack) {
    titleLine(canvas, state, "ABCD"); // 4 × 83 / 2 = 166 pixels wide
    const int middle = canvas.pageSize().width() / 2;
    EXPECT_EQ(canvas.drawn(), QStringList({QStringLiteral("%1 0 - 10bu | ABCD").arg(middle - 83)}));
    EXPECT_EQ(state.y, 143 + 60);
    EXPECT_FALSE(canvas.font().bold());
    EXPECT_FALSE(canvas.font().underline());
    EXPECT_EQ(canvas.font().pointSize(), 10);
}

TEST_F(CanvasLinesTest, SubtitleSitsBelowTheTitle) {
    subtitleLine(canvas, state, "Właściciel");
    EXPECT_EQ(canvas.drawn(), QStringList({"15 193 - 10 | Właściciel"}));
    EXPECT_EQ(state.y, 2 * 143 + 60);
}

TEST_F(CanvasLinesTest, SubtitleLongerThanThePageIsCutWhereThePageEnds) {
    subtitleLine(canvas, state, QString(200, 'x')); // 200 × 41 px on a page 6840 px wide
    ASSERT_EQ(canvas.drawn().size(), 1);
    const QString text = canvas.drawn()[0].section(" | ", 1);
    EXPECT_TRUE(text.endsWith("…"));
    EXPECT_LE(15 + canvas.textWidth(text), canvas.pageSize().width());
    EXPECT_GT(15 + canvas.textWidth(text + "x"), canvas.pageSize().width());
}

TEST_F(CanvasLinesTest, RowCellsAreClippedToTheirWidths) {
    state.y = 400;
    // Widths in tenths of an inch: 8 → 480 px; 0.75 → 45 px (halves to even: 45.0); 0.125 → 7.5 → 8,
    // too narrow for a character of 41 px: its cut shows.
    tableRow(canvas, state, {{"Styczeń", 8}, {"1", 0.75}, {"x", 0.125}});
    EXPECT_EQ(canvas.drawn(),
              QStringList({"0 400 0,400,480,543 10 | Styczeń", "480 400 480,400,525,543 10 | 1",
                           "525 400 525,400,533,543 10 | …"}));
    EXPECT_EQ(state.y, 400 + 120);
}

// A text wider than its cell is cut at the cell's edge with "…": one line, nothing over the next.
TEST_F(CanvasLinesTest, RowTextsWiderThanTheirCellsAreCutWithAnEllipsis) {
    // 1 tenth of an inch is 60 px: a character is 41 px wide on the recording canvas.
    tableRow(canvas, state, {{"Październik", 2}, {"1 234,56", 1.5}, {"0,00", 1.5}});
    EXPECT_EQ(canvas.drawn(), QStringList({"0 0 0,0,120,143 10 | P…", "120 0 120,0,210,143 10 | 1…",
                                           "210 0 210,0,300,143 10 | 0…"}));
    for (const QString& line : canvas.drawn()) { // "<x> <y> <left>,<top>,<right>,<bottom> ..."
        const QString text = line.section(" | ", 1);
        const QStringList clip = line.section(' ', 2, 2).split(',');
        EXPECT_LE(canvas.textWidth(text), clip[2].toInt() - clip[0].toInt()) << text.toStdString();
    }
}

TEST_F(CanvasLinesTest, AbortedJobDrawsNoMoreRows) {
    canvas.abort();
    tableRow(canvas, state, {{"Styczeń", 8}});
    EXPECT_TRUE(canvas.drawn().isEmpty());
    EXPECT_EQ(state.y, 0);
}

} // namespace
