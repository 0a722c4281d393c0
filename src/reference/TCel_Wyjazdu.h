#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::bind {
class BoundLineEdit;
class DBGrid;
} // namespace kilostan::bind
namespace kilostan::reg {}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::ref {

// "CEL WYJAZDU": the trip purposes with their descriptions, and the choice of a purpose for the
// trip being entered. It serves the events of the register's view of Cel_Wyj.db.
class TCel_Wyjazdu : public QDialog {
    Q_OBJECT
public:
    TCel_Wyjazdu(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);
    ~TCel_Wyjazdu() override;

    // The register shows the hand-over button when it asks for a purpose for its trip.
    void showHandOver(bool show);
    // The grid takes typing exactly while "Zapis bezpośrednio w tabeli" is ticked; applied again
    // each time the window is opened.
    void applyGridMode();

private:
    void buildWindow();
    void installTableEvents();
    void WprowadzClick();
    void DBGrid1DblClick();
    void ZamknijClick();
    void CheckBoxZapisBezposrednioTabelaClick();

    ui::Context& m_context;
    doc::RegisterData& m_data;
    bind::DBGrid* m_grid = nullptr;
    bind::BoundLineEdit* m_celWyjazdu = nullptr;
    QCheckBox* m_zapisWTabeli = nullptr;
    QPushButton* m_wprowadz = nullptr;
};

} // namespace kilostan::ref
