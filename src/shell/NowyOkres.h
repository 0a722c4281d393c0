#pragma once

#include "shell/core/Periods.h"

#include <QDialog>

class QLabel;

namespace kilostan::ui {
struct Context;
}
namespace kilostan::reg {
class RegisterData;
}

namespace kilostan::shell {

// Opens the period after the latest one.
class TNowy_Okres : public QDialog {
    Q_OBJECT
public:
    TNowy_Okres(ui::Context& context, reg::RegisterData& data, QWidget* parent = nullptr);

    // Works out the next period from the latest one, shows it and the window.
    void PrzygotujNowyOkres();
    void WprowadzClick();

signals:
    // The period has been stored; newYear: its year had no period before.
    void periodOpened(int year, int month, bool newYear);

private:
    ui::Context& m_context;
    reg::RegisterData& m_data;
    QLabel* m_label;
    // The period that "Wprowadź" is about to open.
    Period m_next;
};

} // namespace kilostan::shell
