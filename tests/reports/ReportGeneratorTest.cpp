#include "platform/report/Report.h"

#include "platform/db/Table.h"
#include "platform/report/ReportUnits.h"
#include "support/TempEngine.h"

#include <gtest/gtest.h>

using namespace kilostan;
using report::Align;
using report::BandKind;
using report::PageItem;

namespace {

// A table of items and a table of their parts, the parts following the current item.
struct ReportGeneratorTest : ::testing::Test {
    test::TempEngine env;
    db::Table items{env.engine};
    db::Table parts{env.engine};
    report::Report report{QStringLiteral("Pozycje"), QStringLiteral("POZYCJE")};
    report::TextFont font;

    ReportGeneratorTest() {
        using db::FieldType;
        env.engine.createTable(
            env.folder, "Pozycje",
            {{{"Nr", FieldType::Integer}, {"Nazwa", FieldType::String, 200}, {"Kwota", FieldType::Float}},
             {}});
        env.engine.createTable(
            env.folder, "Czesci",
            {{{"Nr", FieldType::Integer}, {"Czesc", FieldType::String, 40}}, {{"NrInd", {"Nr"}}}});
        open(items, "Pozycje");
        open(parts, "Czesci");
        report.setTable(&items);
    }
    void open(db::Table& table, const char* name) {
        table.setDatabaseName(env.folder);
        table.setTableName(name);
        table.open();
    }
    void addItems(int count, double amount = 1.5) {
        db::Table::Batch batch(items);
        for (int i = 1; i <= count; ++i) {
            items.append();
            items.setValue("Nr", i);
            items.setValue("Nazwa", QStringLiteral("Pozycja %1").arg(i));
            items.setValue("Kwota", amount * i);
            items.post();
        }
        batch.commit();
    }
    // Title, header, detail, summary and footer of 100, 20, 40, 30 and 20 report pixels.
    void buildBands() {
        auto& title = report.addBand(BandKind::Title, 100);
        title.label({0, 0, 300, 20}, "Tytuł", font).name = "Tytul";
        title.pageNumber({600, 0, 118, 20}, "Strona :", font, Align::Right);
        report.addBand(BandKind::ColumnHeader, 20).label({0, 0, 100, 20}, "Nazwa", font);
        auto& detail = report.addBand(BandKind::Detail, 40);
        detail.runningNumber({0, 0, 30, 20}, font, Align::Right);
        detail.data({40, 0, 200, 20}, "Nazwa", font);
        detail.data({300, 0, 100, 20}, "Kwota", font, Align::Right, "0.00");
        detail.horizontalLine(0, 39, 718);
        auto& summary = report.addBand(BandKind::Summary, 30);
        summary.sum({300, 0, 100, 20}, "Kwota", font, Align::Right, "0.00");
        summary.data({500, 0, 100, 20}, "Kwota", font, Align::Right, "0.0000");
        report.addBand(BandKind::PageFooter, 20).pageNumber({0, 0, 100, 10}, "str. ", font);
    }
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
    // header, the others 5.3 to the header; a detail takes 10.6.
    ASSERT_EQ(pages.pages.size(), 3);
    for (int page = 0; page < pages.pages.size(); ++page) {
        const QStringList texts = textsOn(pages.pages[page]);
        EXPECT_EQ(texts.count("Nazwa"), 1) << page;
        EXPECT_EQ(texts.last(), QStringLiteral("str. %1").arg(page + 1));
        EXPECT_EQ(texts.contains("Tytuł"), page == 0);
        for (const PageItem& item : pages.pages[page].items)
            EXPECT_LE(item.rect.bottom(), 287.0 + 1e-6);
    }
    EXPECT_EQ(textsOn(pages.pages[1])[1], "23"); // running numbers go on across pages
    EXPECT_TRUE(textsOn(pages.pages[2]).contains("60"));
    EXPECT_TRUE(textsOn(pages.pages[2]).contains("2\u00A0745,00")); // 1.5 × (1 + … + 60)
}

TEST_F(ReportGeneratorTest, EmptyViewPrintsHeadingsAndZeroSums) {
    buildBands();
    const report::Pages pages = report.layOut();
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(textsOn(pages.pages[0]), QStringList({"Tytuł", "Strona :1", "Nazwa", "0,00", "str. 1"}));
}

TEST_F(ReportGeneratorTest, LabelsChangeBeforeARun) {
    buildBands();
    addItems(1);
    report.element("Tytul").text = "Inny tytuł";
    report.element("Tytul").font.pointSize = 14;
    report::Pages pages = report.layOut();
    EXPECT_EQ(pages.pages[0].items[0].text, "Inny tytuł");
    EXPECT_EQ(pages.pages[0].items[0].font.pointSize, 14);
    report.element("Tytul").visible = false;
    pages = report.layOut();
    EXPECT_FALSE(textsOn(pages.pages[0]).contains("Inny tytuł"));
    EXPECT_THROW(report.element("Brak"), std::out_of_range);
}

TEST_F(ReportGeneratorTest, WordWrappedTextGrowsItsBand) {
    auto& detail = report.addBand(BandKind::Detail, 20);
    detail.data({0, 0, 100, 15}, "Nazwa", font).wordWrap = true;
    detail.data({200, 0, 100, 15}, "Nr", font);
    items.append();
    items.setValue("Nr", 1);
    items.setValue("Nazwa", "Bardzo długi opis pozycji, który nie mieści się w jednej linii kolumny");
    items.post();
    addItems(1);
    const report::Pages pages = report.layOut();
    const auto& placed = pages.pages[0].items;
    ASSERT_EQ(placed.size(), 4);
    EXPECT_GT(placed[0].rect.height(), 3 * report::fromReportPixels(12)); // three lines or more
    EXPECT_TRUE(placed[0].wordWrap);
    // The next record starts below the grown text.
    EXPECT_NEAR(placed[2].rect.top(), placed[0].rect.bottom(), 1e-9);
}

TEST_F(ReportGeneratorTest, SubDetailPrintsTheCurrentRecordsParts) {
    report.addBand(BandKind::Detail, 20).data({0, 0, 100, 15}, "Nazwa", font);
    auto& sub = report.addBand(BandKind::SubDetail, 20);
    sub.data({20, 0, 100, 15}, "Czesc", font);
    sub.setRecords(&parts);
    parts.close();
    parts.setMaster(&items, "Nr", "NrInd");
    open(parts, "Czesci");
    addItems(2);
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
    title.horizontalLine(-4, 96, 718);
    EXPECT_EQ(report::describe(report.layOut()),
              QStringList({"1 frame 10.0 10.0 25.4 12.7 - | ", "1 line 22.7 10.0 0.0 25.4 - | ",
                           "1 line 8.9 35.4 190.0 0.0 - | "}));
}

TEST(MaskedNumberTest, DecimalsFollowTheMaskInTheProgramsOneFormat) {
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
