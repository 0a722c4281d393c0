#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kilostan::ui {
struct Context;
}
namespace kilostan::reg {
class TEwidencja_przejazdow;
}

namespace kilostan::shell {

// Chooses the very first period of a new data folder.
class TWybor_okresu : public QDialog {
    Q_OBJECT
public:
    TWybor_okresu(ui::Context& context, reg::TEwidencja_przejazdow& ewidencja, QWidget* parent = nullptr);

    // Presets the year to the current one and the month to the current month's name.
    void prepare();
    void Rok_ewidencjiChange();
    void Wprowadz_okresClick();

private:
    ui::Context& m_context;
    reg::TEwidencja_przejazdow& m_ewidencja;
    QLabel* m_labelMiesiac;
    QComboBox* m_miesiace;
    QLabel* m_labelRok;
    QLineEdit* m_rok;
    QPushButton* m_wprowadz;
};

} // namespace kilostan::shell
