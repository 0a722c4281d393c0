/*
 * Lays a vehicle's expenses of a period out as a table with a title, a row per expense and their
 * total. The constructor ties the report to the expenses and builds the bands once; layOut fills
 * the labels from the vehicle and the request, opens the expenses and makes the pages. The
 * vehicle's details can be hidden for a printout, and since the report is reused, their visibility
 * is set on each call.
 */
#include "reports/TWydruk_Koszty.h"

#include "data/Fields.h"
#include "reports/ReportParts.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/ReportViews.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {

using report::Align;
using report::BandKind;

namespace {

// Seven edges for six columns. The vertical lines are drawn from this list in the heading box
// only; buildDetail places its fields between the same edges by its own numbers, so the two have
// to be changed together.
const QList<double> kCostColumns{-4, 27, 98, 229, 441, 514, 712};

} // namespace

TWydruk_Koszty::TWydruk_Koszty(db::Engine& engine)
    : m_costs(engine), m_vehicles(engine), m_report(QStringLiteral("Zestawienie_Wydatkow"),
                                                    QStringLiteral("ZESTAWIENIE WYDATKÓW(KOSZTÓW) FIRMY")) {
    useDataTable(m_costs, QStringLiteral("Koszty.db"));
    useDataTable(m_vehicles, QStringLiteral("Pojazdy.db"));
    // The report is handed the address of m_costs, which is declared outside this constructor as a
    // member and lives as long as the object.
    m_report.setTable(&m_costs);
    buildTitle();
    pageHeaderWithNumber(m_report, 10);
    buildColumnHeader();
    buildDetail();
    buildSummary();
    footerLine(m_report);
}

void TWydruk_Koszty::buildTitle() {
    report::Band& title = m_report.addBand(BandKind::Title, 172);
    ownerBlock(title, 10);
    pageNumberTopRight(title, 10);
    // Caption and value get a name each, because layOut has to reach both of them to hide the
    // pair.
    captionWithValue(title, kVehicleBlock, 40, QStringLiteral("Numer rejestracyjny pojazdu:"),
                     QStringLiteral("QRLabelNumerRejestracyjnyOpis"),
                     QStringLiteral("QRlabelNumerRejestracyjny"), serif(10));
    captionWithValue(title, kVehicleBlock, 60, QStringLiteral("Marka pojazdu:"),
                     QStringLiteral("QRLabelMarkaOpis"), QStringLiteral("QRLabelJakiSamochod"), serif(10));
    title.label({0, 100, 718, 24}, QStringLiteral("Zestawienie poniesionych wydatków"), serif(14, true),
                Align::Center);
    title.label({0, 126, 718, 17},
                QStringLiteral("w związku z używaniem pojazdu do celów działalnosci gospodarczej"), serif(10),
                Align::Center);
    // Left empty here and found by its name when the period is filled in.
    title.label({0, 150, 330, 17}, QString(), serif(10)).name = QStringLiteral("QRLabelZaMiesiac");
}

// The heading box, on every page.
void TWydruk_Koszty::buildColumnHeader() {
    report::Band& header = m_report.addBand(BandKind::ColumnHeader, 61);
    header.horizontalLine(-4, 0, 718);
    header.horizontalLine(-4, 59, 718);
    separators(header, kCostColumns, 0, 59);
    const auto heading = serif(8, true);
    columnHeading(header, -4, 27, 21, {QStringLiteral("LP")}, heading);
    columnHeading(header, 27, 98, 13, {QStringLiteral("DATA"), QStringLiteral("WYDATKU")}, heading);
    columnHeading(header, 98, 229, 21, {QStringLiteral("NR RACHUNKU")}, heading);
    columnHeading(header, 229, 441, 21, {QStringLiteral("RODZAJ WYDATKU")}, heading);
    columnHeading(header, 441, 514, 13, {QStringLiteral("WARTOŚĆ")}, heading);
    // The unit is larger than the heading above it and not bold, so it needs a call of its own, 15
    // units further down.
    columnHeading(header, 441, 514, 28, {QStringLiteral("[zł]")}, serif(10));
    columnHeading(header, 514, 712, 21, {QStringLiteral("UWAGI")}, heading);
}

// A long document number, kind or remark goes on over further lines of its row.
void TWydruk_Koszty::buildDetail() {
    // Rows are parted by horizontal lines alone. Each line lies at the top of its row, so the last
    // row is closed by the first line of the summary.
    report::Band& detail = m_report.addBand(BandKind::Detail, 20);
    detail.horizontalLine(-4, 0, 718);
    const auto font = serif(9);
    detail.runningNumber({-2, 3, 26, 14}, font, Align::Right).wordWrap = true;
    detail.data({27, 3, 71, 14}, field::Data, font, Align::Center);
    detail.data({101, 3, 126, 14}, field::Nr_Rachunku, font).wordWrap = true;
    detail.data({232, 3, 207, 14}, field::Rodzaj_Wyd, font).wordWrap = true;
    detail.data({441, 3, 70, 14}, field::Wartosc, font, Align::Right, QStringLiteral("0.00"));
    // The field begins 3 units right of its edge at 514 and ends at 710, 2 before the next, which
    // keeps the text off the column's borders.
    detail.data({517, 3, 193, 14}, field::Uwagi, font).wordWrap = true;
}

void TWydruk_Koszty::buildSummary() {
    report::Band& summary = m_report.addBand(BandKind::Summary, 40);
    summary.horizontalLine(-4, 0, 718);
    summary.label({300, 10, 130, 13}, QStringLiteral("RAZEM"), serif(8, true), Align::Right);
    // Starts further left than the value field of the rows, to fit the larger bold total, but ends
    // at the same place: 420 + 91 and 441 + 70 both give 511, so the decimals stay in line on the
    // right.
    summary.sum({420, 8, 91, 17}, field::Wartosc, serif(10, true), Align::Right, QStringLiteral("0.00"));
}

// The vehicle is opened first because the headings are read from it, and the expenses before the
// pages are made because the rows are read from them.
report::Pages TWydruk_Koszty::layOut(const PrintRequest& request, report::Progress& progress) {
    openVehicle(m_vehicles, request.vehicleNumber);
    fillOwnerAndPeriod(m_report, m_vehicles, request);
    setText(m_report, QStringLiteral("QRLabelJakiSamochod"), vehicleText(m_vehicles, field::Marka_Poj));
    // Covers both captions and both values, so hiding leaves no caption behind. It runs for either
    // choice, which brings the four labels back after a printout that hid them.
    setVisible(m_report,
               {QStringLiteral("QRLabelNumerRejestracyjnyOpis"), QStringLiteral("QRlabelNumerRejestracyjny"),
                QStringLiteral("QRLabelMarkaOpis"), QStringLiteral("QRLabelJakiSamochod")},
               !request.hideVehicleData);
    openPeriodRecords(m_costs, request.vehicleNumber, request.year, request.month);
    // Made before the vehicle is closed, with every label filled and the expenses open.
    report::Pages pages = namedPages(m_report, request, progress);
    m_vehicles.close();
    return pages;
}

} // namespace kilostan::reports
