#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::bind {
class BoundLineEdit;
}
namespace kilostan::reg {}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::ref {

// "TRASY ": the routes and their length, and the choice of a route for the trip being entered.
class TTrasy : public QDialog {
    Q_OBJECT
public:
    TTrasy(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);

    // The register shows the hand-over button when it asks for a route for its trip.
    void showHandOver(bool show);

private:
    void buildWindow();
    QHBoxLayout* buildButtons();
    void DodajClick();
    void ZapiszClick();
    void AnulujClick();
    void UsunClick();
    void ZamknijClick();
    void WprowadzClick();
    void DBGrid1DblClick();

    ui::Context& m_context;
    doc::RegisterData& m_data;
    bind::BoundLineEdit* m_trasa = nullptr;
    QPushButton* m_wprowadz = nullptr;
};

} // namespace kilostan::ref
