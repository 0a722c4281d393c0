#include "platform/db/Table.h"
#include "register/CostsPage.h"
#include "register/Ewid_pojazdy.h"
#include "register/SummaryPage.h"
#include "register/TripsPage.h"
#include "register/core/RegisterData.h"
#include "shell/MenuProgramu.h"
#include "shell/NowyOkres.h"
#include "shell/Windows.h"
#include "shell/Wybierz_okres.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace kilostan;

namespace {

struct MainWindowTest : ::testing::Test {
    test::AppFixture app;
    reg::RegisterData data{app.env.engine};
    shell::Windows windows{app.context, data};

    QToolButton* speed(const char* name) { return windows.meniProgramu->findChild<QToolButton*>(name); }
    void click(QWidget* parent, const char* name) {
        auto* button = parent->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    QStringList items(QComboBox& box) {
        QStringList result;
        for (int i = 0; i < box.count(); ++i)
            result << box.itemText(i);
        return result;
    }
    void chooseFirstPeriod(const QString& month, const QString& year) {
        click(windows.meniProgramu.get(), "SpeedEwidencja");
        windows.wyborOkresu->findChild<QComboBox*>("ComboBoxMiesiace")->setCurrentText(month);
        windows.wyborOkresu->findChild<QLineEdit*>("Rok_ewidencji")->setText(year);
        click(windows.wyborOkresu.get(), "Wprowadz_okres");
    }
    db::Table& okresy() { return data.TableOkresy(); }
};

TEST_F(MainWindowTest, WindowsAreCreatedOnceInTheirOrder) {
    QStringList names;
    for (QObject* window : windows.inCreationOrder())
        names << window->objectName();
    EXPECT_EQ(names, QStringList({"TMeniProgramu",         "TFormularzWydrukow",
                                  "TEwidencja_przejazdow", "TCel_Wyjazdu",
                                  "TNowy_Okres",           "TPojazdy_firmy",
                                  "TStawki_poj",           "TTrasy",
                                  "TWybor_okresu",         "TJaki_Wydatek",
                                  "TWydruk_Ewidencja",     "TWydruk_Rachunkow",
                                  "TWydruk_Koszty",        "TKopiujProgram",
                                  "TOdtwarzanieDanych",    "TUstawieniaDrukarki",
                                  "TRyczaltEwidencja",     "TOpcjeDlaTerminow",
                                  "TInformacjeNotatki",    "TInformacjeNotatkiDruk",
                                  "TTerminyDruk",          "TTerminyDruk1",
                                  "TParametry1",           "TKierowcy1",
                                  "TWlascicielPodatnik",   "TWydruk_EwidencjaPrzebieguDlaVat"}));
    EXPECT_EQ(windows.meniProgramu->windowTitle(), "KILOSTAN WER.  6.22");
}

TEST_F(MainWindowTest, SpeedButtonsAndMenu) {
    const struct {
        const char* name;
        QString caption;
        bool enabled;
    } buttons[] = {{"SpeedEwidencja", "EWIDENCJA", true}, {"SpeedButton4", "TERMINY", true},
                   {"SpeedRyczalt", "RYCZAŁT", true},     {"SpeedPojazdy", "POJAZDY", false},
                   {"SpeedTrasa", "TRASY", false},        {"SpeedWydatki", "KOSZTY", false},
                   {"SpeedCele", "CELE", false},          {"SpeedStawki", "STAWKI", false},
                   {"SpeedOkres", "NOWY ROK.", false},    {"SpeedButton2", "KOPIA", true},
                   {"SpeedButton1", "POMOC", true},       {"SpeedWyjscie", "&WYJŚCIE", true}};
    for (const auto& b : buttons) {
        ASSERT_NE(speed(b.name), nullptr) << b.name;
        EXPECT_EQ(speed(b.name)->text(), b.caption) << b.name;
        EXPECT_EQ(speed(b.name)->isEnabled(), b.enabled) << b.name;
        EXPECT_FALSE(speed(b.name)->toolTip().isEmpty()) << b.name;
    }
    auto* printer = windows.meniProgramu->findChild<QAction*>("UstawienieDrukarki");
    ASSERT_NE(printer, nullptr);
    EXPECT_FALSE(printer->isVisible());
    QStringList shortcuts;
    for (QAction* action : windows.meniProgramu->findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            shortcuts << action->text() + "=" + action->shortcut().toString();
    EXPECT_EQ(shortcuts, QStringList({"&Wyjście z programu=Ctrl+W"}));
}

// Every command of the main window, pressed on a new folder before and after its first period,
// opens a window or says why not; the exit commands close the main window.
TEST_F(MainWindowTest, EveryCommandOpensItsWindowOrSaysWhyNot) {
    QMainWindow& main = *windows.meniProgramu;
    const auto shownWindows = [&main] {
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != &main)
                shown << window;
        return shown;
    };
    const auto pressEach = [&](const QString& state) {
        QList<std::pair<QString, std::function<void()>>> commands;
        for (QToolButton* button : main.centralWidget()->findChildren<QToolButton*>())
            if (button->isEnabled())
                commands.append({button->objectName(), [button] { button->click(); }});
        for (QAction* action : main.findChildren<QAction*>())
            if (action->isVisible() && !action->menu() && !action->text().isEmpty())
                commands.append({action->text(), [action] { action->trigger(); }});
        ASSERT_GE(commands.size(), 12) << state.toStdString();
        for (const auto& [name, press] : commands) {
            SCOPED_TRACE((state + ": " + name).toStdString());
            main.show();
            for (QWidget* window : shownWindows())
                window->hide();
            app.prompter.clear();
            app.modalShown.clear();
            press();
            const bool answered = !shownWindows().isEmpty() || !app.modalShown.isEmpty() ||
                                  !app.prompter.shown().isEmpty() || !main.isVisible();
            EXPECT_TRUE(answered);
        }
    };
    pressEach("before the first period");
    chooseFirstPeriod("Kwiecień", "2006");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    pressEach("after the first period");
}

TEST_F(MainWindowTest, RegisterOnANewFolderAsksForTheFirstPeriodAndCommandsNeedingOneRefuse) {
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    EXPECT_EQ(app.modalShown, QList<QDialog*>({windows.wyborOkresu.get()}));
    EXPECT_EQ(windows.wyborOkresu->windowTitle(), "WYBIERZ PIERWSZY OKRES DLA KILOSTAN");
    EXPECT_EQ(windows.wyborOkresu->findChild<QComboBox*>("ComboBoxMiesiace")->currentText(), "Marzec");
    EXPECT_EQ(windows.wyborOkresu->findChild<QLineEdit*>("Rok_ewidencji")->text(), "2006");
    EXPECT_FALSE(windows.ewidencja->isVisible());

    click(windows.meniProgramu.get(), "SpeedButton4");
    EXPECT_EQ(app.prompter.texts(),
              QStringList({"Otwórz najpierw okres w formatce \"EWIDENCJA PRZEBIEGU POJAZDU\""}));
}

TEST_F(MainWindowTest, FirstPeriodOpensTheRegisterAndTheNextOpeningEnablesTheButtons) {
    chooseFirstPeriod("Kwiecień", "2006");
    okresy().last();
    EXPECT_EQ(okresy().field("Rok").asInteger(), 2006);
    EXPECT_EQ(okresy().field("Miesiac").asInteger(), 4);
    EXPECT_EQ(okresy().field("Data").asDate(), QDate(2006, 4, 17));
    EXPECT_TRUE(windows.ewidencja->isVisible());
    EXPECT_EQ(windows.ewidencja->ComboBoxMiesiac().currentText(), "Kwiecień");
    EXPECT_EQ(windows.ewidencja->ComboBoxRok().currentText(), "2006");
    EXPECT_FALSE(speed("SpeedOkres")->isEnabled()) << "only a later opening of the register enables it";

    click(windows.meniProgramu.get(), "SpeedEwidencja");
    for (const char* name :
         {"SpeedPojazdy", "SpeedTrasa", "SpeedWydatki", "SpeedCele", "SpeedStawki", "SpeedOkres"})
        EXPECT_TRUE(speed(name)->isEnabled()) << name;
    EXPECT_EQ(items(windows.ewidencja->ComboBoxMiesiac()), QStringList({"Wszystko", "Kwiecień"}));
    EXPECT_EQ(items(windows.ewidencja->ComboBoxRok()), QStringList({"2006"}));
    EXPECT_EQ(windows.ewidencja->costsPage().DataKosztu->date(), QDate(2006, 4, 17));
}

TEST_F(MainWindowTest, FirstPeriodInputs) {
    auto* year = windows.wyborOkresu->findChild<QLineEdit*>("Rok_ewidencji");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    year->clear();
    QTest::keyClicks(year, "20x");
    EXPECT_EQ(app.prompter.texts().first(), "Nieprawidłowa wartość roku");
    EXPECT_EQ(year->text(), "2006");

    chooseFirstPeriod("Marzyec", "2036"); // no month name: today's month; a year far away
    okresy().last();
    EXPECT_EQ(okresy().field("Miesiac").asInteger(), 3);
    EXPECT_EQ(okresy().field("Rok").asInteger(), 2036);
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    EXPECT_TRUE(items(windows.ewidencja->ComboBoxRok()).isEmpty())
        << "stored, but 30 years away is not listed";
}

TEST_F(MainWindowTest, DecemberIsFollowedByJanuaryOfTheNextYear) {
    chooseFirstPeriod("Listopad", "2005");
    click(windows.meniProgramu.get(), "SpeedEwidencja");
    click(windows.meniProgramu.get(), "SpeedOkres");
    click(windows.nowyOkres.get(), "Wprowadz");
    click(windows.meniProgramu.get(), "SpeedOkres");
    EXPECT_EQ(windows.nowyOkres->findChild<QLabel*>("LabelNowyOkres")->text(), "Styczeń 2006");
    click(windows.nowyOkres.get(), "Wprowadz");

    EXPECT_EQ(items(windows.ewidencja->ComboBoxMiesiac()), QStringList({"Wszystko", "Styczeń"}));
    EXPECT_EQ(items(windows.ewidencja->ComboBoxRok()), QStringList({"2005", "2006"}));
    EXPECT_EQ(windows.ewidencja->ComboBoxMiesiac().currentText(), "Styczeń");
    EXPECT_EQ(windows.ewidencja->ComboBoxRok().currentText(), "2006");
    okresy().last();
    EXPECT_EQ(okresy().field("Data").asDate(), QDate(2006, 1, 15));
    EXPECT_EQ(okresy().recordCount(), 3);

    click(windows.meniProgramu.get(), "SpeedOkres");
    click(windows.nowyOkres.get(), "Anuluj");
    EXPECT_EQ(okresy().recordCount(), 3);
}

} // namespace
