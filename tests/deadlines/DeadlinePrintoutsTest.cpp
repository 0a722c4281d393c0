#include "DeadlinesFixture.h"

#include "deadlines/DeadlinePrintouts.h"
#include "deadlines/TInformacjeNotatkiDruk.h"
#include "platform/report/ReportOutput.h"
#include "support/PrintoutChecks.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <utility>

using namespace kilostan;
using test::child;
using test::click;

namespace {

test::Record deadline(int vehicle, int year, double oc, double repairs) {
    return {{"NrKol_Pojazdu", vehicle},
            {"Rok", year},
            {"TerminOC", QDate(year, 3, 15)},
            {"TerminAC", QDate(year, 3, 15)},
            {"TerminPrzegTechnicznego", QDate(year, 4, 1)},
            {"TerminWaznosciDokumentu", QDate(year + 1, 1, 31)},
            {"KosztOC", oc},
            {"KosztAC", 800.0},
            {"KosztNapraw", repairs},
            {"KosztyCalkowite", oc + 800.0 + repairs}};
}

// Three vehicles: the first with its 2023 and 2024 records, the second with 2023's only, the
// third with none; the deadlines window opened by "&Terminy" (year filter on, 10 March 2024) and
// its printouts going to a scripted preview.
struct DeadlinePrintouts : ::testing::Test {
    test::DeadlinesSession session;
    QPrinter printer;
    report::ScriptedPrintDialogs dialogs;
    report::ReportOutput output{printer, dialogs, session.app.prompter};

    DeadlinePrintouts() {
        for (int vehicle : {1, 2, 3})
            session.addVehicle(vehicle, true);
        session.vehicles.first();
        session.addDeadline(deadline(1, 2023, 1000.0, 0.0));
        session.addDeadline(deadline(1, 2024, 1234.567, 200.0));
        session.addDeadline(deadline(2, 2023, 900.0, 150.5));
        deadlines::connectDeadlinePrintouts(*session.window, *session.notes, output, session.app.prompter);
        session.window->OpcjeiTerminy1Click();
    }

    // Prints with the two boxes as given and returns what the preview shows.
    QStringList print(bool allVehicles, bool allYears) {
        child<QCheckBox>(*session.window, "CheckBoxWszystkiePojazdy").setChecked(allVehicles);
        if (child<QCheckBox>(*session.window, "CheckBoxWszystkieLata").isChecked() != allYears)
            click(*session.window, "CheckBoxWszystkieLata");
        const qsizetype before = dialogs.previews().size();
        click(*session.window, "Drukuj");
        if (dialogs.previews().size() == before)
            return {};
        return test::textsOf(dialogs.previews().last());
    }
};

TEST_F(DeadlinePrintouts, CurrentVehicleOfTheYear) {
    const QStringList texts = print(false, false);
    test::expectPages(dialogs.previews().last(), "terminy_pojazd_2024");
    EXPECT_EQ(dialogs.previews().last().name, "Terminy_Pojazdu");
    for (const char* text :
         {"Zestawienie Terminów i Kosztów dla Pojazdu", "Pojazd 1", "TERM. ", "DOK.", "2024", "15.03.2024",
          "31.01.2025", "1\u00A0234,57", "200,00", "2\u00A0234,57", "KOSZTY RAZEM"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(texts.contains("2023"));
    EXPECT_TRUE(texts.filter("Zestwienie").isEmpty());
    EXPECT_EQ(texts.count("1\u00A0234,57"), 2); // the record and its total
}

TEST_F(DeadlinePrintouts, CurrentVehicleOfAllYearsAddsEveryLine) {
    const QStringList texts = print(false, true);
    EXPECT_TRUE(texts.contains("2023"));
    EXPECT_TRUE(texts.contains("2024"));
    EXPECT_TRUE(texts.contains("2\u00A0234,57")); // OC of both years
    EXPECT_TRUE(texts.contains("1\u00A0600,00")); // AC of both years
    EXPECT_TRUE(texts.contains("4\u00A0034,57")); // 1800 + 2234,57
}

TEST_F(DeadlinePrintouts, AVehicleWithNothingShownPrintsNothing) {
    session.vehicles.moveTo(1); // the second vehicle has no record of 2024
    EXPECT_TRUE(print(false, false).isEmpty());
    ASSERT_EQ(session.app.prompter.shown().size(), 1);
    EXPECT_EQ(session.app.prompter.shown()[0].text, "Brak terminów i kosztów do wydrukowania.");
    EXPECT_FALSE(print(false, true).isEmpty()); // its 2023 record
}

TEST_F(DeadlinePrintouts, AllVehiclesOfTheYearWithTheYearsTotals) {
    session.vehicles.moveTo(1);
    const QStringList texts = print(true, false);
    test::expectPages(dialogs.previews().last(), "terminy_pojazdy_2024");
    EXPECT_EQ(dialogs.previews().last().name, "Terminy_Pojazdow");
    EXPECT_TRUE(texts.contains("Zestawienie Terminów i Kosztów dla Pojazdów"));
    for (const char* vehicle : {"Pojazd 1", "Pojazd 2", "Pojazd 3"})
        EXPECT_EQ(texts.count(vehicle), 1) << vehicle;
    EXPECT_FALSE(texts.contains("2023"));
    EXPECT_TRUE(texts.contains("KOSZTY RAZEM"));
    EXPECT_EQ(texts.count("1\u00A0234,57"), 2);
    // The user's vehicle and its record are chosen again afterwards.
    EXPECT_EQ(session.vehicles.currentRow(), 1);
    EXPECT_EQ(session.vehicles.field("NrKol_Pojazdu").asInteger(), 2);
}

TEST_F(DeadlinePrintouts, AllVehiclesOfAllYearsHaveNoTotals) {
    const QStringList texts = print(true, true);
    test::expectPages(dialogs.previews().last(), "terminy_pojazdy_wszystkie_lata");
    EXPECT_EQ(texts.count("2023"), 2);
    EXPECT_EQ(texts.count("2024"), 1);
    EXPECT_TRUE(texts.contains("1\u00A0850,50")); // the second vehicle's whole cost
    EXPECT_FALSE(texts.contains("KOSZTY RAZEM"));
    EXPECT_EQ(session.vehicles.currentRow(), 0);
}

// A vehicle described as long as its field takes and costs of six digits stay in their cells.
TEST_F(DeadlinePrintouts, LongDescriptionsAndLargeCostsStayInTheirCells) {
    const QString description = "Volkswagen Transporter T6 Kombi 2.0 TDI 150 KM, 9 miejsc WGM 12345ABCD";
    ASSERT_EQ(description.size(), 70);
    session.addVehicle(4, true, {{"Dane_Poj_Wszystko", description}});
    session.addDeadline(deadline(4, 2024, 98765.43, 12345.67));
    session.vehicles.moveTo(3);
    const QStringList one = print(false, false);
    test::expectPages(dialogs.previews().last(), "terminy_pojazd_dlugi_opis");
    // The record and its total; a total too wide with its thousands apart is shown whole without
    // the spaces, never cut.
    for (const auto& [text, count] :
         {std::pair{"98\u00A0765,43", 2}, {"111\u00A0911,10", 1}, {"111911,10", 1}})
        EXPECT_EQ(one.count(text), count) << text;
    EXPECT_TRUE(one.contains(description));

    const QStringList all = print(true, false);
    test::expectPages(dialogs.previews().last(), "terminy_pojazdy_dlugie_opisy");
    for (const char* total : {"100000,00", "114145,67"}) // the first and the fourth vehicle's
        EXPECT_TRUE(all.contains(total)) << total;
    EXPECT_TRUE(all.contains(description));
}

// The note is printed as typed, also before it is saved.
TEST_F(DeadlinePrintouts, TheNoteAsTypedClosesTheNotesWindow) {
    click(*session.window, "Informacja");
    auto& memo = child<QPlainTextEdit>(*session.notes, "DBMemo1");
    memo.setFocus();
    QTest::keyClicks(&memo, "Wymiana opon");
    click(*session.notes, "Drukuj");
    EXPECT_FALSE(session.notes->isVisible());
    ASSERT_EQ(dialogs.previews().size(), 1);
    test::expectPages(dialogs.previews().last(), "notatki_krotkie");
    const QStringList texts = test::textsOf(dialogs.previews().last());
    EXPECT_EQ(texts, (QStringList{"Informacje i Notatki", "Pojazd 1", "Wymiana opon"}));
}

// A note longer than its area goes on in further areas and pages, every word of it.
TEST_F(DeadlinePrintouts, ALongNoteIsPrintedWhole) {
    QStringList words;
    for (int i = 1; i <= 1500; ++i)
        words << QStringLiteral("słowo%1").arg(i);
    const QString note = words.mid(0, 700).join(' ') + "\n\nDrugi akapit\n" + words.mid(700).join(' ');
    const report::Pages pages = deadlines::TInformacjeNotatkiDruk(session.vehicles).layOut(note);
    ASSERT_GE(pages.pages.size(), 2);
    QStringList printed = test::textsOf(pages).mid(2);
    EXPECT_EQ(printed.join(' ').split(' ', Qt::SkipEmptyParts),
              (words.mid(0, 700) + QStringList{"Drugi", "akapit"} + words.mid(700)));
    for (const report::Page& page : pages.pages)
        for (const report::PageItem& item : page.items)
            EXPECT_LE(item.rect.bottom(), 297.0 - 10.0 + 1e-6) << item.text.toStdString();

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup-packages installs it)";
    QTemporaryDir out;
    ASSERT_TRUE(report::writePdf(pages, out.filePath("notatki.pdf")));
    const QString text = test::pdfText(out.filePath("notatki.pdf"));
    for (const char* word : {"Informacje i Notatki", "słowo1 ", "Drugi akapit", "słowo1500"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

} // namespace
