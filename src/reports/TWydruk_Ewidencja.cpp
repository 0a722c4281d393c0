/*
 * Lays a vehicle's trips of a period out as a ruled table with a title, one row per trip and a
 * closing row of sums. The constructor points both tables at their data and builds the bands once;
 * layOut then fills the labels, opens the records and has the pages made from them. Labels are
 * found by name, so a name given while building has to match the one used when filling. The report
 * is reused between calls, so font size and visibility are set again each time.
 */
#include "reports/TWydruk_Ewidencja.h"

#include "data/Fields.h"
#include "reports/ReportParts.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/ReportViews.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {

using report::Align;
using report::BandKind;

namespace {

// The column separators of the heading box and the detail rows.
const QList<double> kTripColumns{-4, 23, 84, 287, 549, 602, 654, 714};
// Used both when the rows are built and when the enlarged font is switched off, so the rows return
// to exactly the size they were built with.
constexpr double kNormalSize = 7;
const QString kWholeKilometres = QStringLiteral("0");
constexpr double kEnlargedSize = 8;

} // namespace

// m_trips is declared before m_report and therefore outlives it, which matters because the report
// is handed its address.
TWydruk_Ewidencja::TWydruk_Ewidencja(db::Engine& engine)
    : m_trips(engine), m_vehicles(engine),
      m_report(QStringLiteral("Przebieg_Pojazdu_Ewidencja"), QStringLiteral("EWIDENCJA PRZEBIEGU POJAZDU")) {
    useDataTable(m_trips, QStringLiteral("Przejazdy.db"));
    useDataTable(m_vehicles, QStringLiteral("Pojazdy.db"));
    // The rows and sums take their fields from the trips; the vehicle's data reach the page as
    // label texts set in layOut.
    m_report.setTable(&m_trips);
    build();
}

// Called once, from the constructor, since the steps add their bands to the report.
void TWydruk_Ewidencja::build() {
    buildTitle();
    pageHeaderWithNumber(m_report, 10);
    buildColumnHeader();
    buildDetail();
    buildSummary();
    footerLine(m_report);
}

void TWydruk_Ewidencja::buildTitle() {
    report::Band& title = m_report.addBand(BandKind::Title, 170);
    ownerBlock(title, 10);
    pageNumberTopRight(title, 10);
    captionWithValue(title, kVehicleBlock, 40, QStringLiteral("Numer rejestracyjny pojazdu:"),
                     QStringLiteral("QRLabelNumerRejestracyjnyOpis"),
                     QStringLiteral("QRlabelNumerRejestracyjny"), serif(10));
    captionWithValue(title, kVehicleBlock, 60, QStringLiteral("Pojemność silnika:"),
                     QStringLiteral("QRLabelPojemnoscOpis"), QStringLiteral("QRlabelPojemnoscSilnika"),
                     serif(10));
    title.label({0, 108, 718, 22}, QStringLiteral("Ewidencja przebiegu pojazdu"), serif(12, true),
                Align::Center);
    // Starts without text; the name is what it is found by when the period is filled in.
    title.label({0, 142, 330, 17}, QString(), serif(10)).name = QStringLiteral("QRLabelZaMiesiac");
}

// The heading box, on every page.
void TWydruk_Ewidencja::buildColumnHeader() {
    // The rules at 0 and 59 are joined by separators of the same length, so the box closes at its
    // corners.
    report::Band& header = m_report.addBand(BandKind::ColumnHeader, 61);
    header.horizontalLine(-4, 0, 718);
    header.horizontalLine(-4, 59, 718);
    separators(header, kTripColumns, 0, 59);
    const auto heading = serif(8, true);
    // The two edges of a heading are neighbours in kTripColumns. Moving a separator means changing
    // the list, the heading here and the field in buildDetail: the route column runs from 84 to
    // 287, and its field from 87 to 285.
    columnHeading(header, -4, 23, 20, {QStringLiteral("LP")}, heading);
    columnHeading(header, 23, 84, 12, {QStringLiteral("DATA"), QStringLiteral("WYJAZDU")}, heading);
    columnHeading(header, 84, 287, 12, {QStringLiteral("OPIS TRASY WYJAZDU")}, heading);
    // A call takes one font, so this line, larger and not bold, needs its own call, 15 units below
    // the first.
    columnHeading(header, 84, 287, 27, {QStringLiteral("(skąd - dokąd)")}, serif(10));
    columnHeading(header, 287, 549, 12, {QStringLiteral("CEL WYJAZDU"), QStringLiteral("OPIS")}, heading);
    columnHeading(header, 549, 602, 12, {QStringLiteral("ILOŚĆ"), QStringLiteral("[km]")}, heading);
    columnHeading(header, 602, 654, 12, {QStringLiteral("STAWKA"), QStringLiteral("za 1 km")}, heading);
    columnHeading(header, 654, 714, 12, {QStringLiteral("WART."), QStringLiteral("[zł]")}, heading);
}

// A long route or purpose goes on over further lines of its row; the purpose's description stays
// below the purpose.
void TWydruk_Ewidencja::buildDetail() {
    // A row draws just its upper line. The next row's line closes it, and the last row is closed
    // by the line at the top of the summary.
    report::Band& detail = m_report.addBand(BandKind::Detail, 24);
    detail.horizontalLine(-4, 0, 718);
    separators(detail, kTripColumns, 0, 24);
    const auto font = serif(kNormalSize);
    detail.runningNumber({-3, 4, 25, 12}, font, Align::Right).wordWrap = true;
    detail.data({25, 4, 58, 12}, field::Data, font, Align::Center);
    detail.data({87, 4, 198, 12}, field::Trasa, font).wordWrap = true;
    // Purpose and description share one column: the boxes cover 1 to 12 and 12 to 23 of the row's
    // 24 units.
    detail.data({290, 1, 257, 11}, field::Cel_Wyj, font).wordWrap = true;
    detail.data({290, 12, 257, 11}, field::Pom1, font).wordWrap = true;
    detail.data({549, 4, 51, 12}, field::Kilometry, font, Align::Right, kWholeKilometres);
    // Four decimals, because a rate such as 0.1234 would read 0.12 in the format of the values.
    detail.data({602, 4, 50, 12}, field::Stawka, font, Align::Right, QStringLiteral("0.0000"));
    detail.data({654, 4, 58, 12}, field::Wartosc, font, Align::Right, QStringLiteral("0.00"));
}

// The totals of the kilometres and the values. A rate is no total: the row leaves its column empty.
void TWydruk_Ewidencja::buildSummary() {
    report::Band& summary = m_report.addBand(BandKind::Summary, 27);
    summary.horizontalLine(-4, 0, 718);
    summary.horizontalLine(-4, 26, 718);
    const auto font = serif(8, true);
    summary.label({290, 7, 257, 13}, QStringLiteral("Razem"), font);
    // The same left edge and width as the kilometres field of the rows, so the right-aligned total
    // stands under its numbers; the sum of the values does likewise.
    summary.sum({549, 7, 51, 13}, field::Kilometry, font, Align::Right, kWholeKilometres);
    summary.sum({654, 7, 58, 13}, field::Wartosc, font, Align::Right, QStringLiteral("0.00"));
}

// Changes the elements of the detail band in place, the running number included; headings and
// totals keep their size. It relies on the detail band the constructor has built.
void TWydruk_Ewidencja::setEnlargedFont(bool enlarged) {
    for (report::Element& element : m_report.band(BandKind::Detail)->elements())
        element.font.pointSize = enlarged ? kEnlargedSize : kNormalSize;
}

report::Pages TWydruk_Ewidencja::layOut(const PrintRequest& request, report::Progress& progress) {
    // Set on each call, in both directions: a normal printout after an enlarged one goes back from
    // 8 to 7 pt.
    setEnlargedFont(request.enlargedFont);
    // The vehicle has to be open before the headings and the engine capacity are read from it.
    openVehicle(m_vehicles, request.vehicleNumber);
    fillOwnerAndPeriod(m_report, m_vehicles, request);
    const QString capacity = vehicleText(m_vehicles, field::Pojemnosc);
    // The unit is added only to a capacity that is there: "1598" becomes "1598 cm3", while an
    // empty one leaves the label empty instead of a lone unit.
    setText(m_report, QStringLiteral("QRlabelPojemnoscSilnika"),
            capacity.isEmpty() ? QString() : capacity + QStringLiteral(" cm3"));
    // Caption and value are switched together, so no caption is left without its value. The
    // capacity labels are not in the list and stay as they are.
    setVisible(m_report,
               {QStringLiteral("QRLabelNumerRejestracyjnyOpis"), QStringLiteral("QRlabelNumerRejestracyjny")},
               !request.hideVehicleData);
    openPeriodRecords(m_trips, request.vehicleNumber, request.year, request.month);
    // The pages are made while both tables are open, since the rows are read from m_trips; closing
    // comes after.
    report::Pages pages = namedPages(m_report, request, progress);
    m_trips.close();
    m_vehicles.close();
    return pages;
}

} // namespace kilostan::reports
