#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kilostan::doc {
class RegisterData;
} // namespace kilostan::doc
namespace kilostan::ui {
struct Context;
}
namespace kilostan::reg {}

namespace kilostan::shell {

// Chooses the very first period of a new data folder.
class TWybor_okresu : public QDialog {
    Q_OBJECT
public:
    TWybor_okresu(ui::Context& context, doc::RegisterData& data, QWidget* parent = nullptr);

    // Presets the year to the current one and the month to the current month's name.
    void prepare();
    void Rok_ewidencjiChange();
    void Wprowadz_okresClick();

signals:
    // The first period has been stored, named as the month selector showed it.
    void firstPeriodChosen(const QString& monthText, int year, const QDate& date);

private:
    ui::Context& m_context;
    doc::RegisterData& m_data;
    QLabel* m_labelMiesiac;
    QComboBox* m_miesiace;
    QLabel* m_labelRok;
    QLineEdit* m_rok;
    QPushButton* m_wprowadz;
};

} // namespace kilostan::shell
