#pragma once

#include "shell/Periods.h"

#include <QDialog>

class QLabel;

namespace kilostan::ui {
struct Context;
}
namespace kilostan::reg {
class TEwidencja_przejazdow;
}

namespace kilostan::shell {

// Opens the period after the latest one.
class TNowy_Okres : public QDialog {
    Q_OBJECT
public:
    TNowy_Okres(ui::Context& context, reg::TEwidencja_przejazdow& ewidencja, QWidget* parent = nullptr);

    // Works out the next period from the latest one, shows it and the window.
    void PrzygotujNowyOkres();
    void WprowadzClick();

private:
    ui::Context& m_context;
    reg::TEwidencja_przejazdow& m_ewidencja;
    QLabel* m_label;
    // The period that "Wprowadź" is about to open.
    Period m_next;
};

} // namespace kilostan::shell
