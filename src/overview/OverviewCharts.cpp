/*
 * Works out the content of each overview chart as plain data and passes it to a drawing module
 * that is loaded on first use. chartSpec picks the builder for a chart kind; showChart draws such
 * a spec in a window's view, while chartImage draws one in paper colours into a picture.
 * chartPages then places a finished picture on a printable page. Qt Charts types appear nowhere
 * here: the function table from chartsLibrary is the one way to them.
 */
#include "overview/OverviewCharts.h"

#include "common/core/Routines.h"
#include "document/TableSheets.h"
#include "overview/ChartsLibrary.h"
#include "overview/core/FuelTrend.h"
#include "platform/db/DbError.h"
#include "platform/files/ProgramModule.h"
#include "platform/report/ReportUnits.h"
#include "platform/text/NumberText.h"

#include <QPalette>
#include <algorithm>

namespace kilostan::overview {

// The table is indexed by the enum's value, so its entries have to stay in the order of ChartKind.
// The reference stays valid for the whole run, as the table is static.
const ChartNames& namesOf(ChartKind kind) {
    static const ChartNames names[] = {
        {"ChartKilometry", QStringLiteral("&Kilometry"), QStringLiteral("Kilometry w miesiącach"),
         QStringLiteral("kilometry")},
        {"ChartKoszty", QStringLiteral("K&oszty"),
         QStringLiteral("Koszty w miesiącach według rodzaju wydatku [zł]"), QStringLiteral("koszty")},
        {"ChartZuzyciePaliwa", QStringLiteral("&Zużycie paliwa"),
         QStringLiteral("Zużycie paliwa między tankowaniami [l/100 km]"), QStringLiteral("zuzycie")},
    };
    return names[static_cast<int>(kind)];
}

namespace {

// The first three letters of each month's name; a month without a name gives an empty text, so
// there are still twelve categories.
QStringList monthAbbreviations() {
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << common::NazwaMiesiaca(month).value_or(QString()).left(3);
    return names;
}

// Bars over the months, the amounts from 0 up to the highest (a year without any amount still
// gets a scale).
ChartSpec monthsSpec(const QString& title, const ChartColours& colours, QList<ChartBars> bars, double highest,
                     const QString& unit) {
    ChartSpec spec;
    spec.title = title;
    spec.colours = colours;
    spec.months = monthAbbreviations();
    spec.bars = std::move(bars);
    spec.valueTitle = unit;
    spec.valueTop = highest > 0 ? highest : 10;
    spec.valueFormat = QStringLiteral("%.0f");
    return spec;
}

// Copies through iterators, so each element is converted to double whatever number type the months
// are held in.
template <class Months> QList<double> amounts(const Months& months) {
    return QList<double>(months.begin(), months.end());
}

// The legend entry carries the year's total, as there is a single set of bars to name.
ChartSpec kilometresSpec(const YearFigures& figures, const QString& title, const ChartColours& colours) {
    const ChartBars bars{
        QStringLiteral("Kilometry: %1")
            .arg(text::numberText(static_cast<double>(figures.yearKm()), text::NumberKind::Kilometres)),
        amounts(figures.km)};
    return monthsSpec(title, colours, {bars},
                      static_cast<double>(*std::max_element(figures.km.begin(), figures.km.end())),
                      QStringLiteral("km"));
}

// The top of the scale comes from the monthly costs, not from the single kinds, because stacked
// bars reach the sum of their parts: 300 zł and 200 zł in one month need a scale up to 500.
// Without a cost per kilometre the title shows a dash.
ChartSpec costsSpec(const YearFigures& figures, const QString& title, const ChartColours& colours) {
    const std::optional<double> perKm = figures.costPerKm();
    QList<ChartBars> kinds;
    for (const KindCosts& kind : figures.byKind)
        kinds.append({kind.kind, amounts(kind.months)});
    ChartSpec spec = monthsSpec(
        QStringLiteral("%1<br>razem %2 zł, koszt 1 km %3")
            .arg(title, text::moneyText(figures.yearCosts()),
                 perKm ? text::rateText(*perKm) + QStringLiteral(" zł") : QStringLiteral("–")),
        colours, kinds, *std::max_element(figures.costs.begin(), figures.costs.end()), QStringLiteral("zł"));
    spec.stacked = true;
    return spec;
}

// Local midnight, the same moment the day axis uses for its ends; a different time base would
// shift the points against the axis.
double msecsOf(const QDate& date) {
    return static_cast<double>(date.startOfDay().toMSecsSinceEpoch());
}

ChartPoints straightLine(const QString& name, const QDate& from, double atFrom, const QDate& to,
                         double atTo) {
    return {name, {QPointF(msecsOf(from), atFrom), QPointF(msecsOf(to), atTo)}};
}

// Leaves the months of the spec empty, which is what makes the charts module draw it over days.
// Without an average the title says so and the average line is left out, but the empty chart still
// gets its axes.
ChartSpec fuelUseSpec(const YearFigures& figures, int year, const QString& title,
                      const ChartColours& colours) {
    const std::vector<FuelPoint> points = figures.fuelUse();
    const std::optional<double> average = figures.averageFuelUse();
    ChartSpec spec;
    spec.title = average ? QStringLiteral("%1<br>średnio %2 l/100 km")
                               .arg(title, text::numberText(*average, text::NumberKind::Litres))
                         : QStringLiteral("%1<br>brak tankowań z podanymi kilometrami").arg(title);
    spec.colours = colours;
    spec.scatter.name = QStringLiteral("tankowania");
    double highest = 0;
    for (const FuelPoint& point : points) {
        spec.scatter.points.append(QPointF(msecsOf(point.date), point.per100Km));
        highest = std::max(highest, point.per100Km);
    }
    spec.firstDay = QDate(year, 1, 1);
    spec.lastDay = QDate(year, 12, 31);
    if (average)
        spec.lines << straightLine(QStringLiteral("średnia"), spec.firstDay, *average, spec.lastDay,
                                   *average);
    if (const std::optional<FuelTrend> trend = fuelTrend(points)) {
        // Takes the points to be in date order and needs at least one of them. The trend is drawn
        // just between the first and the last refuel, while the average spans the whole year.
        const QDate from = points.front().date, to = points.back().date;
        spec.lines << straightLine(QStringLiteral("trend"), from, trend->at(from), to, trend->at(to));
        // A straight line is highest at one of its ends, so checking both keeps the trend within
        // the scale even where it rises above the points.
        highest = std::max({highest, trend->at(from), trend->at(to)});
    }
    spec.valueTitle = QStringLiteral("l/100 km");
    // Leaves 15% of room above the highest value: 8 l/100 km gives a top of 9.2 before rounding.
    // With nothing above zero the scale goes to 10.
    spec.valueTop = highest > 0 ? highest * 1.15 : 10;
    return spec;
}

// The module is loaded once and the outcome is kept, a failure too: later calls throw the same
// message without trying again. The cast relies on the entry function returning a ChartsLibrary.
const ChartsLibrary& chartsLibrary() {
    static const files::ModuleTable module =
        files::loadModuleTable(QStringLiteral("kilostan-charts"), kChartsLibraryEntry);
    if (!module.table)
        throw db::DbError(QStringLiteral("Przegląd nie może pokazać wykresów: %1").arg(module.failure));
    return *static_cast<const ChartsLibrary*>(module.table);
}

} // namespace

ChartColours windowColours(const QPalette& palette) {
    return {palette.color(QPalette::Window), palette.color(QPalette::WindowText)};
}

ChartColours paperColours() {
    return {Qt::white, Qt::black};
}

ChartSpec chartSpec(ChartKind kind, const YearFigures& figures, const ChartSubject& subject,
                    const ChartColours& colours) {
    // A chart's title is HTML, in which the second line of a title starts.
    const QString title = QStringLiteral("%1 – %2, rok %3")
                              .arg(namesOf(kind).title, subject.who.toHtmlEscaped())
                              .arg(subject.year);
    switch (kind) {
    case ChartKind::Kilometres:
        return kilometresSpec(figures, title, colours);
    case ChartKind::Costs:
        return costsSpec(figures, title, colours);
    case ChartKind::FuelUse:
        // Fuel use leaves the switch for the return below it, so the function returns a spec on
        // every path.
        break;
    }
    return fuelUseSpec(figures, subject.year, title, colours);
}

QWidget* newChartView(QWidget* parent) {
    return chartsLibrary().newView(parent);
}

void showChart(QWidget& view, const ChartSpec& spec) {
    chartsLibrary().show(&view, spec);
}

// Uses paper colours whatever the window's palette, so a dark window still saves and prints black
// on white.
QImage chartImage(ChartKind kind, const YearFigures& figures, const ChartSubject& subject, QSize size) {
    return chartsLibrary().picture(chartSpec(kind, figures, subject, paperColours()), size);
}

// The coordinates are in millimetres of a landscape A4 page: a left margin of 15 and a width of
// 267 leave 15 on the right of its 297.
report::Pages chartPages(const QString& name, const ChartSubject& subject, const QImage& picture) {
    report::Pages pages;
    pages.name = name;
    pages.caption = QStringLiteral("PRZEGLĄD");
    pages.paperSize = report::kA4Portrait;
    pages.landscape = true;
    report::Page page;
    report::PageItem title;
    title.rect = QRectF(15, 12, 267, 8);
    const QString business =
        subject.business.isEmpty() ? QString() : subject.business + QStringLiteral(" – ");
    title.text = QStringLiteral("PRZEGLĄD – %1%2, rok %3").arg(business, subject.who).arg(subject.year);
    title.font = report::sans(12, true);
    page.items << title;
    report::PageItem chart;
    chart.kind = report::PageItem::Kind::Image;
    // The picture keeps its proportions within the room under the title.
    const QSizeF room(267, 175);
    // A 2400 x 1500 picture is wider in shape than the room, so it fills the width of 267 and
    // becomes about 167 high; a narrower one would fill the height and be centred by the x offset
    // below.
    const QSizeF fitted = QSizeF(picture.size()).scaled(room, Qt::KeepAspectRatio);
    chart.rect = QRectF(QPointF(15 + (room.width() - fitted.width()) / 2, 24), fitted);
    chart.image = picture;
    page.items << chart;
    pages.pages << page;
    return pages;
}

QString chartFileName(ChartKind kind, const ChartSubject& subject) {
    return doc::sheetFileName(QStringLiteral("Przeglad_") + namesOf(kind).fileWord, subject.registration,
                              subject.year, 0);
}

} // namespace kilostan::overview
