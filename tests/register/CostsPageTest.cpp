/*
 * Drives the register window's costs page as a user would and checks what reaches Koszty.db, what
 * the page shows and which messages appear. The fixture prepares three months of 2006 and one
 * vehicle, then opens the page on March. Its helpers enter a cost and press the buttons, while
 * stored() reads the result through a separate view, so a pending change cannot pass for a saved
 * one. The booked value expected throughout is the net value plus the counted share of the VAT.
 * Case tables run in one session, so each pass must end with its cost saved or cancelled.
 */
#include "reference/ExtendedSession.h"

#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/DBGrid.h"
#include "platform/ui/RadioGroup.h"
#include "register/core/CostRules.h"
#include "register/core/CostStore.h"
#include "support/Named.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

using namespace kilostan;
using test::child;
using test::click;
using test::enter;

namespace {

const QString kNetValueLabel = QStringLiteral("Wartość netto[zł]");
const QString kValueLabel = QStringLiteral("Wartość[zł]");

// A cost as the user enters it; the VAT rate and the fuel flag come with the expense kind.
struct Cost {
    QString number;
    QString net = QStringLiteral("100");
    // A QVariant, because a cost may have no rate at all, which the tests keep apart from a rate
    // of 0. Tests fill the members by position, as in {"F/1", "100", 23, false, ""}, so their
    // order matters.
    QVariant rate = 23;
    bool fuel = false;
    QString name = QStringLiteral("Paliwo");
};

struct CostsPageTest : ::testing::Test {
    // The references below are bound in declaration order, ewidencja from session and page from
    // ewidencja, so session must stay first.
    test::ExtendedSession session;
    reg::TEwidencja_przejazdow& ewidencja = *session.ewidencja;
    doc::RegisterData& data = session.data;
    reg::CostsPage& page = ewidencja.costsPage();
    db::Table& koszty = data.TableKoszty();
    ui::ScriptedPrompter& prompter = session.app.prompter;

    CostsPageTest() {
        // Each month's period is dated the 15th. A month without costs shows this date on the
        // page, which a later test checks with 15 January.
        for (int month : {1, 2, 3})
            session.add(data.TableOkresy(),
                        {{{"Rok", 2006}, {"Miesiac", month}, {"Data", QDate(2006, month, 15)}}});
        session.add(data.TablePojazdy(),
                    {{{"NrKol_Pojazdu", 1}, {"Nazwa_Poj", "Auto 1"}, {"Uzywany", true}}});
        ewidencja.ComboBoxRok().setEditText("2006");
        ewidencja.ComboBoxMiesiac().addItems({"Styczeń", "Luty", "Marzec"});
        ewidencja.PageControl1().setCurrentWidget(&ewidencja.costsPage());
        chooseMonth("Marzec");
        ewidencja.costsPage().RadioGroupCoPodajemyClick();
        ewidencja.UstawDostepnoscZakladek();
        // A widget reports hasFocus() only while its window is active, and the test of incomplete
        // costs depends on that.
        test::showActive(ewidencja);
        // Messages raised during the setup are dropped, so a test can expect an empty list or
        // exactly one prompt.
        prompter.clear();
    }

    void chooseMonth(const QString& month) {
        ewidencja.ComboBoxMiesiac().setCurrentText(month);
        ewidencja.ComboBoxMiesiacChange();
    }
    static void choose(ui::RadioGroup* group, const QString& item) {
        for (QRadioButton* radio : group->findChildren<QRadioButton*>())
            if (radio->text() == item) {
                // click() acts like a press by the user and emits clicked, so the page can react
                // to the choice.
                radio->click();
                return;
            }
        ADD_FAILURE() << "no item " << item.toStdString();
    }
    // "Nowy koszt" and the typing, up to "Zapisz".
    void type(const Cost& cost) {
        // The button comes first because it puts koszty into Insert, and the values set below
        // belong to that new record. The rate and the flag go straight into the table, so the fuel
        // controls have to be switched to match by a separate call.
        click(ewidencja, "DodajKoszt");
        koszty.setValue("Pom3", cost.rate);
        koszty.setValue("CzyPaliwo", cost.fuel);
        ewidencja.costsPage().UstawKontrolkiPaliwa(cost.fuel);
        enter(ewidencja, "DBNrDokKosztu", cost.number);
        enter(ewidencja, "DBNazwaWydatku", cost.name);
        enter(ewidencja, "DBWartoscKosztu", cost.net);
    }
    void save(const Cost& cost) {
        type(cost);
        click(ewidencja, "ZapiszKoszt");
    }
    // The cost as another view of the file reads it: only what was really stored.
    std::unique_ptr<db::Table> stored(const QString& number) {
        auto view = session.stored("Koszty.db");
        // A successful locate() leaves the view on the found record, so callers can read its
        // fields at once. A missing cost throws, which ends the test with the number in the
        // message instead of letting it check some other record.
        if (!view->locate("Nr_Rachunku", {number}))
            throw std::runtime_error("no stored cost " + number.toStdString());
        return view;
    }
    int storedCount() { return session.stored("Koszty.db")->recordCount(); }
    QStringList totals(QTableWidget* grid) const {
        // Rows from top to bottom: the months before the chosen one, the chosen month, and both
        // together, for example 167,25, 33,45 and 200,70.
        return {grid->item(0, 0)->text(), grid->item(1, 0)->text(), grid->item(2, 0)->text()};
    }
};

TEST_F(CostsPageTest, TheShareOfTheVatCountedIntoCostsDecidesTheBookedValue) {
    const struct {
        const char* share; // automatic choice; none for the percentage typed by hand
        const char* typedPercent;
        const char* net;
        int rate;
        // Expected amounts in the order gross, full VAT, counted VAT, VAT not counted, booked
        // value. For 100 net at 23% with half counted they are 123, 23, 11.5, 11.5 and 100 + 11.5
        // = 111.5.
        reg::CostVat vat;
        int percent;
        const QString* label; // none: the label does not depend on a typed percentage
        const char* notCountedText;
        const char* bookedText;
    } cases[] = {
        {"0%", nullptr, "100", 23, {123, 23, 0, 23, 100}, 0, &kNetValueLabel, "23", "100"},
        {"50 %", nullptr, "100", 23, {123, 23, 11.5, 11.5, 111.5}, 50, &kNetValueLabel, "11,5", "111,5"},
        {"100%", nullptr, "100", 23, {123, 23, 23, 0, 123}, 100, &kValueLabel, "0", "123"},
        {nullptr, "30", "200", 8, {216, 16, 4.8, 11.2, 204.8}, 30, nullptr, "11,2", "204,8"},
        {"50 %", nullptr, "100", 0, {100, 0, 0, 0, 100}, 50, &kNetValueLabel, "0", "100"},
    };
    int document = 0;
    for (const auto& c : cases) {
        // Each case needs its own document number, F/1 to F/5, because all of them stay stored in
        // one session and stored() finds a cost by that number.
        const QString number = QStringLiteral("F/%1").arg(++document);
        SCOPED_TRACE(number.toStdString());
        type({number, c.net, c.rate});
        // Both branches set the mode, since the previous case may have left the other one. A
        // listed share needs the automatic mode; the typed 30 needs the manual one, where 200 net
        // at 8% gives 16 of VAT, 4.8 counted and 11.2 not.
        if (c.share) {
            choose(test::named<ui::RadioGroup>(page, "RadioGroupPrzeliczanieVat"), "automatyczne");
            choose(test::named<ui::RadioGroup>(page, "RadioGroupVatZaliczony"), c.share);
        } else {
            choose(test::named<ui::RadioGroup>(page, "RadioGroupPrzeliczanieVat"), "ręczne");
            enter(ewidencja, "DBEditVatZalProcent", c.typedPercent);
        }
        click(ewidencja, "ZapiszKoszt");

        EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(" | ").toStdString();
        const auto cost = stored(number);
        EXPECT_DOUBLE_EQ(cost->field("WartBrutto").asFloat(), c.vat.gross);
        EXPECT_DOUBLE_EQ(cost->field("VatWartosc").asFloat(), c.vat.fullVat);
        EXPECT_DOUBLE_EQ(cost->field("VatZaliczony").asFloat(), c.vat.countedVat);
        EXPECT_DOUBLE_EQ(cost->field("Pom2").asFloat(), c.vat.countedVat);
        EXPECT_DOUBLE_EQ(cost->field("VatNieZaliczony").asFloat(), c.vat.notCountedVat);
        EXPECT_DOUBLE_EQ(cost->field("Wartosc").asFloat(), c.vat.booked);
        EXPECT_EQ(cost->field("VatZaliczonyProcent").asInteger(), c.percent);
        EXPECT_EQ(cost->field("VatProcent").asInteger(), c.rate);
        EXPECT_EQ(cost->field("Miesiac").asInteger(), 3);
        EXPECT_EQ(cost->field("Pojazd").asString(), "Auto 1");
        EXPECT_EQ(test::named<QLineEdit>(page, "EditVatNiezaliczony")->text(), c.notCountedText);
        EXPECT_EQ(test::named<QLineEdit>(page, "EditWartoscZaliczona")->text(), c.bookedText);
        if (c.label) {
            EXPECT_EQ(test::named<QLabel>(page, "LabelWartoscKosztu")->text(), *c.label);
        }
    }
}

TEST_F(CostsPageTest, ASaveNotStartedOrIncompleteStoresNothing) {
    // This stored cost is the yardstick for every case: the count must stay 1, and a discarded
    // change must bring F/1 back into the number box.
    save({"F/1"});
    const struct {
        const char* name;
        std::function<void()> act;
        const char* button;
        QString text;
        QString caption;
        db::TableState after; // the change is discarded, or stays to be saved properly
    } cases[] = {
        {"nothing typed", [] {}, "ZapiszKoszt", reg::kCostBrowsing, "KILOSTAN", db::TableState::Browse},
        {"typed over a stored cost without a button",
         [&] { QTest::keyClicks(test::named<bind::BoundLineEdit>(page, "DBNrDokKosztu"), "X"); },
         "ZapiszKoszt", reg::kCostNotStarted, "KILOSTAN", db::TableState::Browse},
        {"no document number", [&] { type({""}); }, "ZapiszKoszt", reg::kCostIncomplete, "Błąd",
         db::TableState::Insert},
        {"a new cost while one is pending", [&] { type({"F/2"}); }, "DodajKoszt",
         "Prosze najpierw zapisać koszt - przycisk \"Zapisz\"", "KILOSTAN", db::TableState::Insert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        c.act();
        // type() has already pressed DodajKoszt once, so the case that names this button presses
        // it a second time while F/2 is pending.
        click(ewidencja, c.button);
        ASSERT_FALSE(prompter.shown().isEmpty());
        EXPECT_EQ(prompter.shown().last().text, c.text);
        EXPECT_EQ(prompter.shown().last().caption, c.caption);
        EXPECT_EQ(koszty.state(), c.after);
        if (c.after == db::TableState::Browse) {
            EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBNrDokKosztu")->text(), "F/1");
        }
        EXPECT_EQ(storedCount(), 1);
        // Two of the cases end in Insert on purpose; cancelling keeps their pending cost out of
        // the next case.
        click(ewidencja, "AnulujKoszt");
    }
}

TEST_F(CostsPageTest, ANewCostProposesTodaysDayOrTheLastDayOfAShorterMonth) {
    const struct {
        // Just the day is taken from today. 17 March gives 17 February, 31 March gives 28
        // February, the last day of that month in 2006, and in January the 31st can stay.
        QDate today;
        const char* month;
        QDate proposed;
    } cases[] = {
        {{2006, 3, 17}, "Luty", {2006, 2, 17}},
        {{2006, 3, 31}, "Luty", {2006, 2, 28}},
        {{2006, 3, 31}, "Styczeń", {2006, 1, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        session.app.today = c.today;
        chooseMonth(c.month);
        prompter.clear();
        click(ewidencja, "DodajKoszt");
        EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join('\n').toStdString();
        EXPECT_EQ(test::named<QDateEdit>(page, "DataKosztu")->date(), c.proposed);
        EXPECT_EQ(koszty.state(), db::TableState::Insert);
        click(ewidencja, "AnulujKoszt");
    }
}

TEST_F(CostsPageTest, LeavingAPendingCostAsksWhetherToSaveIt) {
    const QString question = "Koszt nie został zapisany - czy zapisać go teraz?";
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ewidencja.PageControl1().setCurrentWidget(&ewidencja.costsPage());
        // Counted anew in each pass, after the return to the costs page: No must leave this number
        // as it is, Yes must add one.
        const int before = storedCount();
        type({yes ? "F/tak" : "F/nie"});
        prompter.clear();
        // The answer has to be scripted before the tab changes, as the question is raised and
        // settled during that call.
        prompter.answer(yes);
        ewidencja.PageControl1().setCurrentWidget(&ewidencja.tripsPage());
        EXPECT_EQ(prompter.texts().value(0), question);
        EXPECT_EQ(koszty.state(), db::TableState::Browse);
        EXPECT_EQ(storedCount(), before + (yes ? 1 : 0));
    }
}

// "Edytuj koszt" changes the stored cost in place: no second record, and the month's totals follow.
TEST_F(CostsPageTest, EditingAStoredCostChangesItInPlace) {
    save({"A1", "100"});
    save({"B2", "50"});
    ASSERT_EQ(storedCount(), 2);
    // EdytujKoszt works on the current record, so the cursor is moved to A1 first; B2 was saved
    // last.
    ASSERT_TRUE(koszty.locate("Nr_Rachunku", {"A1"}));
    click(ewidencja, "EdytujKoszt");
    enter(ewidencja, "DBWartoscKosztu", "200");
    click(ewidencja, "ZapiszKoszt");

    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join("|").toStdString();
    EXPECT_EQ(koszty.state(), db::TableState::Browse);
    EXPECT_EQ(storedCount(), 2);
    // The edit recalculates from the new net value: 200 at 23% is 46 of VAT, half of it is 23, so
    // 223 is booked. B2 keeps 50 + 5.75 = 55.75, and the month totals 278.75.
    EXPECT_DOUBLE_EQ(stored("A1")->field("Wartosc").asFloat(), 223.0);
    EXPECT_DOUBLE_EQ(stored("B2")->field("Wartosc").asFloat(), 55.75);
    EXPECT_EQ(totals(test::named<QTableWidget>(page, "StringGridKoszty")).at(1), "278,75");
}

// "Edytuj koszt" shows the cost as it was typed (its net value, its share of the VAT, its date), so
// a cost saved again unchanged keeps every amount, whatever the page showed before.
TEST_F(CostsPageTest, AStoredCostEditedAndSavedUnchangedKeepsItsAmounts) {
    const struct {
        const char* name;
        Cost cost;
        const char* share; // automatic choice; none for the percentage typed by hand
        const char* typedPercent;
    } cases[] = {
        {"fuel bill of 300,00 gross, half the VAT", {"F/1", "243,90", 23, true}, "50 %", nullptr},
        {"none of the VAT", {"F/2", "100", 23}, "0%", nullptr},
        {"all of the VAT", {"F/3", "100", 8}, "100%", nullptr},
        {"a share typed by hand", {"F/4", "200", 8}, nullptr, "30"},
        {"a rate of 0", {"F/5", "80", 0}, "50 %", nullptr},
        {"no VAT rate", {"F/6", "60", QVariant()}, "50 %", nullptr},
    };
    const QStringList amounts = {"Wartosc",
                                 "Pom2",
                                 "WartBrutto",
                                 "VatWartosc",
                                 "VatZaliczony",
                                 "VatNieZaliczony",
                                 "VatZaliczonyProcent",
                                 "Data"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.cost);
        test::named<QDateEdit>(page, "DataKosztu")->setDate({2006, 3, 5});
        if (c.share) {
            choose(test::named<ui::RadioGroup>(page, "RadioGroupPrzeliczanieVat"), "automatyczne");
            choose(test::named<ui::RadioGroup>(page, "RadioGroupVatZaliczony"), c.share);
        } else {
            choose(test::named<ui::RadioGroup>(page, "RadioGroupPrzeliczanieVat"), "ręczne");
            enter(ewidencja, "DBEditVatZalProcent", c.typedPercent);
        }
        click(ewidencja, "ZapiszKoszt");
        const auto saved = stored(c.cost.number);
        // The page meanwhile shows another share and another day.
        choose(test::named<ui::RadioGroup>(page, "RadioGroupPrzeliczanieVat"), "automatyczne");
        // Had the edit taken over these settings, F/1 would book 243.90 + 56.10 = 300.00 instead
        // of 271.95 and move to 20 March.
        choose(test::named<ui::RadioGroup>(page, "RadioGroupVatZaliczony"), "100%");
        test::named<QDateEdit>(page, "DataKosztu")->setDate({2006, 3, 20});

        ASSERT_TRUE(koszty.locate("Nr_Rachunku", {c.cost.number}));
        click(ewidencja, "EdytujKoszt");
        click(ewidencja, "ZapiszKoszt");

        EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(" | ").toStdString();
        const auto again = stored(c.cost.number);
        for (const QString& field : amounts)
            EXPECT_EQ(again->field(field).value(), saved->field(field).value()) << field.toStdString();
    }
    // 23% of 243.90 is 56.097, rounded to 56.10, which makes 300.00 gross. Half of that VAT is
    // 28.05, so 271.95 is booked.
    EXPECT_DOUBLE_EQ(stored("F/1")->field("WartBrutto").asFloat(), 300.00);
    EXPECT_DOUBLE_EQ(stored("F/1")->field("Wartosc").asFloat(), 271.95);
}

// A cost refused as incomplete stays as typed, with the focus on what is missing, and is saved once
// that is filled in.
TEST_F(CostsPageTest, AnIncompleteCostStaysAsTypedWithTheFocusOnWhatIsMissing) {
    const struct {
        const char* name;
        Cost cost;
        // Object name of the field that must have the focus after the refusal. A net value of 0
        // counts as missing, so the third case points to DBWartoscKosztu.
        const char* missing;
    } cases[] = {
        {"no document number", {"", "100"}, "DBNrDokKosztu"},
        {"no expense name", {"F/1", "100", 23, false, ""}, "DBNazwaWydatku"},
        {"no value", {"F/2", "0"}, "DBWartoscKosztu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        type(c.cost);
        click(ewidencja, "ZapiszKoszt");
        EXPECT_EQ(prompter.texts(), QStringList({reg::kCostIncomplete}));
        EXPECT_EQ(koszty.state(), db::TableState::Insert) << "the cost waits for the correction";
        EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBNrDokKosztu")->text(), c.cost.number);
        EXPECT_EQ(test::named<bind::BoundLineEdit>(page, "DBNazwaWydatku")->text(), c.cost.name);
        EXPECT_TRUE(child<QWidget>(ewidencja, c.missing).hasFocus()) << c.missing;
        EXPECT_EQ(storedCount(), 0);
        click(ewidencja, "AnulujKoszt");
    }
    type({"", "100"});
    click(ewidencja, "ZapiszKoszt");
    // The number goes into the same pending record, as DodajKoszt is not pressed again. 100 plus
    // half of 23 gives 111.5; VAT added once more on top of the refused attempt would give a
    // larger value.
    enter(ewidencja, "DBNrDokKosztu", "F/9");
    prompter.clear();
    click(ewidencja, "ZapiszKoszt");
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(stored("F/9")->field("Wartosc").asFloat(), 111.5) << "the VAT booked once";
}

TEST_F(CostsPageTest, DeleteAsksFirstAndNoKeepsTheCost) {
    save({"F/1", "100", 0});
    save({"F/2", "30", 0});
    prompter.answer(false);
    // No cost is selected beforehand: the one saved last is current, so F/2 is up for deletion and
    // F/1 is what remains.
    click(ewidencja, "UsunKoszt");
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown().last().text, "Czy usunąć wybraną pozycję");
    EXPECT_EQ(prompter.shown().last().caption, "WYBIERZ");
    EXPECT_EQ(storedCount(), 2);

    prompter.answer(true);
    click(ewidencja, "UsunKoszt");
    EXPECT_EQ(storedCount(), 1);
    const auto left = stored("F/1");
    EXPECT_DOUBLE_EQ(left->field("WartoscSuma").asFloat(), 100) << "the month is recomputed without it";
    EXPECT_DOUBLE_EQ(left->field("Wartosc_NarastajacaRok").asFloat(), 100);
    EXPECT_EQ(totals(test::named<QTableWidget>(page, "StringGridKoszty")),
              QStringList({"0,00", "100,00", "100,00"}));

    // This removes F/1, the last cost, so the click after it finds nothing to delete and brings a
    // notice instead of the question.
    click(ewidencja, "UsunKoszt");
    prompter.clear();
    click(ewidencja, "UsunKoszt");
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown().last().text, "Brak Kosztu do USUNIĘCIA");
    EXPECT_EQ(prompter.shown().last().caption, "Informacja");
}

TEST_F(CostsPageTest, FuelReadingsInBothEntryModesGiveTheConsumption) {
    const struct {
        const char* mode;
        // Object names of fields with the text to type, in this order. Each mode supplies two of
        // the three numbers and the third is derived: 12600 - 12000 = 600 km, or 12600 - 600 =
        // 12000 as the starting reading.
        QList<std::pair<const char*, const char*>> typed;
    } cases[] = {
        {"Stan licznika", {{"DBEditStanLicznikaPrzed", "12000"}, {"DBEditStanLicznika", "12600"}}},
        {"ilość km", {{"DBIloscPrzejechanychKm", "600"}, {"DBEditStanLicznika", "12600"}}},
    };
    int document = 0;
    for (const auto& c : cases) {
        const QString number = QStringLiteral("P/%1").arg(++document);
        SCOPED_TRACE(c.mode);
        type({number, "200", 8, true});
        enter(ewidencja, "DBIloscPaliwa", "45");
        // The entry mode affects whether the kilometre field is read-only, so it is chosen before
        // anything is typed there.
        choose(test::named<ui::RadioGroup>(page, "RadioGroupCoPodajemy"), c.mode);
        for (const auto& [box, text] : c.typed)
            enter(ewidencja, box, text);
        click(ewidencja, "ZapiszKoszt");

        EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(" | ").toStdString();
        const auto cost = stored(number);
        EXPECT_EQ(cost->field("StanLicznikaPrzed").asInteger(), 12000);
        EXPECT_EQ(cost->field("StanLicznikaPo").asInteger(), 12600);
        EXPECT_EQ(cost->field("IloscPrzejKilometrow").asInteger(), 600);
        EXPECT_EQ(cost->field("Pom1").asString(), "600");
        EXPECT_EQ(cost->field("Uwagi").asString(), "12600");
        // Consumption is per 100 km: 45 of fuel over 600 km is 45 / 600 * 100 = 7.5.
        EXPECT_EQ(test::named<QLineEdit>(page, "EditSpalanie")->text(), "7,5");
        EXPECT_EQ(test::named<QLineEdit>(page, "Edit1SrednieSpalanie")->text(), "7,5");
    }
    // Both refuellings are the month's fuel, in every cost of the month.
    for (const char* number : {"P/1", "P/2"}) {
        const auto cost = stored(number);
        // The quantities add up to 45 + 45 = 90. Each bill books 200 plus 8, half of its 16 of
        // VAT, so the two make 416.
        EXPECT_DOUBLE_EQ(cost->field("SumaIloscPaliwo").asFloat(), 90);
        EXPECT_DOUBLE_EQ(cost->field("SumaWartPaliwo").asFloat(), 416);
    }
}

TEST_F(CostsPageTest, AnEndReadingThatIsNoIntegerStopsOnlyASaveThatWorksOutTheVat) {
    type({"P/1", "200", 8, true});
    enter(ewidencja, "DBEditStanLicznika", "12a");
    click(ewidencja, "ZapiszKoszt");
    ASSERT_EQ(prompter.shown().size(), 1);
    // With a rate of 8 there is VAT to work out, and the reading 12a then raises an error that
    // stops the save before anything is stored.
    EXPECT_EQ(prompter.shown().last().kind, ui::ScriptedPrompter::Kind::StandardError);
    EXPECT_EQ(koszty.state(), db::TableState::Insert) << "the cost waits for the correction";
    EXPECT_EQ(storedCount(), 0);
    enter(ewidencja, "DBEditStanLicznika", "12600");
    click(ewidencja, "ZapiszKoszt");
    EXPECT_EQ(stored("P/1")->field("StanLicznikaPo").asInteger(), 12600);

    prompter.clear();
    // Without a rate the same 12a brings just a message: the cost is stored, and Uwagi, which
    // otherwise holds the end reading, becomes 0.
    type({"P/2", "200", QVariant(), true});
    enter(ewidencja, "DBEditStanLicznika", "12a");
    click(ewidencja, "ZapiszKoszt");
    EXPECT_EQ(prompter.texts(), QStringList({reg::kEndReadingNotInteger}));
    EXPECT_EQ(stored("P/2")->field("Uwagi").asString(), "0");
}

TEST_F(CostsPageTest, MovingInTheGridShowsTheChosenCost) {
    type({"P/1", "200", 8, true});
    // The two costs differ in date, share and fuel flag, so each change of row must alter what the
    // page shows. F/1 gets no date of its own and keeps the proposed 17 March.
    test::named<QDateEdit>(page, "DataKosztu")->setDate(QDate(2006, 3, 5));
    enter(ewidencja, "DBIloscPaliwa", "45");
    enter(ewidencja, "DBEditStanLicznikaPrzed", "12000");
    enter(ewidencja, "DBEditStanLicznika", "12600");
    click(ewidencja, "ZapiszKoszt");
    type({"F/1", "100", 23});
    choose(test::named<ui::RadioGroup>(page, "RadioGroupVatZaliczony"), "100%");
    click(ewidencja, "ZapiszKoszt");
    // The share chosen now does not change what a stored cost shows.
    choose(test::named<ui::RadioGroup>(page, "RadioGroupVatZaliczony"), "0%");

    bind::DBGrid& grid = *test::named<bind::DBGrid>(page, "DBGridKoszty");
    // F/1 was saved second and stands in row 1. All of its 23 of VAT was counted, so the page
    // shows 123 booked and 0 left over, although the share now chosen is 0%.
    test::clickRow(grid, 1);
    EXPECT_FALSE(test::named<bind::BoundLineEdit>(page, "DBIloscPaliwa")->isVisible());
    EXPECT_EQ(test::named<QLabel>(page, "LabelWartoscKosztu")->text(), kValueLabel);
    EXPECT_EQ(test::named<QLineEdit>(page, "EditWartoscZaliczona")->text(), "123");
    EXPECT_EQ(test::named<QLineEdit>(page, "EditVatNiezaliczony")->text(), "0");
    EXPECT_DOUBLE_EQ(koszty.field("WartoscBrutto").asFloat(), 123);
    EXPECT_EQ(test::named<QLineEdit>(page, "EditSpalanie")->text(), "");
    EXPECT_EQ(test::named<QDateEdit>(page, "DataKosztu")->date(), QDate(2006, 3, 17));

    test::clickRow(grid, 0);
    EXPECT_TRUE(test::named<bind::BoundLineEdit>(page, "DBIloscPaliwa")->isVisible());
    EXPECT_EQ(test::named<QLineEdit>(page, "EditSpalanie")->text(), "7,5");
    // 200 at 8% has 16 of VAT, and half of it is not counted: P/1 was saved before another share
    // was chosen.
    EXPECT_EQ(test::named<QLineEdit>(page, "EditVatNiezaliczony")->text(), "8");
    EXPECT_EQ(test::named<QDateEdit>(page, "DataKosztu")->date(), QDate(2006, 3, 5));

    // A key in the grid applies the entry mode chosen meanwhile.
    test::named<ui::RadioGroup>(page, "RadioGroupCoPodajemy")->setItemIndex(1);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_FALSE(test::named<bind::BoundLineEdit>(page, "DBIloscPrzejechanychKm")->isReadOnly());
    EXPECT_EQ(koszty.state(), db::TableState::Browse) << "looking at a cost does not start editing it";
}

TEST_F(CostsPageTest, ThePageShowsTheTotalsOnceTheDocumentAnnouncesASavedCost) {
    // The record goes in behind the page with its month sum already filled in. The page shows it
    // after the announcement, so code that stores a cost this way has to announce it or the old
    // totals stay on view.
    session.addTo("Koszty", {{{"NrKol_Pojazdu", 1},
                              {"Rok", 2006},
                              {"Miesiac", 3},
                              {"Data", QDate(2006, 3, 5)},
                              {"Nr_Rachunku", "F/1"},
                              {"Wartosc", 50.0},
                              {"WartoscSuma", 50.0}}});
    auto* grid = test::named<QTableWidget>(page, "StringGridKoszty");
    EXPECT_NE(totals(grid).at(1), "50,00") << "not yet told";
    data.announceCostSaved();
    EXPECT_EQ(totals(grid).at(1), "50,00");
}

// The page follows a period chosen through the document alone, the window pushing nothing: the
// month's date, captions, totals and first cost.
TEST_F(CostsPageTest, ThePageFollowsAPeriodChosenThroughTheDocument) {
    session.addTo("Koszty", {{{"NrKol_Pojazdu", 1},
                              {"Rok", 2006},
                              {"Miesiac", 2},
                              {"Data", QDate(2006, 2, 7)},
                              {"Nr_Rachunku", "F/2"},
                              {"Wartosc", 40.0},
                              {"WartoscSuma", 40.0}}});
    const auto shownDate = [this] { return test::named<QDateEdit>(page, "DataKosztu")->date(); };
    // A copy of the current period, so changing it has no effect until it is passed to
    // choosePeriod(). The view is Costs because the fixture opened that tab.
    doc::RegisterPeriod period = data.period();
    ASSERT_EQ(period.view, doc::PeriodView::Costs);

    period.month = 2;
    data.choosePeriod(period);
    EXPECT_EQ(test::named<QLabel>(page, "LabelKosztyZaMiesiac")->text(), "Suma za Luty");
    EXPECT_EQ(totals(test::named<QTableWidget>(page, "StringGridKoszty")).at(1), "40,00");
    EXPECT_EQ(koszty.field("Nr_Rachunku").asString(), "F/2");
    EXPECT_EQ(shownDate(), QDate(2006, 2, 7)) << "the date of the month's cost in view";

    period.month = 1;
    data.choosePeriod(period);
    EXPECT_EQ(test::named<QLabel>(page, "LabelKosztyZaMiesiac")->text(), "Suma za Styczeń");
    EXPECT_EQ(shownDate(), QDate(2006, 1, 15)) << "no cost: the month's period date";
}

TEST_F(CostsPageTest, MonthTotalsAndCountedVatOfTheMonthsUpToTheChosenOne) {
    const std::pair<const char*, const char*> months[] = {
        {"Styczeń", "100"}, {"Luty", "50"}, {"Marzec", "30"}};
    for (const auto& [month, net] : months) {
        chooseMonth(month);
        // The month's name doubles as the document number, which is how stored("Marzec") finds its
        // cost below.
        save({month, net});
    }
    // With half of the 23% counted, the months book 111.50, 55.75 and 33.45. For March the rows
    // are therefore 111.50 + 55.75 = 167.25, then 33.45, then 200.70. The VAT grid adds up 11.50,
    // 5.75 and 3.45 in the same way.
    EXPECT_EQ(totals(test::named<QTableWidget>(page, "StringGridKoszty")),
              QStringList({"167,25", "33,45", "200,70"}));
    EXPECT_EQ(totals(test::named<QTableWidget>(page, "StringGridVat")),
              QStringList({"17,25", "3,45", "20,70"}));
    // Indexed by month number from 1, so element 0 is not compared. Elements without a value here
    // are 0, which is what April to December must return.
    const std::array<double, 13> vat = {0, 11.50, 5.75, 3.45};
    for (int month = 1; month <= 12; ++month)
        EXPECT_DOUBLE_EQ(ewidencja.data().countedVatOfMonths()[month], vat[month]) << "month " << month;
    EXPECT_DOUBLE_EQ(stored("Marzec")->field("Wartosc_NarastajacaRok").asFloat(), 200.70);
    // The running value reaches up to the cost's own month, so January stays at 111.50 after
    // February and March are added.
    EXPECT_DOUBLE_EQ(stored("Styczeń")->field("Wartosc_NarastajacaRok").asFloat(), 111.50);

    // The first caption needs the month in the genitive, Marca, while the second uses the plain
    // form, Marzec.
    ewidencja.costsPage().OpisySumKosztow(3);
    EXPECT_EQ(test::named<QLabel>(page, "LabelKosztyDoMiesiaca")->text(), "Suma do Marca");
    EXPECT_EQ(test::named<QLabel>(page, "LabelKosztyZaMiesiac")->text(), "Suma za Marzec");
    EXPECT_EQ(test::named<QLabel>(page, "LabelKosztyRazem")->text(), "Razem");

    chooseMonth("Wszystko");
    // Month 0 asks for the whole year: the middle cell takes the year's sum and the other two show
    // 0. These sums come without trailing zeros, 200,7 and not 200,70.
    ewidencja.costsPage().SumyKosztow(0);
    ewidencja.costsPage().SumyVat(0);
    EXPECT_EQ(totals(test::named<QTableWidget>(page, "StringGridKoszty")), QStringList({"0", "200,7", "0"}));
    EXPECT_EQ(totals(test::named<QTableWidget>(page, "StringGridVat")), QStringList({"0", "20,7", "0"}));
}

} // namespace
