/*
 * Prints the result of the VAT register check from a list of texts, with no table behind the
 * report. The report is built afresh for each call: a title band with the vehicle and period, one
 * summary band for each line, then the footer.
 */
#include "reports/VatCheckPrintout.h"

#include "platform/report/Report.h"
#include "reports/ReportParts.h"
#include "reports/core/PrintRequest.h"

namespace kilostan::reports {

using report::Align;
using report::BandKind;

report::Pages vatCheckPages(const PrintRequest& request, const QString& vehicle, const QStringList& lines) {
    report::Report report(QStringLiteral("Sprawdzenie_Ewidencji_VAT"),
                          QStringLiteral("SPRAWDZENIE EWIDENCJI VAT"));
    report::Band& title = report.addBand(BandKind::Title, 90);
    pageNumberTopRight(title, 9);
    title.label({0, 20, 718, 20}, QStringLiteral("Sprawdzenie ewidencji przebiegu pojazdu dla celów VAT"),
                sans(12, true), Align::Center);
    title.label({0, 46, 718, 16}, vehicle, sans(10), Align::Center);
    title.label({0, 64, 718, 16}, periodLine(request), sans(10), Align::Center);
    // A band for each line lets a long list break between lines. Numbers start at 1 and end at 30,
    // and the text runs from 36 to 718, the width of the title. An empty list leaves only the
    // title and the footer.
    for (int i = 0; i < lines.size(); ++i) {
        report::Band& line = report.addBand(BandKind::Summary, 20);
        line.label({0, 2, 30, 16}, QStringLiteral("%1.").arg(i + 1), sans(10), Align::Right);
        line.label({36, 2, 682, 16}, lines[i], sans(10)).wordWrap = true;
    }
    footerLine(report);
    return namedPages(report, request);
}

} // namespace kilostan::reports
