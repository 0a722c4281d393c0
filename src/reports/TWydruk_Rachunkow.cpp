/*
 * Lays out the statement of a vehicle's bills with the amounts that may be booked as costs. The
 * constructor builds the bands once and names the elements whose text depends on the request. Each
 * layOut then fills those elements by name, opens the listed period's bills in m_costs, which the
 * report takes its detail rows from, and closes both member views once the pages exist. The
 * amounts come from figures, which reads the whole year through tables of its own, so the bills
 * listed and the amounts under them rest on separate views.
 */
#include "reports/TWydruk_Rachunkow.h"

#include "data/Fields.h"
#include "platform/text/NumberText.h"
#include "reports/ReportParts.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/ReportViews.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {

using report::Align;
using report::BandKind;

namespace {

// The edges of the seven columns, from left to right. Only the separators read this list: the
// headings and the detail elements repeat the positions as literals, so moving an edge means
// changing all three places.
const QList<double> kBillColumns{-4, 27, 98, 196, 500, 575, 656, 713};
constexpr double kRowStep = 27;

// The labels of the seven rows under the statement, in the order of statementCaptions; the first
// amount is the sum of the bills listed, the others those of statementAmounts.
const char* const kCaptionNames[] = {"QRLabelRazemZaMiesiac_String",   "QRLabelRazem2_string",
                                     "QRLabelRazem_z_aktualnym",       "QRLabelKwotaEwidencji_String",
                                     "QRLabelLimitWyd_String",         "QRLabelWydatkiZaliczone_String",
                                     "QRLabelKwotaZaliczonaWyd_String"};
const char* const kAmountNames[] = {"QRFaktyczneWydatki_za_poprzenie_mc",
                                    "QRRazem_z_aktualnym_mc",
                                    "QRKwotaEwidencjiZaRok",
                                    "QRLimitWyd_od_pocz_Roku",
                                    "QRWdatki_zal_w_koszty_za_poprz_mc",
                                    "QRKwotaZaliczona_w_Koszty"};
// buildLawSummary gives these names to its elements and fillAmounts addresses them by the same
// names, so the two must stay in step.
const QString kLawCaptionName = QStringLiteral("QRLabelKosztyWgPrawa_String");
const QString kLawAmountName = QStringLiteral("QRKosztyWgPrawa");

} // namespace

// The order of the build calls is the order in which the bands are added, so the law's summary has
// to come after the register's. The report is handed the address of m_costs, which is declared
// before m_report and therefore outlives it on destruction.
TWydruk_Rachunkow::TWydruk_Rachunkow(db::Engine& engine)
    : m_engine(engine), m_costs(engine), m_vehicles(engine),
      m_report(QStringLiteral("Zestawienie_Rachunkow"),
               QStringLiteral("ZESTAWIENIE RACHUNKÓW - KOSZTY ZALICZONE")) {
    useDataTable(m_costs, QStringLiteral("Koszty.db"));
    useDataTable(m_vehicles, QStringLiteral("Pojazdy.db"));
    m_report.setTable(&m_costs);
    buildTitle();
    pageHeaderWithNumber(m_report, 9);
    buildColumnHeader();
    buildDetail();
    buildSummary();
    buildLawSummary();
    footerLine(m_report);
}

void TWydruk_Rachunkow::buildTitle() {
    report::Band& title = m_report.addBand(BandKind::Title, 186);
    ownerBlock(title, 9);
    pageNumberTopRight(title, 9);
    captionWithValue(title, kVehicleBlock, 40, QStringLiteral("Numer rejestracyjny pojazdu:"),
                     QStringLiteral("QRLabelNumerRejestracyjnyOpis"),
                     QStringLiteral("QRlabelNumerRejestracyjny"), serif(9));
    captionWithValue(title, kVehicleBlock, 60, QStringLiteral("Marka pojazdu:"),
                     QStringLiteral("QRLabelMarkaOpis"), QStringLiteral("QRlabelMarkaPojazdu"), serif(9));
    title.label({0, 100, 718, 24}, QStringLiteral("Zestawienie rachunków"), serif(14, true), Align::Center);
    title.label({0, 126, 718, 15}, QStringLiteral("z tytułu poniesionych wydatków w związku z używaniem"),
                serif(9), Align::Center);
    title.label({0, 141, 718, 15}, QStringLiteral("własnego pojazdu do celów działalności gospodarczej"),
                serif(9), Align::Center);
    // Created empty and named, because the period is not known until a request is laid out.
    title.label({0, 164, 330, 15}, QString(), serif(9)).name = QStringLiteral("QRLabelZaMiesiac");
}

// The three-line heading box, on every page.
void TWydruk_Rachunkow::buildColumnHeader() {
    report::Band& header = m_report.addBand(BandKind::ColumnHeader, 65);
    header.horizontalLine(-4, 0, 717);
    header.horizontalLine(-4, 63, 717);
    separators(header, kBillColumns, 0, 63);
    const auto heading = serif(9, true);
    columnHeading(header, -4, 27, 24, {QStringLiteral("LP")}, heading);
    columnHeading(header, 27, 98, 16, {QStringLiteral("DATA"), QStringLiteral("WYDATKU")}, heading);
    // "NR RACHUNKU" in 10 pt bold is wider than its column: it breaks between the words.
    header.label({98, 14, 98, 34}, QStringLiteral("NR RACHUNKU"), serif(10, true), Align::Center).wordWrap =
        true;
    columnHeading(header, 196, 500, 24, {QStringLiteral("RODZAJ WYDATKU")}, heading);
    columnHeading(header, 500, 575, 8,
                  {QStringLiteral("WARTOŚĆ"), QStringLiteral("WYDATKU"), QStringLiteral("[zł]")}, heading);
    columnHeading(header, 575, 656, 8,
                  {QStringLiteral("KOSZTY"), QStringLiteral("ZALICZONE"), QStringLiteral("[zł]")}, heading);
    columnHeading(header, 656, 713, 8,
                  {QStringLiteral("UWAGI"), QStringLiteral("(stan licz.)"), QStringLiteral("[km]")}, heading);
}

// A long document number, kind or remark goes on over further lines of its row.
void TWydruk_Rachunkow::buildDetail() {
    // The elements are tied to fields of m_costs, and their positions follow the edges in
    // kBillColumns with a small inset: the kind of expense starts at 199 in the column that runs
    // from 196 to 500.
    report::Band& detail = m_report.addBand(BandKind::Detail, 22);
    detail.horizontalLine(-4, 0, 717);
    const auto font = serif(10);
    detail.runningNumber({-2, 3, 26, 16}, font, Align::Right).wordWrap = true;
    detail.data({27, 3, 71, 16}, field::Data, font, Align::Center);
    detail.data({100, 3, 95, 16}, field::Nr_Rachunku, font).wordWrap = true;
    detail.data({199, 3, 299, 16}, field::Rodzaj_Wyd, font).wordWrap = true;
    detail.data({500, 3, 73, 16}, field::Wartosc, font, Align::Right, QStringLiteral("0.00"));
    detail.data({659, 3, 54, 16}, field::Uwagi, font).wordWrap = true;
}

// The first row's amount is a sum element that the report works out from the bills it lists. The
// six below it are plain labels, filled later by fillAmounts, because they depend on the whole
// year and not on the listed rows.
void TWydruk_Rachunkow::buildSummary() {
    report::Band& summary = m_report.addBand(BandKind::Summary, 200);
    summary.horizontalLine(-4, 0, 717);
    const auto font = serif(10);
    summary.label({0, 8, 495, 17}, QString(), font).name = QString::fromLatin1(kCaptionNames[0]);
    summary.sum({500, 8, 73, 17}, field::Wartosc, font, Align::Right, QStringLiteral("0.00"));
    double y = 8 + kRowStep;
    // The tops run 35, 62, 89, 116, 143 and 170, so the last row ends at 187, within the band's
    // height of 200. A further row would need a taller band.
    for (int row = 0; row < 6; ++row) {
        const bool last = row == 5;
        report::TextFont rowFont = font;
        rowFont.bold = rowFont.italic = last;
        // The last amount stands a column further right: its caption may reach that far.
        const double x = last ? 575 : 500;
        // row + 1 skips the caption of the sum: row 0 pairs kCaptionNames[1] with kAmountNames[0].
        summary.label({0, y, x - 5, 17}, QString(), rowFont).name =
            QString::fromLatin1(kCaptionNames[row + 1]);
        summary.label({x, y, last ? 79.0 : 73.0, 17}, QString(), rowFont, Align::Right).name =
            QString::fromLatin1(kAmountNames[row]);
        y += kRowStep;
    }
}

// Under the register's amounts, in a band of its own that is left out where the law in force is the
// register's rule: the costs as that law lets them be booked, in the column of the amount to book.
void TWydruk_Rachunkow::buildLawSummary() {
    report::Band& law = m_report.addBand(BandKind::Summary, kRowStep);
    report::TextFont font = serif(10, true);
    font.italic = true;
    report::Element& caption = law.label({0, 0, 570, 17}, QString(), font);
    caption.name = kLawCaptionName;
    caption.wordWrap = true;
    law.label({575, 0, 79, 17}, QString(), font, Align::Right).name = kLawAmountName;
    // Kept so that fillAmounts can switch the band on or off for each request without building the
    // report again.
    m_lawSummary = &law;
}

// Uses local tables, so it neither needs nor disturbs the views that layOut opens, and it can be
// called on its own. For month 0 the six accepted amounts are all 0, while the costs under the law
// are still worked out from the year's totals.
StatementFigures TWydruk_Rachunkow::figures(const PrintRequest& request) {
    // The whole year's records of the vehicle, whatever month the statement lists.
    db::Table costs(m_engine);
    db::Table trips(m_engine);
    db::Table vehicles(m_engine);
    useDataTable(costs, QStringLiteral("Koszty.db"));
    useDataTable(trips, QStringLiteral("Przejazdy.db"));
    useDataTable(vehicles, QStringLiteral("Pojazdy.db"));
    // The final 0 asks for the whole year. Opening only the request's month would leave the months
    // before it at 0, and the amounts carried from them would be lost.
    openPeriodRecords(costs, request.vehicleNumber, request.year, 0);
    openPeriodRecords(trips, request.vehicleNumber, request.year, 0);
    openVehicle(vehicles, request.vehicleNumber);
    // Taken once because both rules start from the same cost totals; the trips count only for the
    // register's rule.
    const MonthAmounts costTotals = monthTotals(costs);
    return {acceptedCosts(costTotals, monthTotals(trips), request.month),
            law::costsUnderLaw(law::vehicleStatusOf(vehicles), request.year, costTotals)};
}

void TWydruk_Rachunkow::fillAmounts(const PrintRequest& request) {
    const QStringList captions = statementCaptions(request.month, request.year);
    // The loop bounds come from the lists and the names from the arrays, so statementCaptions must
    // give no more than seven texts and statementAmounts no more than six numbers, in the order of
    // the names.
    for (int row = 0; row < captions.size(); ++row)
        setText(m_report, QString::fromLatin1(kCaptionNames[row]), captions[row]);
    const StatementFigures figures = this->figures(request);
    const QList<double> amounts = statementAmounts(figures.accepted);
    for (int row = 0; row < amounts.size(); ++row)
        setText(m_report, QString::fromLatin1(kAmountNames[row]), text::groupedText(amounts[row], 2, 10));
    // Set on every call, both ways, since the same report may be laid out again for another
    // vehicle or year and would otherwise keep the previous state.
    m_lawSummary->setEnabled(figures.law.has_value());
    if (figures.law) {
        setText(m_report, kLawCaptionName, figures.law->caption);
        setText(m_report, kLawAmountName, text::groupedText(figures.law->ofMonth(request.month), 2, 10));
    }
}

// The vehicle's view must be open before the headings are filled, and the texts and the bills must
// be in place before namedPages, which produces the pages from them.
report::Pages TWydruk_Rachunkow::layOut(const PrintRequest& request, report::Progress& progress) {
    openVehicle(m_vehicles, request.vehicleNumber);
    fillOwnerAndPeriod(m_report, m_vehicles, request);
    setText(m_report, QStringLiteral("QRlabelMarkaPojazdu"), vehicleText(m_vehicles, field::Marka_Poj));
    // Visibility is set whichever way the option stands, so a layout with the data hidden does not
    // affect the next one.
    setVisible(m_report,
               {QStringLiteral("QRLabelNumerRejestracyjnyOpis"), QStringLiteral("QRlabelNumerRejestracyjny"),
                QStringLiteral("QRLabelMarkaOpis"), QStringLiteral("QRlabelMarkaPojazdu")},
               !request.hideVehicleData);
    fillAmounts(request);
    // Unlike the views in figures, this one is limited to the request's month, or takes the whole
    // year when the month is 0.
    openPeriodRecords(m_costs, request.vehicleNumber, request.year, request.month);
    report::Pages pages = namedPages(m_report, request, progress);
    m_costs.close();
    m_vehicles.close();
    return pages;
}

} // namespace kilostan::reports
