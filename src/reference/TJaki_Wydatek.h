#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::bind {
class BoundLineEdit;
class DataSource;
} // namespace kilostan::bind
namespace kilostan::reg {}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::ref {

// "KOSZTY  (WYDATKI FIRMY)": the expense kinds with their date, fuel flag and VAT rate, and the
// choice of a kind for the cost being entered. It serves the events of the register's view of
// Wydatki.db.
class TJaki_Wydatek : public QDialog {
    Q_OBJECT
public:
    // kosztyRozszerzone runs the start-up table check and tells whether Koszty.db has its added
    // columns (VatProcent among them).
    TJaki_Wydatek(ui::Context& context, doc::RegisterData& data, std::function<bool()> kosztyRozszerzone,
                  QWidget* parent = nullptr);
    ~TJaki_Wydatek() override;

    // The register shows the hand-over button when it asks for an expense kind for its cost.
    void showHandOver(bool show);
    // Makes the VAT rate selector and its label visible.
    void showVatSelector();

private:
    void buildWindow();
    QFormLayout* buildFields(bind::DataSource& source);
    QHBoxLayout* buildButtons();
    void installTableEvents();
    void showSelectedKind();
    void WprowadzClick();
    void DBGrid1DblClick();
    void DBGrid1CellClick();
    void DBGrid1KeyDown();
    void DBGrid1KeyUp();
    void PomocClick();
    void ZamknijClick();

    ui::Context& m_context;
    doc::RegisterData& m_data;
    std::function<bool()> m_kosztyRozszerzone;
    bind::BoundLineEdit* m_wydatek = nullptr;
    QDateEdit* m_dataWyd = nullptr;
    QLabel* m_vatLabel = nullptr;
    QComboBox* m_vat = nullptr;
    QPushButton* m_wprowadz = nullptr;
};

} // namespace kilostan::ref
