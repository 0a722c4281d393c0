#pragma once

#include <QDialog>
#include <functional>

class QLabel;

namespace kilostan::bind {
class BoundMemo;
}
namespace kilostan::db {
class Table;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::deadlines {

// "INFORMACJE I NOTATKI": the free-text notes of the current deadline record. Typing puts the
// record into edit state; the deadlines window's "&Zapisz" stores the note and "&Anuluj" drops it.
class TInformacjeNotatki : public QDialog {
    Q_OBJECT
public:
    // terminy: the deadlines window's view of Terminy.db; vehicles: the register's vehicle view.
    TInformacjeNotatki(ui::Context& context, db::Table& terminy, db::Table& vehicles,
                       QWidget* parent = nullptr);

    // "&Drukuj": the notes printout of the text as typed; the window closes after it.
    std::function<void(const QString& notes)> drukuj;

    // Shows the window modally under the tax-year caption ("Rok podatkowy 2024").
    void pokaz(const QString& rokPodatkowy);

    void DrukujClick();
    void ZamknijClick();

private:
    ui::Context& m_context;
    bind::BoundMemo* m_memo = nullptr;
    QLabel* m_rokPodatkowy = nullptr;
};

} // namespace kilostan::deadlines
