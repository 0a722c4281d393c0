/*
 * Checks how a report definition becomes pages: bands and their elements are given in report
 * pixels, records come from a table, and layOut() returns items placed in millimetres. A test adds
 * its bands and rows in either order, then lays the report out and compares texts and positions.
 * One report pixel is 1/96 inch, so 96 of them make 25.4 mm, and the page margins are 10 mm. Where
 * a position depends on the font, the expected value is measured with TextMeasure and not written
 * as a number.
 */
#include "platform/report/Report.h"

#include "platform/db/Table.h"
#include "platform/report/ReportUnits.h"
#include "platform/report/TextMeasure.h"
#include "support/TempEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace kilostan;
using report::Align;
using report::BandKind;
using report::PageItem;

namespace {

// A table of items and a table of their parts, the parts following the current item.
struct ReportGeneratorTest : ::testing::Test {
    // Declared first because both tables are built on its engine and have to be destroyed before
    // it.
    test::TempEngine env;
    db::Table items{env.engine};
    db::Table parts{env.engine};
    report::Report report{QStringLiteral("Pozycje"), QStringLiteral("POZYCJE")};
    report::TextFont font;

    ReportGeneratorTest() {
        using db::FieldType;
        // Both tables have to exist before they are opened at the end of the constructor. Only the
        // parts table gets an index, by which its records follow the current item.
        env.engine.createTable(
            env.folder, "Pozycje",
            {{{"Nr", FieldType::Integer}, {"Nazwa", FieldType::String, 200}, {"Kwota", FieldType::Float}},
             {}});
        env.engine.createTable(
            env.folder, "Czesci",
            {{{"Nr", FieldType::Integer}, {"Czesc", FieldType::String, 40}}, {{"NrInd", {"Nr"}}}});
        open(items, "Pozycje");
        open(parts, "Czesci");
        // Bands without records of their own read from this table; the sub-detail test gives its
        // band the parts instead.
        report.setTable(&items);
    }
    void open(db::Table& table, const char* name) {
        table.setDatabaseName(env.folder);
        table.setTableName(name);
        table.open();
    }
    // Item i gets the amount i × 1.5 by default, so n items add up to 1.5 × n(n + 1) / 2, which
    // gives 4,50 for two.
    void addItems(int count, double amount = 1.5) {
        db::Table::Batch batch(items);
        for (int i = 1; i <= count; ++i) {
            items.append();
            items.setValue("Nr", i);
            items.setValue("Nazwa", QStringLiteral("Pozycja %1").arg(i));
            items.setValue("Kwota", amount * i);
            items.post();
        }
        // Needed once all rows are posted, as they were written as one batch.
        batch.commit();
    }
    // Title, header, detail, summary and footer of 100, 20, 40, 30 and 20 report pixels.
    void buildBands() {
        auto& title = report.addBand(BandKind::Title, 100);
        // The name is what element("Tytul") later finds the label by.
        title.label({0, 0, 300, 20}, "Tytuł", font).name = "Tytul";
        title.pageNumber({600, 0, 118, 20}, "Strona :", font, Align::Right);
        report.addBand(BandKind::ColumnHeader, 20).label({0, 0, 100, 20}, "Nazwa", font);
        auto& detail = report.addBand(BandKind::Detail, 40);
        detail.runningNumber({0, 0, 30, 20}, font, Align::Right);
        detail.data({40, 0, 200, 20}, "Nazwa", font);
        detail.data({300, 0, 100, 20}, "Kwota", font, Align::Right, "0.00");
        // Drawn at 39 of the band's 40 pixels, so it closes the row. Its 718 pixels are 190 mm,
        // the paper's 210 less both margins.
        detail.horizontalLine(0, 39, 718);
        auto& summary = report.addBand(BandKind::Summary, 30);
        summary.sum({300, 0, 100, 20}, "Kwota", font, Align::Right, "0.00");
        // Unlike the sum beside it, a data field in the summary shows the last record's value:
        // 3,0000 after items of 1.5 and 3. With no records it prints nothing.
        summary.data({500, 0, 100, 20}, "Kwota", font, Align::Right, "0.0000");
        report.addBand(BandKind::PageFooter, 20).pageNumber({0, 0, 100, 10}, "str. ", font);
        // Added last but printed at the top, so a band's place comes from its kind and not from
        // the order of adding. On the first page the title stands instead, which is why the title
        // has a page number of its own.
        report.addBand(BandKind::PageHeader, 20)
            .pageNumber({600, 0, 118, 20}, "Strona :", font, Align::Right);
    }
    // Keeps the order in which items were placed and leaves out lines and frames, so indexes into
    // the result count texts only.
    static QStringList textsOn(const report::Page& page) {
        QStringList texts;
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Kind::Text)
                texts << item.text;
        return texts;
    }
};

TEST_F(ReportGeneratorTest, PlacesBandsInMillimetresWithinTheMargins) {
    buildBands();
    addItems(2);
    const report::Pages pages = report.layOut();
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(pages.paperSize, QSizeF(210, 297));
    // Each band starts where the one above it ends: 10 + 26.5 (title) = 36.5, + 5.3 (header) =
    // 41.7, + 10.6 for each detail = 52.3 and 62.9. The footer is measured from the bottom
    // instead: 287 − 5.3 = 281.7.
    EXPECT_EQ(report::describe(pages).join('\n').toStdString(),
              QStringList({
                              "1 text 10.0 10.0 79.4 5.3 serif8 | Tytuł",
                              "1 text 168.8 10.0 31.2 5.3 serif8/r | Strona :1",
                              "1 text 10.0 36.5 26.5 5.3 serif8 | Nazwa",
                              "1 text 10.0 41.7 7.9 5.3 serif8/r | 1",
                              "1 text 20.6 41.7 52.9 5.3 serif8 | Pozycja 1",
                              "1 text 89.4 41.7 26.5 5.3 serif8/r | 1,50",
                              "1 line 10.0 52.1 190.0 0.0 - | ",
                              "1 text 10.0 52.3 7.9 5.3 serif8/r | 2",
                              "1 text 20.6 52.3 52.9 5.3 serif8 | Pozycja 2",
                              "1 text 89.4 52.3 26.5 5.3 serif8/r | 3,00",
                              "1 line 10.0 62.7 190.0 0.0 - | ",
                              "1 text 89.4 62.9 26.5 5.3 serif8/r | 4,50",
                              "1 text 142.3 62.9 26.5 5.3 serif8/r | 3,0000",
                              "1 text 10.0 281.7 26.5 2.6 serif8 | str. 1",
                          })
                  .join('\n')
                  .toStdString());
}

TEST_F(ReportGeneratorTest, BreaksPagesRepeatingHeaderAndFooterAndKeepsCounting) {
    buildBands();
    addItems(60);
    const report::Pages pages = report.layOut();
    // 297 - 10 - 10 - 5.3 (footer) leaves 271.7 mm; the first page gives 31.8 to title and
    // header, the others 10.6 to the page header and the column header; a detail takes 10.6.
    ASSERT_EQ(pages.pages.size(), 3);
    // The first page has 239.9 mm left for details, enough for 22 of 10.6 mm, so the second starts
    // with record 23. It takes 24 of them, and the last 14 go on the third together with the
    // summary.
    for (int page = 0; page < pages.pages.size(); ++page) {
        const QStringList texts = textsOn(pages.pages[page]);
        EXPECT_EQ(texts.count("Nazwa"), 1) << page;
        EXPECT_EQ(texts.last(), QStringLiteral("str. %1").arg(page + 1));
        EXPECT_EQ(texts.contains("Tytuł"), page == 0);
        // The page number stands at the top right of every page: the title's on the first.
        EXPECT_EQ(texts.first(), page == 0 ? QString("Tytuł") : QStringLiteral("Strona :%1").arg(page + 1));
        EXPECT_EQ(texts.count(QStringLiteral("Strona :%1").arg(page + 1)), 1) << page;
        for (const PageItem& item : pages.pages[page].items)
            EXPECT_LE(item.rect.bottom(), 287.0 + 1e-6);
    }
    // The page header's number on page two has to sit exactly where the title's number, the second
    // item, sits on page one.
    EXPECT_EQ(pages.pages[1].items[0].rect.topLeft(), pages.pages[0].items[1].rect.topLeft());
    // Index 2 comes after the page number and the column heading, so it is the first record's
    // running number.
    EXPECT_EQ(textsOn(pages.pages[1])[2], "23"); // running numbers go on across pages
    EXPECT_TRUE(textsOn(pages.pages[2]).contains("60"));
    EXPECT_TRUE(textsOn(pages.pages[2]).contains("2\u00A0745,00")); // 1.5 × (1 + … + 60)
}

TEST_F(ReportGeneratorTest, EmptyViewPrintsHeadingsAndZeroSums) {
    buildBands();
    const report::Pages pages = report.layOut();
    ASSERT_EQ(pages.pages.size(), 1);
    // No detail is printed, but the sum still shows zero. The other summary field is left out,
    // because there is no last record to take a value from.
    EXPECT_EQ(textsOn(pages.pages[0]), QStringList({"Tytuł", "Strona :1", "Nazwa", "0,00", "str. 1"}));
}

TEST_F(ReportGeneratorTest, LabelsChangeBeforeARun) {
    buildBands();
    addItems(1);
    // element() gives access to the element itself, so a change holds for later layouts. The same
    // report is laid out twice here without adding its bands again.
    report.element("Tytul").text = "Inny tytuł";
    report.element("Tytul").font.pointSize = 14;
    report::Pages pages = report.layOut();
    EXPECT_EQ(pages.pages[0].items[0].text, "Inny tytuł");
    EXPECT_EQ(pages.pages[0].items[0].font.pointSize, 14);
    report.element("Tytul").visible = false;
    pages = report.layOut();
    EXPECT_FALSE(textsOn(pages.pages[0]).contains("Inny tytuł"));
    // An unknown name throws instead of returning some empty element, so a misspelt one shows up
    // at once.
    EXPECT_THROW(report.element("Brak"), std::out_of_range);
}

TEST_F(ReportGeneratorTest, AWrappedTextGoesOnOverLinesOfItsColumnPushingDownWhatIsBelowIt) {
    auto& detail = report.addBand(BandKind::Detail, 32);
    detail.data({0, 0, 100, 15}, "Nazwa", font).wordWrap = true;
    // Starts at 16, just under the wrapped box that ends at 15, and so has to move down by
    // whatever that box grows.
    detail.data({0, 16, 100, 15}, "Nr", font);                           // below it: moves down
    detail.data({200, 0, 100, 15}, "Kwota", font, Align::Right, "0.00"); // beside it: stays
    detail.verticalLine(150, 0, 32);                                     // from top to foot: grows
    detail.horizontalLine(0, 32, 718);                                   // at the foot: moves down
    const QString name = "Bardzo długi opis pozycji, który nie mieści się w jednej linii kolumny";
    // The long name goes in the first row and addItems() adds a short one after it, so the test
    // sees one grown band followed by one of normal height.
    items.append();
    items.setValue("Nr", 1);
    items.setValue("Nazwa", name);
    items.setValue("Kwota", 2.5);
    items.post();
    addItems(1);
    const QList<PageItem> placed = report.layOut().pages[0].items;

    QStringList lines; // the items before the number below them
    // Stops at the number, which is placed right after the wrapped lines; no line of the long name
    // is just "1".
    for (int i = 0; placed[i].text != "1"; ++i)
        lines << placed[i].text;
    ASSERT_GE(lines.size(), 3);
    // Lines break at spaces and drop them, so joining with one space has to give back the full
    // text.
    EXPECT_EQ(lines.join(' '), name);
    const double spacing = report::TextMeasure::lineSpacing(font);
    for (int line = 0; line < lines.size(); ++line) {
        EXPECT_LE(report::TextMeasure::width(lines[line], font), report::fromReportPixels(100)) << line;
        EXPECT_NEAR(placed[line].rect.top(), 10.0 + line * spacing, 1e-9) << line;
    }
    // The growth is the height of all lines less the 15 pixels the box already had. The checks
    // below shift by this amount.
    const double grown = lines.size() * spacing - report::fromReportPixels(15);
    // Returns the first match and expects the text to be present. Both rows have number 1, so
    // find("1") gives the one in the grown row.
    const auto find = [&](const QString& text) {
        return *std::find_if(placed.begin(), placed.end(), [&](const PageItem& i) { return i.text == text; });
    };
    EXPECT_NEAR(find("1").rect.top(), 10.0 + report::fromReportPixels(16) + grown, 1e-9);
    EXPECT_NEAR(find("2,50").rect.top(), 10.0, 1e-9);
    // The column's separator grew with the first row and goes on through the second as one line.
    const PageItem& rule = placed[lines.size() + 2];
    ASSERT_EQ(rule.kind, PageItem::Kind::Line);
    EXPECT_NEAR(rule.rect.height(), 2 * report::fromReportPixels(32) + grown, 1e-9);
    // Vertical lines have zero width. Finding just one for two rows shows that their pieces were
    // joined.
    EXPECT_EQ(
        std::count_if(placed.begin(), placed.end(), [](const PageItem& i) { return i.rect.width() == 0; }),
        1);
    EXPECT_NEAR(placed[lines.size() + 3].rect.top(), 10.0 + report::fromReportPixels(32) + grown, 1e-9);
    // The next record starts below the grown band.
    EXPECT_NEAR(find("Pozycja 1").rect.top(), 10.0 + report::fromReportPixels(32) + grown, 1e-9);
}

TEST_F(ReportGeneratorTest, TextsWiderThanTheirBoxAreCutOrBrokenAtItsEdge) {
    auto& detail = report.addBand(BandKind::Detail, 20);
    detail.data({0, 0, 60, 15}, "Nazwa", font);                   // one line: cut with "…"
    detail.data({100, 0, 60, 15}, "Nazwa", font).wordWrap = true; // a word broken over lines
    // The text has no spaces, so there is no natural place to break it.
    items.append();
    items.setValue("Nazwa", "FV/2016/03/000123/KOREKTA/ZAL");
    items.post();
    const QList<PageItem> placed = report.layOut().pages[0].items;
    ASSERT_GE(placed.size(), 3);
    EXPECT_TRUE(placed[0].text.startsWith("FV/2016"));
    EXPECT_TRUE(placed[0].text.endsWith("…"));
    // The flag tells a text that was shortened from one that merely ends in "…".
    EXPECT_TRUE(placed[0].clipped);
    EXPECT_LE(report::TextMeasure::width(placed[0].text, font), report::fromReportPixels(60));
    QString broken;
    // Everything after the first item belongs to the wrapped field, one item for each line.
    for (int i = 1; i < placed.size(); ++i) {
        EXPECT_LE(report::TextMeasure::width(placed[i].text, font), report::fromReportPixels(60));
        EXPECT_FALSE(placed[i].clipped);
        broken += placed[i].text;
    }
    // The pieces are joined without a separator, so a hyphen added at a break or a character lost
    // there would fail the comparison.
    EXPECT_EQ(broken, "FV/2016/03/000123/KOREKTA/ZAL");
}

TEST_F(ReportGeneratorTest, ReportsItsProgressAndStopsWhenCancelled) {
    buildBands();
    addItems(60);
    report::ScriptedProgress progress;
    EXPECT_EQ(report.layOut(progress).pages.size(), 3);
    // Laying out is a single stage announced with its number of steps, which is the count of
    // records.
    EXPECT_EQ(progress.stages(), QStringList{report::layingOutStage() + " 60"});

    report::ScriptedProgress cancelling;
    // The tenth record is still placed and the eleventh is not. The pages come back partly filled,
    // so a caller has to ask cancelled() before using them.
    cancelling.cancelAt(report::layingOutStage(), 10);
    const report::Pages pages = report.layOut(cancelling);
    EXPECT_TRUE(cancelling.cancelled());
    const QStringList texts = textsOn(pages.pages.last());
    EXPECT_TRUE(texts.contains("10"));
    EXPECT_FALSE(texts.contains("11"));
}

TEST_F(ReportGeneratorTest, SubDetailPrintsTheCurrentRecordsParts) {
    report.addBand(BandKind::Detail, 20).data({0, 0, 100, 15}, "Nazwa", font);
    auto& sub = report.addBand(BandKind::SubDetail, 20);
    sub.data({20, 0, 100, 15}, "Czesc", font);
    sub.setRecords(&parts);
    // The link to the item table is set while the parts table is closed, which is then opened
    // again.
    parts.close();
    parts.setMaster(&items, "Nr", "NrInd");
    open(parts, "Czesci");
    addItems(2);
    // The parts are entered out of item order, 2, 1, 2. They still have to come out under their
    // own items, and item 2's parts in the order they were entered.
    for (const auto& [number, name] : {std::pair{2, "koło"}, {1, "drzwi"}, {2, "lusterko"}}) {
        parts.append();
        parts.setValue("Nr", number);
        parts.setValue("Czesc", name);
        parts.post();
    }
    const report::Pages pages = report.layOut();
    EXPECT_EQ(textsOn(pages.pages[0]), QStringList({"Pozycja 1", "drzwi", "Pozycja 2", "koło", "lusterko"}));
}

TEST_F(ReportGeneratorTest, FramesAndLinesKeepTheirShapes) {
    auto& title = report.addBand(BandKind::Title, 96);
    title.frame({0, 0, 96, 48});
    title.verticalLine(48, 0, 96);
    // A negative x reaches into the left margin: 10 − 4 × 25.4 / 96 = 8.9 mm. The line keeps its
    // full width of 190 mm and is not cut at the margin.
    title.horizontalLine(-4, 96, 718);
    EXPECT_EQ(report::describe(report.layOut()),
              QStringList({"1 frame 10.0 10.0 25.4 12.7 - | ", "1 line 22.7 10.0 0.0 25.4 - | ",
                           "1 line 8.9 35.4 190.0 0.0 - | "}));
}

TEST(MaskedNumberTest, DecimalsFollowTheMaskInTheProgramsOneFormat) {
    // The mask decides only how many decimals are printed. Thousands are grouped by a no-break
    // space even when the mask has no separator, so "0.00" and "#,##0.00" give the same text for
    // 1234.5. Halves round away from zero: 0.83585 becomes 0,8359 and -12.345 becomes -12,35.
    const struct {
        double value;
        const char* mask;
        QString expected;
    } cases[] = {
        {1234.5, "0.00", QStringLiteral("1\u00A0234,50")},
        {92.30000000000001, "0.00", "92,30"},
        {0.83585, "0.0000", "0,8359"},
        {1234.5, "#,##0.00", QStringLiteral("1\u00A0234,50")},
        {-12.345, "0.00", "-12,35"},
        {1500, "0", QStringLiteral("1\u00A0500")},
        {0, "0.00", "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::maskedNumber(c.value, c.mask), c.expected) << c.mask;
}

} // namespace
