#pragma once

#include <QDate>
#include <QDialog>
#include <optional>

class QLabel;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::bind {
class BoundLineEdit;
}
namespace kilostan::reg {}
namespace kilostan::ui {
struct Context;
class DateQuestion;
} // namespace kilostan::ui

namespace kilostan::ref {

// "STAWKI POJAZDÓW": the per-kilometre rates and the kilometre limit, kept in the one record
// of Stawki.db that the register and the lump-sum window read. "Stawki ustawowe" fills that record
// with the regulation's rates for a chosen day, to be stored by "Zapisz" or dropped by "Anuluj".
class TStawki_poj : public QDialog {
    Q_OBJECT
public:
    TStawki_poj(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);

    // The lump-sum window takes its proposals from what these boxes show.
    bind::BoundLineEdit& DBStawka_do_900() { return *m_stawkaDo900; }
    bind::BoundLineEdit& DBStawka_po_900() { return *m_stawkaPo900; }
    bind::BoundLineEdit& DBEditLimitKm() { return *m_limitKm; }
    // The window asking for the day whose statutory rates are proposed.
    ui::DateQuestion& statutoryRatesDay() { return *m_statutoryRatesDay; }

private:
    void buildWindow();
    void ZapiszClick();
    void AnulujClick();
    void ZamknijClick();
    void askStatutoryRatesDay();
    // The rates in force on the day, into the pending record, with their validity and regulation.
    void showProposal(const QString& text);
    void proposeStatutoryRates(const QDate& day);

    ui::Context& m_context;
    doc::RegisterData& m_data;
    bind::BoundLineEdit* m_stawkaDo900 = nullptr;
    bind::BoundLineEdit* m_stawkaPo900 = nullptr;
    bind::BoundLineEdit* m_limitKm = nullptr;
    QLabel* m_labelStawkiUstawowe = nullptr;
    ui::DateQuestion* m_statutoryRatesDay = nullptr;
    // The day the proposed statutory rates are valid for, while the proposal is pending: the
    // record keeps it as its date when it is stored.
    std::optional<QDate> m_proposedValidity;
};

} // namespace kilostan::ref
