#pragma once

#include "platform/export/Sheet.h"
#include "reports/TWydruk_Ewidencja.h"
#include "reports/TWydruk_EwidencjaPrzebieguDlaVat.h"
#include "reports/TWydruk_Koszty.h"
#include "reports/TWydruk_Rachunkow.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kilostan::report {
class ReportOutput;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::reports {

struct PrintRequest;

// What the register hands over when it opens the print selection: the vehicle and its
// description, its year and month lists with their current texts, and whether Parametry.db
// exists (only then is the VAT register offered).
struct WyborWydrukuOtwarcie {
    int vehicleNumber = 0;
    QString vehicleDescription; // Dane_Poj_Wszystko
    QStringList years;
    QString yearText;
    QStringList months; // "Wszystko" and the month names
    QString monthText;
    bool vatOffered = false;
};

// The print selection window: a vehicle's mileage register, statement of expenses, statement of
// bills or VAT mileage register for a chosen year and month, previewed or printed directly. The
// VAT register is checked before it prints, and "Sprawdź ewidencję VAT" lists what the check finds.
class VatCheckWindow;

class TFormularzWydrukow : public QDialog {
    Q_OBJECT
public:
    enum Zestawienie { Ewidencja = 0, Koszty = 1, Rachunki = 2, EwidencjaVat = 3 };

    TFormularzWydrukow(ui::Context& context, report::ReportOutput& output, QWidget* parent = nullptr);

    // Fills the window as "Formularz Wydruków" opens it; the caller then shows it modally.
    void Przygotuj(const WyborWydrukuOtwarcie& opening);

    void DrukujClick();
    // "Zapisz PDF": the chosen report laid out and saved as PDF, without the preview.
    void ZapiszPdfClick();
    // "Eksport": the trips (mileage and VAT registers) or costs (statements of expenses and bills)
    // of the chosen report's vehicle and period to a file of the chosen format.
    void EksportClick(exporting::FileFormat format);
    void ComboBoxRokChange();
    void CheckBoxZwiekszCzcionkeWydrukuClick();
    void ZamknijClick();
    void SprawdzEwidencjeVatClick();

    // The request the current choices make; the year text must be a whole number.
    PrintRequest request();
    // What the register's own "Drukuj" buttons print: their vehicle and period with this
    // window's options.
    PrintRequest requestFor(int vehicleNumber, int year, int month) const;
    // "Wydruk bez przeglądu": straight to the printer instead of the preview.
    bool wydrukBezPrzegladu() const;
    int wybraneZestawienie() const;

    // Called before the mileage register prints: the register shows its trips page.
    std::function<void()> pokazPrzejazdy;

    QComboBox& ComboBoxRok() { return *m_comboBoxRok; }
    QComboBox& ComboBoxMiesiac() { return *m_comboBoxMiesiac; }
    TWydruk_Ewidencja& Wydruk_Ewidencja() { return m_ewidencja; }
    TWydruk_Koszty& Wydruk_Koszty() { return m_koszty; }
    TWydruk_Rachunkow& Wydruk_Rachunkow() { return m_rachunki; }
    TWydruk_EwidencjaPrzebieguDlaVat& Wydruk_EwidencjaVat() { return m_vat; }
    VatCheckWindow& sprawdzenieVat() { return *m_vatCheck; }

private:
    void buildControls();
    int yearNumber();
    QString vatOwnerLine();
    // The chosen report laid out for the request; none, with the reason said, when it is not printed.
    std::optional<report::Pages> chosenPages(const PrintRequest& request);
    std::optional<report::Pages> vatPages(const PrintRequest& request);

    ui::Context& m_context;
    report::ReportOutput& m_output;
    TWydruk_Ewidencja m_ewidencja;
    TWydruk_Koszty m_koszty;
    TWydruk_Rachunkow m_rachunki;
    TWydruk_EwidencjaPrzebieguDlaVat m_vat;
    int m_vehicleNumber = 0;
    VatCheckWindow* m_vatCheck = nullptr;
    QPushButton* m_sprawdzEwidencjeVat = nullptr;

    QLabel* m_labelWybranyPojazd = nullptr;
    QComboBox* m_comboBoxRok = nullptr;
    QComboBox* m_comboBoxMiesiac = nullptr;
    QButtonGroup* m_zestawienia = nullptr;
    QRadioButton* m_zestawienieVat = nullptr;
    QCheckBox* m_checkBoxDrukarka = nullptr;
    QCheckBox* m_checkBoxZwiekszCzcionke = nullptr;
    QCheckBox* m_checkBoxSchowajDane = nullptr;
};

} // namespace kilostan::reports
