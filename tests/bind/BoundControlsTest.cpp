/*
 * Tests controls bound to table fields in both directions: what they show as the table moves,
 * closes or is destroyed, and how input reaches the field. Most tests add records, bind a control
 * to the fixture's source, act as the user or as the program, and then check the control, the
 * table state and the stored value. Typing puts the table into edit or insert state, and the value
 * is in the file only after a post, so the checks before and after posting are separate steps.
 */
#include "BindFixture.h"

#include "platform/bind/BoundCheckBox.h"
#include "platform/bind/BoundComboBox.h"
#include "platform/bind/BoundDateEdit.h"
#include "platform/bind/BoundLineEdit.h"
#include "platform/bind/BoundMemo.h"
#include "platform/bind/BoundText.h"
#include "platform/db/DbError.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace kilostan;
using bind::BoundCheckBox;
using bind::BoundComboBox;
using bind::BoundDateEdit;
using bind::BoundLineEdit;
using bind::BoundMemo;
using bind::BoundText;
using db::TableState;
using test::pressKey;
using test::typeText;

namespace {

using BoundControlsTest = test::BindTest;

// A text control of each kind, bound to a field, and what it shows.
struct TextControl {
    const char* kind;
    std::function<std::unique_ptr<QWidget>(bind::DataSource*, const QString& field)> make;
    // Casts to the concrete type without a check, so it may be given only a widget made by the
    // same entry.
    std::function<QString(QWidget*)> shown;
};

// One instance per control type gives the table below functions of the same signature; the
// returned pointer converts to one of the base widget.
template <typename Control>
std::unique_ptr<QWidget> makeBound(bind::DataSource* source, const QString& field) {
    auto control = std::make_unique<Control>();
    control->bind(source, field);
    return control;
}

const TextControl kTextControls[] = {
    {"edit", makeBound<BoundLineEdit>, [](QWidget* w) { return static_cast<BoundLineEdit*>(w)->text(); }},
    {"memo", makeBound<BoundMemo>, [](QWidget* w) { return static_cast<BoundMemo*>(w)->toPlainText(); }},
    {"text", makeBound<BoundText>, [](QWidget* w) { return static_cast<BoundText*>(w)->text(); }},
    {"combo", makeBound<BoundComboBox>,
     [](QWidget* w) { return static_cast<BoundComboBox*>(w)->currentText(); }},
};

TEST_F(BoundControlsTest, TextControlsShowTheCurrentRecordAndNothingWithoutOne) {
    addVehicles({{"Fiat", 900, true}, {"Opel", 1600, false}});
    // A second table object on the same file, standing on Opel while the first stands on Fiat, so
    // a switch of tables shows in the text.
    auto others = open("Pojazdy");
    others->last();
    for (const TextControl& kind : kTextControls) {
        SCOPED_TRACE(kind.kind);
        auto control = kind.make(&source, "Nazwa_Poj");
        EXPECT_EQ(kind.shown(control.get()), "Fiat");
        vehicles->next();
        EXPECT_EQ(kind.shown(control.get()), "Opel");
        vehicles->close();
        EXPECT_EQ(kind.shown(control.get()), "");
        // Reopening starts at the first record again, which undoes the move to Opel.
        vehicles->open();
        EXPECT_EQ(kind.shown(control.get()), "Fiat");
        source.setTable(others.get());
        EXPECT_EQ(kind.shown(control.get()), "Opel") << "pointing the data source elsewhere re-binds";
        // Puts the source back for the next kind of control, which expects to start on Fiat.
        source.setTable(vehicles.get());
        auto* bound = dynamic_cast<bind::BoundControl*>(control.get());
        bound->unbind();
        EXPECT_EQ(kind.shown(control.get()), "");
        // A field name the table lacks leaves the control empty instead of raising an error.
        bound->bind(&source, "NoSuchField");
        EXPECT_EQ(kind.shown(control.get()), "");
    }
}

TEST_F(BoundControlsTest, ControlsOfADestroyedTableShowNothing) {
    addVehicles({{"Fiat", 900, true}});
    BoundLineEdit name;
    name.bind(&source, "Nazwa_Poj");
    BoundCheckBox used;
    used.bind(&source, "Uzywany");
    // The table goes while the source and both controls are still alive; the source must drop its
    // pointer and the controls must clear themselves.
    vehicles.reset();
    EXPECT_EQ(source.table(), nullptr);
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(used.isTicked());
    // With no table there is no record to edit, so the key must leave no text behind.
    typeText(&name, "X");
    EXPECT_EQ(name.text(), "");
}

TEST_F(BoundControlsTest, TypingStartsEditingAndThePostStoresTheText) {
    struct Case {
        const char* name;
        QList<Vehicle> before;
        TableState editing;
    };
    // Typing in an empty table begins a new record, and typing on an existing one edits it. Text
    // goes in after the old value, so "Fiat" becomes "FiatX".
    const Case cases[] = {{"empty table: a new record", {}, TableState::Insert},
                          {"a record: edited", {{"Fiat", 900, true}}, TableState::Edit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        addVehicles(c.before);
        BoundLineEdit name;
        name.bind(&source, "Nazwa_Poj");
        BoundLineEdit capacity;
        capacity.bind(&source, "Pojemnosc");

        typeText(&name, "X");
        EXPECT_EQ(vehicles->state(), c.editing);
        EXPECT_EQ(name.text(), c.before.isEmpty() ? "X" : "FiatX") << "the typed text stays on screen";
        // Input in a second control of the same record must not make the first one reload and lose
        // its unposted text.
        typeText(&capacity, "5");
        EXPECT_EQ(name.text(), c.before.isEmpty() ? "X" : "FiatX");
        vehicles->post();

        // One record in both cases: the second control joined the insert already begun and did not
        // start another.
        EXPECT_EQ(vehicles->recordCount(), 1);
        EXPECT_EQ(stored("Nazwa_Poj"), c.before.isEmpty() ? "X" : "FiatX");
        // The 5 is added to the shown text, so 900 becomes "9005"; in the new record it stands
        // alone.
        EXPECT_EQ(stored("Pojemnosc"), c.before.isEmpty() ? 5.0 : 9005.0);
    }
}

TEST_F(BoundControlsTest, WhatTheUserEntersInEachControlIsStored) {
    struct Case {
        const char* name;
        const char* field;
        std::function<std::unique_ptr<QWidget>()> enter;
        QVariant expected;
    };
    // A fixture member cannot be captured by name in a lambda, so the cases capture this local
    // pointer.
    bind::DataSource* src = &source;
    const Case cases[] = {
        {"memo typed", "Uwagi",
         [src] {
             auto memo = std::make_unique<BoundMemo>();
             memo->bind(src, "Uwagi");
             typeText(memo.get(), "ok");
             return memo;
         },
         "ok"},
        {"combo typed outside its list", "Pom3",
         [src] {
             auto combo = std::make_unique<BoundComboBox>();
             combo->addItems({"23", "8"});
             combo->bind(src, "Pom3");
             typeText(combo->lineEdit(), "17");
             return combo;
         },
         "17"},
        {"combo item picked", "Pom3",
         [src] {
             auto combo = std::make_unique<BoundComboBox>();
             combo->addItems({"23", "8"});
             combo->bind(src, "Pom3");
             // Setting the index from code does not send activated, which Qt keeps for a choice by
             // the user, so the signal is emitted by hand. Index 1 is the item "8".
             combo->setCurrentIndex(1);
             emit combo->activated(1);
             return combo;
         },
         "8"},
        {"check box clicked", "Uzywany",
         [src] {
             auto box = std::make_unique<BoundCheckBox>();
             box->bind(src, "Uzywany");
             box->click();
             return box;
         },
         true},
        {"date set", "DataOstSerwisu",
         [src] {
             auto date = std::make_unique<BoundDateEdit>();
             date->bind(src, "DataOstSerwisu");
             date->setDate({2024, 5, 17});
             return date;
         },
         QDate(2024, 5, 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        addVehicles({{"Fiat", 900, false}});
        // The control is kept alive past the post, so text it still holds can be stored.
        auto control = c.enter();
        // Every way of entering a value must have started the edit by itself; the test does not
        // call edit.
        EXPECT_EQ(vehicles->state(), TableState::Edit);
        vehicles->post();
        EXPECT_EQ(stored(c.field), c.expected);
    }
}

TEST_F(BoundControlsTest, CancelDropsTheTypedTextAndShowsTheStoredValue) {
    addVehicles({{"Fiat", 900, true}});
    BoundLineEdit name;
    name.bind(&source, "Nazwa_Poj");
    typeText(&name, "X");
    vehicles->cancel();
    EXPECT_EQ(name.text(), "Fiat");
    // A second edit and post with no input would store "FiatX" if the control had kept the
    // cancelled text as pending.
    vehicles->edit();
    vehicles->post();
    EXPECT_EQ(stored("Nazwa_Poj"), "Fiat") << "cancelled text must not come back at the next post";
}

TEST_F(BoundControlsTest, TheProgramWritingTheFieldReplacesTheTypedText) {
    addVehicles({{"Fiat", 900, true}});
    BoundLineEdit name;
    name.bind(&source, "Nazwa_Poj");
    typeText(&name, "X");
    // The control still holds "FiatX" at this point; the later write by the program wins, both on
    // screen and at the post.
    vehicles->setValue("Nazwa_Poj", "Trasa z listy");
    EXPECT_EQ(name.text(), "Trasa z listy");
    vehicles->post();
    EXPECT_EQ(stored("Nazwa_Poj"), "Trasa z listy");
}

TEST_F(BoundControlsTest, TextTheFieldCannotTakeIsReportedAndNotLost) {
    addVehicles({{"Fiat", 900, true}});
    BoundLineEdit capacity;
    capacity.bind(&source, "Pojemnosc");
    // Selected text is replaced by typing, so the control holds "abc" and not "900abc".
    capacity.selectAll();
    typeText(&capacity, "abc");

    // Return makes the control hand over its text at once; the failure is shown through the
    // prompter and no exception reaches the caller.
    pressKey(&capacity, Qt::Key_Return);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, ui::ScriptedPrompter::Kind::StandardError);
    EXPECT_TRUE(prompter.shown()[0].text.contains("abc")) << prompter.shown()[0].text.toStdString();

    // A post from code reports the same failure as an exception. The record stays in edit, the
    // text stays on screen and the file keeps 900, so the user can correct the entry.
    EXPECT_THROW(vehicles->post(), db::ConversionError);
    EXPECT_EQ(vehicles->state(), TableState::Edit);
    EXPECT_EQ(capacity.text(), "abc");
    EXPECT_EQ(stored("Pojemnosc"), 900.0);

    // The correction uses a decimal comma, and "1598,5" is stored as 1598.5. Text set from code is
    // also picked up by the post.
    capacity.setText("1598,5");
    vehicles->post();
    EXPECT_EQ(stored("Pojemnosc"), 1598.5);
}

TEST_F(BoundControlsTest, ReadOnlyControlsIgnoreTheUser) {
    // The empty value shows as the greyed state, so a click or key that got through would be
    // visible as a change.
    addVehicles({{"Fiat", 900, QVariant()}});
    BoundLineEdit name;
    name.bind(&source, "Nazwa_Poj");
    name.setReadOnly(true);
    BoundCheckBox used;
    used.bind(&source, "Uzywany");
    used.setReadOnly(true);

    typeText(&name, "X");
    used.click();
    pressKey(&used, Qt::Key_Space);

    EXPECT_EQ(vehicles->state(), TableState::Browse);
    EXPECT_EQ(name.text(), "Fiat");
    EXPECT_EQ(used.checkState(), Qt::PartiallyChecked);
}

TEST_F(BoundControlsTest, CheckBoxShowsAnEmptyValueGreyedAndCountsItUnticked) {
    struct Case {
        QVariant used;
        Qt::CheckState shown;
        bool ticked;
        bool afterClick;
    };
    // An empty value is greyed and counts as unticked, so the first press of Space ticks it and
    // stores true, as it does for false; true goes to false.
    const Case cases[] = {{QVariant(), Qt::PartiallyChecked, false, true},
                          {true, Qt::Checked, true, false},
                          {false, Qt::Unchecked, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used.toString().toStdString());
        startOver();
        addVehicles({{"Fiat", 900, c.used}});
        BoundCheckBox used;
        used.bind(&source, "Uzywany");
        EXPECT_EQ(used.checkState(), c.shown);
        EXPECT_EQ(used.isTicked(), c.ticked);

        pressKey(&used, Qt::Key_Space);
        EXPECT_EQ(used.isTicked(), c.afterClick);
        vehicles->post();
        EXPECT_EQ(stored("Uzywany"), c.afterClick);
    }
}

TEST_F(BoundControlsTest, DateEditShowsTodayForAnEmptyDateWithoutWritingIt) {
    addVehicles({{"Fiat", 900, true}});
    BoundDateEdit service;
    // A fixed day is set before binding, so the expected text does not depend on the date of the
    // test run.
    service.setToday([] { return QDate(2006, 3, 1); });
    service.bind(&source, "DataOstSerwisu");
    EXPECT_EQ(service.date(), QDate(2006, 3, 1));
    EXPECT_EQ(service.text(), "01.03.2006");
    // The date shown is only a display: had it been written, the table would have left browse
    // state.
    EXPECT_EQ(vehicles->state(), TableState::Browse);

    vehicles->edit();
    vehicles->setValue("DataOstSerwisu", QDate(2005, 12, 31));
    EXPECT_EQ(service.text(), "31.12.2005");
}

TEST_F(BoundControlsTest, DisplayFormatterShowsTheValueInFixedForm) {
    addVehicles({{"Fiat", 1234.5, true}});
    BoundText capacity;
    capacity.bind(&source, "Pojemnosc");
    // The formatter is set after binding, and the text must follow at once: 1234.5 appears as
    // "1234.50". It handles null itself, because an empty field would otherwise read "0.00".
    capacity.setDisplayText(
        [](const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2); });
    EXPECT_EQ(capacity.text(), "1234.50");
    vehicles->edit();
    vehicles->setValue("Pojemnosc", 7);
    EXPECT_EQ(capacity.text(), "7.00");
}

// An access key or assistive technology presses a button without taking the focus from the control
// being typed in: the button's action still finds the typed value in the field, as a click finds it.
TEST_F(BoundControlsTest, AButtonPressedWhileTypingActsOnTheTypedValue) {
    const struct {
        const char* how;
        std::function<void(QPushButton&)> press;
    } ways[] = {
        {"access key",
         [](QPushButton&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier); }},
        {"assistive technology",
         [](QPushButton& button) {
             QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
             accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        startOver();
        addVehicles({{"Fiat", 900, true}});
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The layout and the controls belong to the window, which deletes them at the end of each
        // round.
        auto* capacity = new BoundLineEdit(&window);
        capacity->bind(&source, "Pojemnosc");
        auto* save = new QPushButton(QStringLiteral("&Zapisz"), &window);
        layout->addWidget(capacity);
        layout->addWidget(save);
        QVariant seen;
        // The value is read inside the click handler, because the typed text must already be in
        // the field when the button's action runs.
        QObject::connect(save, &QPushButton::clicked, [&] { seen = vehicles->value("Pojemnosc"); });
        window.show();
        window.activateWindow();
        // Focus and access keys work only in an active window, so the test stops here if the
        // window does not become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        capacity->setFocus();
        capacity->selectAll();
        QTest::keyClicks(capacity, "1600");

        way.press(*save);
        // The click may arrive after the press returns, so wait up to two seconds for the handler
        // to fill in the value.
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen.isValid(); }, 2000));
        // A result of 900 here would mean the handler ran before the typed text reached the field.
        EXPECT_EQ(seen, 1600.0);
        EXPECT_TRUE(capacity->hasFocus()) << "the cursor stays where it was";
    }
}

// A date typed digit by digit goes into its field when the user leaves the box, or when a button is
// pressed while he is still in it.
TEST_F(BoundControlsTest, AButtonPressedWhileADateIsTypedActsOnTheTypedDate) {
    addVehicles({{"Fiat", 900, true}});
    vehicles->edit();
    // The fixture's vehicles carry no service date, so one is stored first; the date box then has
    // a known month and year around the typed day.
    vehicles->setValue("DataOstSerwisu", QDate(2006, 3, 1));
    vehicles->post();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* service = new BoundDateEdit(&window);
    service->bind(&source, "DataOstSerwisu");
    auto* save = new QPushButton(QStringLiteral("&Zapisz"), &window);
    layout->addWidget(service);
    layout->addWidget(save);
    QVariant seen;
    QObject::connect(save, &QPushButton::clicked, [&] { seen = vehicles->value("DataOstSerwisu"); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    service->setFocus();
    // Only the day section is selected, so "15" turns 01.03.2006 into 15.03.2006.
    service->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(service, "15");
    ASSERT_EQ(service->text(), "15.03.2006");

    // A click from code does not move the focus, so the date has to reach the field without the
    // user leaving the box.
    save->click();
    EXPECT_EQ(seen, QDate(2006, 3, 15));
}

} // namespace
