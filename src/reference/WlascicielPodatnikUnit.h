#pragma once

#include <QDialog>

namespace kilostan::data {
class TParametry1;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::ref {

// "WŁAŚCICIEL": the business owner and taxpayer in Wlasciciel.DB, whose first record heads the
// printouts and fills the vehicles' owner. Works on the table-creation window's view of
// Wlasciciel.DB, which the caller opens before showing the window; leaving the window closes it.
class TWlascicielPodatnik : public QDialog {
    Q_OBJECT
public:
    TWlascicielPodatnik(ui::Context& context, data::TParametry1& parametry, QWidget* parent = nullptr);

    void reject() override;

private:
    void buildWindow();
    void ZamknijClick();

    ui::Context& m_context;
    data::TParametry1& m_parametry;
};

} // namespace kilostan::ref
