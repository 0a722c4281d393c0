#pragma once

#include "platform/export/CsvReader.h"
#include "register/core/ImportColumns.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace kilostan::doc {
class RegisterData;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::reg {

struct ImportChoices;
struct ImportOutcome;

// "IMPORT Z PLIKU CSV": trips or fuel bills of a vehicle from a CSV file, the register's own export
// or a mileage app's file whose columns the user assigns. It shows what would be stored and the
// lines refused with the register's reasons; "Importuj" stores them all at once, and only when no
// line is refused. The assignment of columns is remembered per kind for the next file.
class TImportCsv : public QDialog {
    Q_OBJECT
public:
    TImportCsv(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);

    // Opens for a kind of records and a vehicle (NrKol_Pojazdu); the file chosen before stays.
    void prepare(ImportKind kind, int vehicle);

    void WybierzClick();
    // Reads the file named in the file box and proposes the columns' assignment.
    void wczytajPlik();
    // Runs the import without storing it: the preview and the refused lines.
    void SprawdzClick();
    void ImportujClick();

signals:
    // Lines were stored: the register shows them and their sums.
    void imported(kilostan::reg::ImportKind kind);

private:
    ImportKind kind() const;
    ImportChoices choices() const;
    ColumnMapping mapping() const;
    void kindChosen();
    void fillVehicles(int vehicle);
    void fillExpenseKinds();
    void showColumns(const ColumnMapping& mapping);
    void showOutcome(const ImportOutcome& outcome);
    void forgetOutcome();
    // The vehicle chosen is in use; otherwise says so.
    bool vehicleInUse();
    QString settingsKey() const;
    void rememberMapping();

    ui::Context& m_context;
    doc::RegisterData& m_data;
    exporting::CsvTable m_table;
    QLineEdit* m_plik = nullptr;
    QComboBox* m_rodzaj = nullptr;
    QComboBox* m_pojazd = nullptr;
    QComboBox* m_wydatek = nullptr;
    QComboBox* m_vatZaliczony = nullptr;
    QList<QWidget*> m_billControls; // the expense kind and the VAT share, with their labels
    QLabel* m_uklad = nullptr;
    QGridLayout* m_kolumny = nullptr;
    QList<QComboBox*> m_kolumnyPola;
    QTableWidget* m_podglad = nullptr;
    QListWidget* m_odrzucone = nullptr;
    QLabel* m_wynik = nullptr;
    QPushButton* m_importuj = nullptr;
    QString m_lastFolder;
    // The file the table was read from, as named in its box.
    QString m_readFrom;
};

} // namespace kilostan::reg
