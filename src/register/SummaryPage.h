#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace kilostan::reg {

class CostsPage;
class RegisterData;

// The ZESTAWIENIA page of the register: the year's summary of the active vehicle, month by month.
// Summary rules live in SummaryRules.
class SummaryPage : public QWidget {
    Q_OBJECT
public:
    // costs: the counted VAT and fuel consumption of the months; withConsumption: whether the
    // consumption column is filled.
    SummaryPage(RegisterData& data, CostsPage& costs, const QCheckBox& withConsumption, QWidget* parent);

    void NaglowkiZestawienia();
    void LiczZestawienie();
    // The summary, with the notice "Proszę czekać" over the grid while it is computed.
    void computeWithNotice(bool withWaitingNotice);
    void showWaitingNotice();
    void hideWaitingNotice();
    // The twelve month rows of the grid as shown, January first, fourteen texts each.
    QList<QStringList> monthRows() const;

signals:
    // "Drukuj zestawienie".
    void printAsked();

private:
    RegisterData& m_data;
    CostsPage& m_costs;
    const QCheckBox& m_withConsumption;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_proszeCzekac = nullptr;
    QPushButton* m_drukujZestawienie = nullptr;
};

} // namespace kilostan::reg
