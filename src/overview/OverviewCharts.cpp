#include "overview/OverviewCharts.h"

#include "common/core/Routines.h"
#include "document/TableSheets.h"
#include "platform/report/ReportUnits.h"
#include "platform/text/NumberText.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPalette>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace kilostan::overview {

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

QStringList monthAbbreviations() {
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << common::NazwaMiesiaca(month).value_or(QString()).left(3);
    return names;
}

void colour(QAbstractAxis* axis, const ChartColours& colours) {
    axis->setLabelsBrush(colours.text);
    axis->setTitleBrush(colours.text);
    axis->setLinePenColor(colours.text);
    QColor grid = colours.text;
    grid.setAlpha(60);
    axis->setGridLineColor(grid);
}

QChart* emptyChart(const QString& title, const ChartColours& colours) {
    auto* chart = new QChart;
    chart->setTheme(colours.dark() ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(colours.background);
    chart->setTitleBrush(colours.text);
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    chart->legend()->setLabelColor(colours.text);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

// The months along the bottom, the amounts up the side from 0.
// A year without any amount still gets a scale.
void addMonthAxes(QChart* chart, QAbstractSeries* series, double highest, const QString& unit,
                  const ChartColours& colours) {
    auto* months = new QBarCategoryAxis;
    months->append(monthAbbreviations());
    auto* amounts = new QValueAxis;
    amounts->setTitleText(unit);
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(amounts, Qt::AlignLeft);
    series->attachAxis(months);
    series->attachAxis(amounts);
    amounts->setRange(0, highest > 0 ? highest : 10);
    amounts->applyNiceNumbers();
    colour(months, colours);
    colour(amounts, colours);
}

QChart* kilometresChart(const YearFigures& figures, const QString& title, const ChartColours& colours) {
    QChart* chart = emptyChart(title, colours);
    auto* set = new QBarSet(
        QStringLiteral("Kilometry: %1")
            .arg(text::numberText(static_cast<double>(figures.yearKm()), text::NumberKind::Kilometres)));
    for (qint64 km : figures.km)
        *set << static_cast<double>(km);
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    addMonthAxes(chart, series, static_cast<double>(*std::max_element(figures.km.begin(), figures.km.end())),
                 QStringLiteral("km"), colours);
    return chart;
}

QChart* costsChart(const YearFigures& figures, const QString& title, const ChartColours& colours) {
    const std::optional<double> perKm = figures.costPerKm();
    QChart* chart =
        emptyChart(QStringLiteral("%1<br>razem %2 zł, koszt 1 km %3")
                       .arg(title, text::moneyText(figures.yearCosts()),
                            perKm ? text::rateText(*perKm) + QStringLiteral(" zł") : QStringLiteral("–")),
                   colours);
    auto* series = new QStackedBarSeries;
    for (const KindCosts& kind : figures.byKind) {
        auto* set = new QBarSet(kind.kind);
        for (double amount : kind.months)
            *set << amount;
        series->append(set);
    }
    chart->addSeries(series);
    addMonthAxes(chart, series, *std::max_element(figures.costs.begin(), figures.costs.end()),
                 QStringLiteral("zł"), colours);
    return chart;
}

double msecsOf(const QDate& date) {
    return static_cast<double>(date.startOfDay().toMSecsSinceEpoch());
}

QLineSeries* straightLine(const QString& name, const QDate& from, double atFrom, const QDate& to,
                          double atTo) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(msecsOf(from), atFrom);
    line->append(msecsOf(to), atTo);
    return line;
}

QChart* fuelUseChart(const YearFigures& figures, int year, const QString& title,
                     const ChartColours& colours) {
    const std::vector<FuelPoint> points = figures.fuelUse();
    const std::optional<double> average = figures.averageFuelUse();
    QChart* chart =
        emptyChart(average ? QStringLiteral("%1<br>średnio %2 l/100 km")
                                 .arg(title, text::numberText(*average, text::NumberKind::Litres))
                           : QStringLiteral("%1<br>brak tankowań z podanymi kilometrami").arg(title),
                   colours);
    // Points, not a line: the refuels of several vehicles lie side by side.
    auto* refuels = new QScatterSeries;
    refuels->setName(QStringLiteral("tankowania"));
    refuels->setMarkerSize(9);
    double highest = 0;
    for (const FuelPoint& point : points) {
        refuels->append(msecsOf(point.date), point.per100Km);
        highest = std::max(highest, point.per100Km);
    }
    QList<QAbstractSeries*> series{refuels};
    const QDate first(year, 1, 1), last(year, 12, 31);
    if (average)
        series << straightLine(QStringLiteral("średnia"), first, *average, last, *average);
    if (const std::optional<FuelTrend> trend = fuelTrend(points)) {
        const QDate from = points.front().date, to = points.back().date;
        series << straightLine(QStringLiteral("trend"), from, trend->at(from), to, trend->at(to));
        highest = std::max({highest, trend->at(from), trend->at(to)});
    }
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("dd.MM"));
    days->setRange(first.startOfDay(), last.startOfDay());
    days->setTickCount(13);
    auto* use = new QValueAxis;
    use->setTitleText(QStringLiteral("l/100 km"));
    use->setRange(0, highest > 0 ? highest * 1.15 : 10);
    use->applyNiceNumbers();
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(use, Qt::AlignLeft);
    for (QAbstractSeries* each : series) {
        chart->addSeries(each);
        each->attachAxis(days);
        each->attachAxis(use);
    }
    colour(days, colours);
    colour(use, colours);
    return chart;
}

} // namespace

ChartColours ChartColours::of(const QPalette& palette) {
    return {palette.color(QPalette::Window), palette.color(QPalette::WindowText)};
}

ChartColours ChartColours::paper() {
    return {Qt::white, Qt::black};
}

QChart* makeChart(ChartKind kind, const YearFigures& figures, const ChartSubject& subject,
                  const ChartColours& colours) {
    // A chart's title is HTML, in which the second line of a title starts.
    const QString title = QStringLiteral("%1 – %2, rok %3")
                              .arg(namesOf(kind).title, subject.who.toHtmlEscaped())
                              .arg(subject.year);
    switch (kind) {
    case ChartKind::Kilometres:
        return kilometresChart(figures, title, colours);
    case ChartKind::Costs:
        return costsChart(figures, title, colours);
    case ChartKind::FuelUse:
        break;
    }
    return fuelUseChart(figures, subject.year, title, colours);
}

QImage chartImage(ChartKind kind, const YearFigures& figures, const ChartSubject& subject, QSize size) {
    // Laid out at a third of the size and drawn at three times its scale: the texts are as large
    // against the chart as on a screen, readable across an A4 page, and the lines stay sharp.
    QChartView view(makeChart(kind, figures, subject, ChartColours::paper()));
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(size / 3);
    view.show();
    QApplication::processEvents();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), view.rect());
    return image;
}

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
