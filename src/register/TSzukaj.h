#pragma once

#include "register/core/RecordSearch.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kilostan::doc {
class RegisterData;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::reg {

class FoundRecordsModel;

// "Szukaj": trips and costs of every vehicle and period found by a text or an amount, listed in a
// grid; the record chosen there is handed to whoever opens the register on it.
class TSzukaj : public QDialog {
    Q_OBJECT
public:
    TSzukaj(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);
    ~TSzukaj() override;

    QLineEdit& EditSzukaj() { return *m_text; }
    QTableView& GridWyniki() { return *m_grid; }
    const QList<FoundRecord>& results() const;

    // "Szukaj": the text typed looked for in the register's tables.
    void SzukajClick();
    // A double click or Return on a result, and "Pokaż w ewidencji": the result under the cursor.
    void PokazClick();

signals:
    void recordChosen(const kilostan::reg::FoundRecord& record);

private:
    ui::Context& m_context;
    QLineEdit* m_text = nullptr;
    QPushButton* m_szukaj = nullptr;
    QPushButton* m_pokaz = nullptr;
    QTableView* m_grid = nullptr;
    FoundRecordsModel* m_model = nullptr;
    QLabel* m_notice = nullptr;
    RecordSearch m_search;
};

} // namespace kilostan::reg
