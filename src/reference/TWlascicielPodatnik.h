#pragma once

#include <QDialog>

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::reg {}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::ref {

// "WŁAŚCICIEL": the business owner and taxpayer in Wlasciciel.DB, whose first record heads the
// printouts and fills the vehicles' owner. Works on the register data's view of
// Wlasciciel.DB, which the caller opens before showing the window; leaving the window closes it.
// A NIP that cannot be right is pointed out when the record is stored, and stored all the same:
// the owner may be copying it from a document.
class TWlascicielPodatnik : public QDialog {
    Q_OBJECT
public:
    TWlascicielPodatnik(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);
    ~TWlascicielPodatnik() override;

    void reject() override;

private:
    void buildWindow();
    void ZamknijClick();
    void warnOfWrongNip();

    ui::Context& m_context;
    doc::RegisterData& m_data;
};

} // namespace kilostan::ref
