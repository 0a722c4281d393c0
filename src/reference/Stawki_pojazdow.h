#pragma once

#include <QDialog>

namespace kilostan::bind {
class BoundLineEdit;
}
namespace kilostan::reg {
class RegisterData;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::ref {

// "STAWKI POJAZDÓW": the per-kilometre rates and the kilometre limit, kept in the one record
// of Stawki.db that the register and the lump-sum window read.
class TStawki_poj : public QDialog {
    Q_OBJECT
public:
    TStawki_poj(ui::Context& context, reg::RegisterData& data, QWidget* parent = nullptr);

    // The lump-sum window takes its proposals from what these boxes show.
    bind::BoundLineEdit& DBStawka_do_900() { return *m_stawkaDo900; }
    bind::BoundLineEdit& DBStawka_po_900() { return *m_stawkaPo900; }
    bind::BoundLineEdit& DBEditLimitKm() { return *m_limitKm; }

private:
    void buildWindow();
    void ZapiszClick();
    void AnulujClick();
    void ZamknijClick();

    ui::Context& m_context;
    reg::RegisterData& m_data;
    bind::BoundLineEdit* m_stawkaDo900 = nullptr;
    bind::BoundLineEdit* m_stawkaPo900 = nullptr;
    bind::BoundLineEdit* m_limitKm = nullptr;
};

} // namespace kilostan::ref
