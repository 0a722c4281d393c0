#pragma once

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QDateEdit;
class QTabWidget;
class QWidget;

namespace kilostan::db {
class Table;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::reg {

// The register window: the vehicles with their trips and costs for the chosen year and month.
// It owns the views of the eight core tables that the other windows work on.
class TEwidencja_przejazdow : public QDialog {
    Q_OBJECT
public:
    explicit TEwidencja_przejazdow(ui::Context& context, QWidget* parent = nullptr);
    ~TEwidencja_przejazdow() override;

    db::Table& TablePojazdy() { return *m_pojazdy; }
    db::Table& TablePrzejazdy() { return *m_przejazdy; }
    db::Table& TableKoszty() { return *m_koszty; }
    db::Table& TableOkresy() { return *m_okresy; }
    db::Table& TableStawki() { return *m_stawki; }
    db::Table& TableTrasy() { return *m_trasy; }
    db::Table& TableCelWyjazdu() { return *m_celWyjazdu; }
    db::Table& TableWydatki() { return *m_wydatki; }
    // The view of a core table by its file name, or none.
    db::Table* coreTable(const QString& fileName);

    QComboBox& ComboBoxRok() { return *m_comboBoxRok; }
    QComboBox& ComboBoxMiesiac() { return *m_comboBoxMiesiac; }
    QDateEdit& DataKosztu() { return *m_dataKosztu; }
    QDateEdit& DataPrzejazdu() { return *m_dataPrzejazdu; }
    QTabWidget& PageControl1() { return *m_pageControl; }
    QWidget& Koszty() { return *m_pageKoszty; }

    // Opens the eight core tables in their fixed order.
    void OtworzTabeleEwidencji();
    // Closes every open table view of the window.
    void closeTables();

    // The period that "Dodaj nowy okres" and "NOWY ROK." are about to open.
    int nowyOkresRok = 0;
    int nowyOkresMiesiac = 0;

private:
    void buildWindow();
    // The eight views in the order they are opened.
    std::array<std::unique_ptr<db::Table>*, 8> ownedViews();
    std::array<db::Table*, 8> views();

    ui::Context& m_context;
    std::unique_ptr<db::Table> m_koszty, m_okresy, m_przejazdy, m_stawki, m_wydatki, m_trasy, m_pojazdy,
        m_celWyjazdu;
    QComboBox* m_comboBoxRok = nullptr;
    QComboBox* m_comboBoxMiesiac = nullptr;
    QDateEdit* m_dataKosztu = nullptr;
    QDateEdit* m_dataPrzejazdu = nullptr;
    QTabWidget* m_pageControl = nullptr;
    QWidget* m_pageKoszty = nullptr;
};

} // namespace kilostan::reg
