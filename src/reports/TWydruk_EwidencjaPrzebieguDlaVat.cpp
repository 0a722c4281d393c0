/*
 * Checks a vehicle's trips of a period for the VAT register and lays them out as its pages. The
 * constructor builds the bands once, with named labels left empty. layOut opens the trips, works
 * out the period's figures from them, writes these into the labels and then makes the pages. check
 * opens the same selection, adds the last trip before the period and returns its findings as
 * texts, without making pages. Both use m_trips, so each of them opens the selection it needs
 * before reading.
 */
#include "reports/TWydruk_EwidencjaPrzebieguDlaVat.h"

#include "data/Fields.h"
#include "platform/text/NumberText.h"
#include "reports/ReportParts.h"
#include "reports/core/PrintRequest.h"
#include "reports/core/ReportViews.h"
#include "reports/core/VatFigures.h"
#include "reports/core/VatRegisterCheck.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {

using report::Align;
using report::BandKind;

namespace {

// Nine edges for eight columns. The last column, 640 to 714, holds two readings, one above the
// other.
const QList<double> kVatTripColumns{-4, 30, 104, 254, 404, 450, 556, 640, 714};

// Tests whether a reading is present, not its value: a reading of 0 goes through numberText, and
// only a missing one gives an empty text.
QString optionalReading(const std::optional<int>& value) {
    return value ? text::numberText(*value, text::NumberKind::Kilometres) : QString();
}

// "Strona" with the page number, at the top right.
void vatPageNumber(report::Band& band) {
    // Used for the title and for the page header, so the number stands at the same place at the
    // top of both bands.
    band.pageNumber({598, 0, 120, 17}, QStringLiteral("Strona   "), sans(10, true), Align::Right);
}

// "<caption><reading>km na ... <month> <year> roku" along one line, the reading in a named label.
void readingLine(report::Band& band, double y, const QString& caption, const QString& readingName,
                 const QString& after, const QString& monthName, const QString& yearName) {
    // The line is put together from fixed boxes, so a long text does not push the next one along.
    // The month is right-aligned up to 346 and the year begins at 350, which keeps 5 and 12
    // equally close to the year.
    const auto font = sans(9);
    band.label({0, y, 88, 15}, caption, font);
    band.label({88, y, 70, 15}, QString(), sans(9, true), Align::Right).name = readingName;
    band.label({162, y, 160, 15}, after, font);
    band.label({322, y, 24, 15}, QString(), font, Align::Right).name = monthName;
    band.label({350, y, 40, 15}, QString(), font).name = yearName;
    band.label({390, y, 40, 15}, QStringLiteral(" roku"), font);
}

} // namespace

// The report is handed the address of m_trips, which is declared before m_report and so outlives
// it. The title and footer labels for the figures are still empty after this; layOut has to fill
// them before the pages are made.
TWydruk_EwidencjaPrzebieguDlaVat::TWydruk_EwidencjaPrzebieguDlaVat(db::Engine& engine)
    : m_trips(engine), m_vehicles(engine),
      m_report(QStringLiteral("Ewidencja_Przebiegu_VAT"), QStringLiteral("EWIDENCJA PRZEBIEGU VAT")) {
    useDataTable(m_trips, QStringLiteral("Przejazdy.db"));
    useDataTable(m_vehicles, QStringLiteral("Pojazdy.db"));
    m_report.setTable(&m_trips);
    buildTitle();
    vatPageNumber(m_report.addBand(BandKind::PageHeader, 20));
    buildColumnHeader();
    buildDetail();
    buildSummary();
    buildFooter();
}

// A long owner line goes on over further lines and moves what stands below it down.
void TWydruk_EwidencjaPrzebieguDlaVat::buildTitle() {
    // Two blocks side by side: the start of the period on the left from 0, its end on the right
    // from 380. Captions that take two lines are two labels, with the value level with the second
    // one.
    report::Band& title = m_report.addBand(BandKind::Title, 228);
    vatPageNumber(title);
    report::Element& owner = title.label({0, 20, 718, 17}, QString(), sans(10, true));
    owner.name = QStringLiteral("QRLabelNazwisko_Imie_Nazwa_adres");
    owner.wordWrap = true;
    const auto font = sans(9);
    const auto bold = sans(9, true);
    title.label({0, 48, 240, 15}, QStringLiteral("Nr rejestracyjny pojazdu:"), font);
    title.label({240, 48, 138, 15}, QString(), bold).name = QStringLiteral("QRLabelRejestracja");
    title.label({0, 66, 240, 15}, QStringLiteral("Dzień rozpoczęcia prowadzenia ewidencji:"), font);
    title.label({240, 66, 60, 15}, QString(), bold).name = QStringLiteral("QRLabelDzienRoz");
    title.label({0, 84, 240, 15}, QStringLiteral("Stan licznika przebiegu pojazdu "), font);
    title.label({0, 99, 240, 15}, QStringLiteral("na dzień rozpoczęcia prow. ewid:"), font);
    // The opening reading is printed twice in this band, here and in the reading line at 198. The
    // two labels have different names, and fillHeadings writes the same text to both.
    title.label({240, 99, 80, 15}, QString(), bold).name = QStringLiteral("QRDBTextStanLicznikaPrzed");
    title.label({380, 48, 240, 15}, QStringLiteral("Dzień zakończenia prowadzenia ewidencji:"), font);
    title.label({620, 48, 94, 15}, QString(), bold).name = QStringLiteral("QRLabelDzienZakon");
    title.label({380, 66, 240, 15}, QStringLiteral("Stan licznika przebiegu pojazdu"), font);
    title.label({380, 81, 240, 15}, QStringLiteral("na dzień zakończenia prow. ewid.:"), font);
    title.label({620, 81, 94, 15}, QString(), bold).name = QStringLiteral("QRLabelLicznikKoniecMc");
    title.label({380, 99, 240, 15}, QStringLiteral("Liczba przejechanych kilometrów"), font);
    title.label({380, 114, 240, 15}, QStringLiteral("na dzień zakończenia prow. ewid.:"), font);
    title.label({620, 114, 94, 15}, QString(), bold).name = QStringLiteral("QRLabelKilometrySuma");
    title.label({0, 145, 718, 20}, QStringLiteral("EWIDENCJA PRZEBIEGU POJAZDU DLA CELÓW VAT"),
                sans(11, true), Align::Center);
    title.label({250, 170, 68, 15}, QStringLiteral("za miesiąc"), font);
    // Right-aligned up to 342, with the year starting at 346, so the number of the month stands
    // next to the year whether it has one digit or two.
    title.label({318, 170, 24, 15}, QString(), bold, Align::Right).name = QStringLiteral("QRLabelMiesiac");
    title.label({346, 170, 40, 15}, QString(), bold).name = QStringLiteral("QRLabelRok");
    title.label({386, 170, 40, 15}, QStringLiteral(" roku"), font);
    // Names its month and year labels apart from those of the "za miesiąc" line above, because
    // labels are addressed by name; both pairs receive the first month and year.
    readingLine(title, 198, QStringLiteral("Stan licznika "),
                QStringLiteral("QRLabelStanLicznikaNaPoczMiesiaca"),
                QStringLiteral("km na początek miesiąca "), QStringLiteral("QRLabelMiesiacPoczatek"),
                QStringLiteral("QRLabelRokPoczatek"));
}

// The ruled heading box, on every page.
void TWydruk_EwidencjaPrzebieguDlaVat::buildColumnHeader() {
    report::Band& header = m_report.addBand(BandKind::ColumnHeader, 63);
    header.horizontalLine(-4, 0, 718);
    header.horizontalLine(-4, 62, 718);
    // Halves the last column at 31 of the box's 62 units, for the opening reading above and the
    // closing one below.
    header.horizontalLine(640, 31, 74);
    separators(header, kVatTripColumns, 0, 62);
    const auto heading = sans(8, true);
    columnHeading(header, -4, 30, 24, {QStringLiteral("Nr kol")}, heading);
    columnHeading(header, 30, 104, 24, {QStringLiteral("Data wyj.")}, heading);
    columnHeading(header, 104, 254, 24, {QStringLiteral("Opis trasy wyjazdu")}, heading);
    columnHeading(header, 254, 404, 24, {QStringLiteral("Cel wyjazdu pojazdu")}, heading);
    columnHeading(header, 404, 450, 24, {QStringLiteral("Ilość km")}, heading);
    columnHeading(header, 450, 556, 24, {QStringLiteral("Nazwisko kierowcy")}, heading);
    columnHeading(header, 556, 640, 24, {QStringLiteral("Imię kierowcy")}, heading);
    // These two headings stand in the order of the two readings in a row of buildDetail; swapping
    // one pair means swapping the other.
    columnHeading(header, 640, 714, 10, {QStringLiteral("Licz. pocz.")}, heading);
    columnHeading(header, 640, 714, 40, {QStringLiteral("Licz. kon.")}, heading);
}

// A long route, purpose or name goes on over further lines of its row.
void TWydruk_EwidencjaPrzebieguDlaVat::buildDetail() {
    report::Band& detail = m_report.addBand(BandKind::Detail, 27);
    separators(detail, kVatTripColumns, 0, 27);
    // The line lies at the bottom of the row, so the heading box closes the first row at the top,
    // and the last row is closed without a line from the summary.
    detail.horizontalLine(-4, 27, 718);
    const auto font = sans(10);
    const auto small = sans(8);
    // The box spans nearly the whole first column, and wrapping is on, so a long number goes on
    // below instead of running out of the box.
    detail.runningNumber({-4, 6, 31, 15}, font, Align::Right).wordWrap = true;
    detail.data({30, 6, 74, 15}, field::Data, font, Align::Center);
    detail.data({107, 6, 145, 15}, field::Trasa, font).wordWrap = true;
    detail.data({257, 6, 145, 15}, field::Cel_Wyj, font).wordWrap = true;
    detail.data({404, 6, 43, 15}, field::Kilometry, font, Align::Right, QStringLiteral("0"));
    detail.data({453, 6, 101, 15}, field::Nazwisko, font).wordWrap = true;
    detail.data({559, 6, 79, 15}, field::Imie, font).wordWrap = true;
    // Both readings share the column: the boxes cover 1 to 13 and 14 to 26 of the row's 27 units,
    // which is why they use the smaller font.
    detail.data({640, 1, 71, 12}, field::StanLicznikaPrzed, small, Align::Right, QStringLiteral("0"));
    detail.data({640, 14, 71, 12}, field::StanLicznikaPo, small, Align::Right, QStringLiteral("0"));
}

void TWydruk_EwidencjaPrzebieguDlaVat::buildSummary() {
    report::Band& summary = m_report.addBand(BandKind::Summary, 81);
    // Adds up the rows as they are printed. The total in the title comes from vatFigures instead,
    // which reads the same m_trips. The box, 400 to 457, is wider than the column to make room for
    // the bold total and ends just before "km" at 462.
    summary.sum({400, 3, 57, 15}, field::Kilometry, sans(10, true), Align::Right, QStringLiteral("0"));
    summary.label({462, 3, 30, 15}, QStringLiteral("km"), sans(10));
    // The taxpayer confirms the entries at the end of the period by signing under them.
    summary.label({343, 45, 300, 15}, QStringLiteral("........................................"), sans(10),
                  Align::Center);
    summary.label(
        {268, 61, 450, 12},
        QStringLiteral("data i podpis podatnika potwierdzającego wpisy na koniec okresu rozliczeniowego"),
        sans(7), Align::Center);
}

// The closing reading sits in the page footer, so it belongs to the pages and not to the end of
// the list of trips.
void TWydruk_EwidencjaPrzebieguDlaVat::buildFooter() {
    report::Band& footer = m_report.addBand(BandKind::PageFooter, 40);
    readingLine(footer, 12, QStringLiteral("Stan licznika"),
                QStringLiteral("QRLabelStanLicznikaNaKonMiesiaca"), QStringLiteral("km na koniec miesiąca "),
                QStringLiteral("QRLabelMiesiacKoniec"), QStringLiteral("QRLabelRokKoniec"));
}

// Writes each figure to the labels that show it: both readings, the first month and the first year
// go to two labels apiece. In a register with firstMonth 1 and lastMonth 12, the title shows 1 and
// the footer 12. A reading that is missing clears its labels, so no text of an earlier printout
// remains.
void TWydruk_EwidencjaPrzebieguDlaVat::fillHeadings(const VatFigures& figures) {
    const QString opening = optionalReading(figures.openingOdometer);
    const QString closing = optionalReading(figures.closingOdometer);
    // The first day is the fixed text "1"; only the end day is taken from the figures.
    setText(m_report, QStringLiteral("QRLabelDzienRoz"), QStringLiteral("1"));
    setText(m_report, QStringLiteral("QRDBTextStanLicznikaPrzed"), opening);
    setText(m_report, QStringLiteral("QRLabelStanLicznikaNaPoczMiesiaca"), opening);
    setText(m_report, QStringLiteral("QRLabelDzienZakon"), QString::number(figures.endDay));
    setText(m_report, QStringLiteral("QRLabelLicznikKoniecMc"), closing);
    setText(m_report, QStringLiteral("QRLabelStanLicznikaNaKonMiesiaca"), closing);
    setText(m_report, QStringLiteral("QRLabelKilometrySuma"),
            text::numberText(figures.kilometres, text::NumberKind::Kilometres));
    // The names are plain ASCII, so they convert to the same strings that buildTitle gave the
    // labels.
    for (const char* name : {"QRLabelMiesiac", "QRLabelMiesiacPoczatek"})
        setText(m_report, QString::fromLatin1(name), QString::number(figures.firstMonth));
    for (const char* name : {"QRLabelRok", "QRLabelRokPoczatek"})
        setText(m_report, QString::fromLatin1(name), QString::number(figures.firstYear));
    setText(m_report, QStringLiteral("QRLabelMiesiacKoniec"), QString::number(figures.lastMonth));
    setText(m_report, QStringLiteral("QRLabelRokKoniec"), QString::number(figures.lastYear));
}

// Gathers three things for vatCheckFindings: the owner's data, the trip just before the period and
// the period's own trips. The earlier trip lets the first trip of the period be seen next to the
// one that precedes it.
QStringList TWydruk_EwidencjaPrzebieguDlaVat::check(const PrintRequest& request, const OwnerFields& owner) {
    // A table of its own on the same engine, so the earlier trips and the period's trips are
    // separate selections and m_trips is left for the latter.
    db::Table earlier(m_trips.engine());
    useDataTable(earlier, QStringLiteral("Przejazdy.db"));
    openTripsBefore(earlier, request.vehicleNumber, request.year, request.month);
    std::optional<VatTrip> before;
    // Without earlier trips there is no last record to go to, and before stays empty. Otherwise
    // the last record counts, in the order openTripsBefore gives, so that order decides which trip
    // is taken.
    if (!earlier.isEmpty()) {
        earlier.last();
        before = vatTrip(earlier);
    }
    // The same call as in layOut, so for the same request the check reads the trips that would be
    // printed.
    openPeriodRecords(m_trips, request.vehicleNumber, request.year, request.month);
    return vatCheckFindings(owner, before, vatTrips(m_trips));
}

// The owner line comes ready from the caller; the registration number is read from the vehicle and
// the other headings from the trips.
std::optional<report::Pages> TWydruk_EwidencjaPrzebieguDlaVat::layOut(const PrintRequest& request,
                                                                      const QString& ownerLine,
                                                                      report::Progress& progress) {
    openPeriodRecords(m_trips, request.vehicleNumber, request.year, request.month);
    const std::optional<VatFigures> figures = vatFigures(m_trips);
    // Returns before the vehicle is opened or a label is changed. The caller has to tell this
    // result, no register at all, from a set of pages.
    if (!figures)
        return std::nullopt;
    // Has to come before the registration number is read from m_vehicles below.
    openVehicle(m_vehicles, request.vehicleNumber);
    setText(m_report, QStringLiteral("QRLabelNazwisko_Imie_Nazwa_adres"), ownerLine);
    setText(m_report, QStringLiteral("QRLabelRejestracja"), vehicleText(m_vehicles, field::Nr_rej));
    fillHeadings(*figures);
    // Comes after all the labels are filled, since the pages take their texts, and while m_trips
    // is open for the rows.
    report::Pages pages = namedPages(m_report, request, progress);
    m_vehicles.close();
    return pages;
}

} // namespace kilostan::reports
