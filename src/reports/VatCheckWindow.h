#pragma once

#include "reports/core/PrintRequest.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;

namespace kilostan::report {
class ReportOutput;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::reports {

// "SPRAWDZENIE EWIDENCJI VAT": what the check of the VAT mileage register found for a vehicle and
// period, read-only, with "Drukuj" to print the list as the other printouts print and "Zamknij".
class VatCheckWindow : public QDialog {
    Q_OBJECT
public:
    VatCheckWindow(ui::Context& context, report::ReportOutput& output, QWidget* parent = nullptr);

    // Fills the window with the check's lines for the vehicle (its description) and the request's
    // period; direct: "Drukuj" goes straight to the printer instead of the preview. The caller then
    // shows it modally.
    void showLines(const PrintRequest& request, const QString& vehicle, const QStringList& lines,
                   bool direct);

    void DrukujClick();
    void ZamknijClick();

private:
    ui::Context& m_context;
    report::ReportOutput& m_output;
    PrintRequest m_request;
    QString m_vehicle;
    QStringList m_lines;
    bool m_direct = false;
    QLabel* m_heading = nullptr;
    QListWidget* m_list = nullptr;
};

} // namespace kilostan::reports
