#pragma once

#include "platform/export/Sheet.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kilostan::doc {
class RegisterData;
struct RegisterPeriod;
} // namespace kilostan::doc
namespace kilostan::ui {
struct Context;
class ExportButton;
} // namespace kilostan::ui

namespace kilostan::reg {

struct SummaryInput;

// The ZESTAWIENIA page of the register: the year's summary of the active vehicle, month by month.
// Summary rules live in SummaryRules.
class SummaryPage : public QWidget {
    Q_OBJECT
public:
    // withConsumption: whether the consumption column is filled. The months' counted VAT is the
    // one the cost page last kept in the document: a page made after the cost page reads it after
    // the cost page has answered the document's announcements.
    SummaryPage(ui::Context& context, doc::RegisterData& data, const QCheckBox& withConsumption,
                QWidget* parent);

    void NaglowkiZestawienia();
    void LiczZestawienie();
    // The summary, with the notice "Proszę czekać" over the grid while it is computed.
    void computeWithNotice(bool withWaitingNotice);
    // The twelve month rows of the grid as shown, January first, fourteen texts each.
    QList<QStringList> monthRows() const;
    // The summary's figures as numbers, computed from what the grid shows them from.
    exporting::Sheet exportSheet(const QString& fileName) const;
    ui::ExportButton& EksportZestawienia() { return *m_eksport; }
    // The line under the grid with the year's costs under the law in force; hidden where that law
    // is the register's rule (before 2019) or the vehicle has no tax status.
    const QLabel& LabelKosztyWgPrawa() const { return *m_kosztyWgPrawa; }

signals:
    // "Drukuj zestawienie".
    void printAsked();

private:
    void showWaitingNotice();
    void hideWaitingNotice();
    // Another vehicle, or another year while the page shows: the summary is worked out again.
    void followVehicle(bool withWaitingNotice);
    void followPeriod(const doc::RegisterPeriod& before);
    // The page was chosen: the headings and the year's summary under the notice "Proszę czekać"
    // (only the notice while the tables are closed).
    void showAsPage();
    void showCostsUnderLaw(const SummaryInput& input);

    ui::Context& m_context;
    doc::RegisterData& m_data;
    const QCheckBox& m_withConsumption;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_proszeCzekac = nullptr;
    QPushButton* m_drukujZestawienie = nullptr;
    ui::ExportButton* m_eksport = nullptr;
    QLabel* m_kosztyWgPrawa = nullptr;
};

} // namespace kilostan::reg
