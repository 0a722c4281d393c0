#pragma once

#include "platform/export/Sheet.h"
#include "reports/Printouts.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kilostan::ui {
struct Context;
}

namespace kilostan::reports {

struct PrintRequest;

// What the register hands over when it opens the print selection: the vehicle and its
// description, its year and month (0 for "Wszystko"), and whether Parametry.db exists (only then
// is the VAT register offered). The window lists the years and months of the periods itself.
struct PrintSelectionOpening {
    int vehicleNumber = 0;
    QString vehicleDescription; // Dane_Poj_Wszystko
    int year = 0;
    int month = 0;
    bool vatOffered = false;
};

class VatCheckWindow;

// The print selection window: a vehicle's mileage register, statement of expenses, statement of
// bills or VAT mileage register for a chosen year and month, previewed or printed directly, through
// the program's printouts, whose options its check boxes set. The VAT register is checked before it
// prints, and "Sprawdź ewidencję VAT" lists what the check finds.
class TFormularzWydrukow : public QDialog {
    Q_OBJECT
public:
    using Zestawienie = Printouts::Zestawienie;
    using enum Printouts::Zestawienie;

    TFormularzWydrukow(ui::Context& context, Printouts& printouts, QWidget* parent = nullptr);

    // Fills the window as "Formularz Wydruków" opens it; the caller then shows it modally.
    void prepare(const PrintSelectionOpening& opening);

    void DrukujClick();
    // "Zapisz PDF": the chosen report laid out and saved as PDF, without the preview.
    void savePdfClicked();
    // "Eksport": the sheet of the chosen report for its vehicle and period, what the report prints,
    // to a file of the chosen format.
    void exportClicked(exporting::FileFormat format);
    void ComboBoxRokChange();
    void CheckBoxZwiekszCzcionkeWydrukuClick();
    void ZamknijClick();
    void checkVatRegisterClicked();

    // The request the current choices make; the year text must be a whole number.
    PrintRequest request();
    Zestawienie chosenReport() const;

    QComboBox& ComboBoxRok() { return *m_comboBoxRok; }
    QComboBox& ComboBoxMiesiac() { return *m_comboBoxMiesiac; }
    VatCheckWindow& vatCheckWindow() { return *m_vatCheck; }

private:
    void buildControls();
    void fillPeriodSelectors(int year, int month);
    int yearNumber();

    ui::Context& m_context;
    Printouts& m_printouts;
    int m_vehicleNumber = 0;
    VatCheckWindow* m_vatCheck = nullptr;
    QPushButton* m_checkVatButton = nullptr;

    QLabel* m_labelWybranyPojazd = nullptr;
    QComboBox* m_comboBoxRok = nullptr;
    QComboBox* m_comboBoxMiesiac = nullptr;
    QButtonGroup* m_reportChoices = nullptr;
    QRadioButton* m_vatChoice = nullptr;
    QCheckBox* m_checkBoxDrukarka = nullptr;
    QCheckBox* m_checkBoxZwiekszCzcionke = nullptr;
    QCheckBox* m_checkBoxSchowajDane = nullptr;
};

} // namespace kilostan::reports
