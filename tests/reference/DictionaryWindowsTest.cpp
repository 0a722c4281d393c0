/*
 * Pins down what the four dictionary windows show: captions, labels, button texts and hints, and
 * which controls stay hidden until asked for. The first test describes each window in a table of
 * Look entries and runs one loop over them; the second switches the optional controls on and off.
 * Controls are found by object name and labels through their buddy, so renaming a control or
 * unlinking its label fails here although the window may look the same.
 */
#include "ReferenceFixture.h"

#include "reference/TCel_Wyjazdu.h"
#include "reference/TJaki_Wydatek.h"
#include "reference/TStawki_poj.h"
#include "reference/TTrasy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace kilostan;
using test::child;

namespace {

struct Labelled {
    const char* control;
    QString label;
};

struct ButtonLook {
    const char* name;
    QString caption;
    QString hint;
};

// Holds a plain pointer to a window that the test owns as a local variable, so the windows must be
// declared before the table and outlive it.
struct Look {
    QDialog* window;
    QString caption;
    QList<Labelled> labelled;
    QList<ButtonLook> buttons;
};

// The label whose buddy is the control: what a screen reader names it by.
QString labelOf(QDialog& window, QWidget& control) {
    // Searches nested labels too and stops at the first match. A control without a label gives an
    // empty text, which fails the comparison with an expected one.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == &control)
            return label->text();
    return {};
}

TEST(DictionaryWindowsTest, CaptionsLabelsAndButtons) {
    test::RegisterSession session;
    ui::Context& context = session.app.context;
    ref::TStawki_poj stawki(context, session.data);
    ref::TTrasy trasy(context, session.data);
    ref::TCel_Wyjazdu cele(context, session.data);
    ref::TJaki_Wydatek wydatki(context, session.data, [] { return false; });

    // Texts are compared character by character, so the trailing space in "TRASY " and the & that
    // marks a keyboard shortcut belong to the expected value. A text corrected in a window must be
    // corrected here as well.
    const Look looks[] = {
        {&stawki,
         "STAWKI POJAZDÓW",
         {{"DBStawka_do_900", "Samochód o pojemności do 900 cm³"},
          {"DBStawka_po_900", "Samochód o pojemności powyżej 900 cm³"},
          {"DBStawka_inna", "Pojazd inny(motor, motorower):"},
          {"DBUwagi", "Uwagi:"},
          {"DBEditLimitKm", "Limit kilometrów(wg miejscowości):"}},
         {{"Zapisz", "&Zapisz", "Zapisanie wprowadzonych stawek"},
          {"Zamknij", "&Wyjście", "Zamkniecie i opuszczenie formatki "},
          {"Anuluj", "&Anuluj", "Anulowanie niezapisanych zmian"}}},
        {&trasy,
         "TRASY ",
         {{"DBTrasa", "Trasa:"}, {"DBKilometry", "Kilometry:"}, {"DBUwagi", "Uwagi:"}},
         {{"Dodaj", "&Dodaj", "Dodanie nowej trasy "},
          {"Zapisz", "&Zapisz", "Zapisanie wprowadzonej trasy"},
          {"Anuluj", "&Anuluj", "Anulowanie wprowadzonych zmian, które jeszcze nie zostały zapisane"},
          {"Usun", "&Usuń", "Usunięcie wybranej pozycji(trasy)"},
          {"Zamknij", "&Wyjście", "Zamkniecie i opuszczenie formatki"},
          {"Wprowadz", "Wprowadź do przejazdów",
           "Wprowadzenie wybranej trasy do formatki Ewidencja Przejazdów"}}},
        {&cele,
         "CEL WYJAZDU",
         {{"DBCelWyjazdu", "Cel wyjazdu:"}, {"DBOpisCeluWyjazdu", "Opis celu wyjazdu:"}},
         {{"Zamknij", "&Wyjście", "Zamknięcie i opuszczenie aktualnej formatki"},
          {"Wprowadz", "Wprowadź do przejazdu",
           "Wprowadzenie zaznaczonego CELU WYJAZDU do przejazdów w EWIDENCJI PRZEBIEGU POJAZDU"},
          {"CheckBoxZapisBezposrednioTabela", "Zapis bezpośrednio w tabeli", ""}}},
        {&wydatki,
         "KOSZTY  (WYDATKI FIRMY)",
         {{"DBWydatek", "Jaki wydatek:"}, {"DBComboBoxVat", "VAT:"}},
         {{"Wprowadz", "&Wprowadź do kosztu",
           "Wprowadzenie zaznaczonego kosztu do formatki EWIDENCJA PRZEBIEGU POJAZDU"},
          {"Zamknij", "&Wyjście", "Zamkięcie i opuszczenie aktualnej formatki"},
          {"Pomoc", "&Pomoc", "Pomoc dla aktualnej formatki"},
          {"DBCzyPaliwo", "Czy wydatek jest paliwem", ""}}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.caption.toStdString());
        EXPECT_EQ(look.window->windowTitle(), look.caption);
        for (const Labelled& each : look.labelled)
            EXPECT_EQ(labelOf(*look.window, child(*look.window, each.control)), each.label) << each.control;
        for (const ButtonLook& each : look.buttons) {
            // Looked up as QAbstractButton so that check boxes can stand in the same list as push
            // buttons; an empty hint means that the control has no tooltip.
            auto& button = child<QAbstractButton>(*look.window, each.name);
            EXPECT_EQ(button.text(), each.caption) << each.name;
            EXPECT_EQ(button.toolTip(), each.hint) << each.name;
        }
        // A push button inside a QDialog has autoDefault on unless it is switched off, and Return
        // in an edit box could then press it. The loop goes over the window's own buttons, not the
        // list above, so a new button is checked even if nobody adds it there.
        for (QPushButton* button : look.window->findChildren<QPushButton*>())
            EXPECT_FALSE(button->autoDefault())
                << "Return in a box must not press " << button->objectName().toStdString();
    }
    EXPECT_EQ(child(cele, "DBNavigator1").toolTip(), "Klawisze do operacji ");
    EXPECT_FALSE(child<QCheckBox>(cele, "CheckBoxZapisBezposrednioTabela").isChecked());
}

TEST(DictionaryWindowsTest, HandOverButtonsAndVatSelectorShowOnlyWhenAskedFor) {
    test::RegisterSession session;
    ui::Context& context = session.app.context;
    ref::TTrasy trasy(context, session.data);
    ref::TCel_Wyjazdu cele(context, session.data);
    ref::TJaki_Wydatek wydatki(context, session.data, [] { return false; });

    // isHidden() and not isVisible(): the windows are not shown in this test, so isVisible() would
    // be false for each control whatever its setting.
    EXPECT_TRUE(child(wydatki, "DBComboBoxVat").isHidden());
    wydatki.showVatSelector();
    EXPECT_FALSE(child(wydatki, "DBComboBoxVat").isHidden());
    EXPECT_FALSE(labelOf(wydatki, child(wydatki, "DBComboBoxVat")).isEmpty());
    // The selector's label must appear together with it, so after the call no label in the window
    // may remain hidden.
    for (QLabel* label : wydatki.findChildren<QLabel*>())
        EXPECT_FALSE(label->isHidden()) << label->text().toStdString();

    // Hiding comes first and showing second, so the test proves that the call works in both
    // directions and that a hidden button can come back.
    for (const bool shown : {false, true}) {
        trasy.showHandOver(shown);
        cele.showHandOver(shown);
        wydatki.showHandOver(shown);
        // The list type is spelled out because the three pointers have different types, from which
        // a common QDialog* is not deduced.
        for (QDialog* window : std::initializer_list<QDialog*>{&trasy, &cele, &wydatki})
            EXPECT_EQ(child(*window, "Wprowadz").isHidden(), !shown) << window->objectName().toStdString();
    }
}

} // namespace
