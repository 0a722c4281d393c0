#pragma once

#include "platform/export/Sheet.h"
#include "platform/report/Pages.h"
#include "reports/TWydruk_Ewidencja.h"
#include "reports/TWydruk_EwidencjaPrzebieguDlaVat.h"
#include "reports/TWydruk_Koszty.h"
#include "reports/TWydruk_Rachunkow.h"
#include "reports/core/VatFigures.h"

#include <QStringList>
#include <optional>

namespace kilostan::report {
class ReportOutput;
}
namespace kilostan::ui {
struct Context;
}

namespace kilostan::reports {

struct PrintRequest;

// The printouts of a vehicle's period and the options they are printed with: the print selection
// window and the register's "Drukuj" buttons print through this one object, so the options chosen
// in the window hold for both.
class Printouts {
public:
    // The reports, numbered as the print selection window lists them.
    enum Zestawienie { Ewidencja = 0, Koszty = 1, Rachunki = 2, EwidencjaVat = 3 };

    Printouts(ui::Context& context, report::ReportOutput& output);

    // "Wydruk bez przeglądu": straight to the printer instead of the preview.
    bool withoutPreview() const { return m_withoutPreview; }
    void setWithoutPreview(bool on) { m_withoutPreview = on; }
    // "Zwiększ czcionkę wydruku danych" and "Schowaj dane pojazdu".
    void setEnlargedFont(bool on);
    void setHideVehicleData(bool on) { m_hideVehicleData = on; }

    // What a printout of the vehicle and period prints, with the options.
    PrintRequest request(int vehicleNumber, int year, int month) const;
    // The report previewed, or printed when without preview; saved as a PDF file instead. A long
    // one shows its progress and can be cancelled, leaving nothing printed or written.
    void print(Zestawienie report, const PrintRequest& request);
    void savePdf(Zestawienie report, const PrintRequest& request);
    // The sheet of the report for the request: what the report prints, for a spreadsheet; saved to
    // a file of the chosen format.
    exporting::Sheet sheet(Zestawienie report, const PrintRequest& request);
    void exportRecords(Zestawienie report, const PrintRequest& request, exporting::FileFormat format);
    // What the check of the VAT register finds; empty when it is clean.
    QStringList vatFindings(const PrintRequest& request);

    report::ReportOutput& output() { return m_output; }
    TWydruk_Ewidencja& Wydruk_Ewidencja() { return m_ewidencja; }
    TWydruk_Koszty& Wydruk_Koszty() { return m_koszty; }
    TWydruk_Rachunkow& Wydruk_Rachunkow() { return m_rachunki; }
    TWydruk_EwidencjaPrzebieguDlaVat& Wydruk_EwidencjaVat() { return m_vat; }

private:
    // The report laid out for the request; none, with the reason said, when it is not printed, and
    // none when the user cancelled the laying out.
    std::optional<report::Pages> pages(Zestawienie report, const PrintRequest& request,
                                       report::Progress& progress);
    std::optional<report::Pages> vatPages(const PrintRequest& request, report::Progress& progress);
    report::Report& reportOf(Zestawienie report);

    ui::Context& m_context;
    report::ReportOutput& m_output;
    TWydruk_Ewidencja m_ewidencja;
    TWydruk_Koszty m_koszty;
    TWydruk_Rachunkow m_rachunki;
    TWydruk_EwidencjaPrzebieguDlaVat m_vat;
    bool m_withoutPreview = false;
    bool m_enlargedFont = false;
    bool m_hideVehicleData = false;
};

} // namespace kilostan::reports
