// The module that brings Qt Charts into the program when the overview is first opened: it draws
// the charts the overview has worked out.
#include "overview/ChartsLibrary.h"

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
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace kilostan::overview {
namespace {

// The grid takes the text colour at alpha 60 of 255, so it stays fainter than the labels on a
// light and on a dark background alike.
void colour(QAbstractAxis* axis, const ChartColours& colours) {
    axis->setLabelsBrush(colours.text);
    axis->setTitleBrush(colours.text);
    axis->setLinePenColor(colours.text);
    QColor grid = colours.text;
    grid.setAlpha(60);
    axis->setGridLineColor(grid);
}

QChart* emptyChart(const ChartSpec& spec) {
    auto* chart = new QChart;
    // The theme goes first because setting it overwrites brushes and fonts already chosen; the
    // spec's own colours then replace the theme's.
    chart->setTheme(spec.colours.dark() ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(spec.colours.background);
    chart->setTitleBrush(spec.colours.text);
    chart->setTitle(spec.title);
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    chart->legend()->setLabelColor(spec.colours.text);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

// The values up the side from 0, on a rounded scale.
QValueAxis* valueAxis(const ChartSpec& spec) {
    auto* values = new QValueAxis;
    values->setTitleText(spec.valueTitle);
    if (!spec.valueFormat.isEmpty())
        values->setLabelFormat(spec.valueFormat);
    values->setRange(0, spec.valueTop);
    // Works from the range just set, so it has to follow setRange; it moves the ends of the scale
    // outwards to round values.
    values->applyNiceNumbers();
    return values;
}

QChart* barsChart(const ChartSpec& spec) {
    QChart* chart = emptyChart(spec);
    // Both kinds of series are filled and attached through their common base, so stacking changes
    // nothing else here.
    QAbstractBarSeries* series = spec.stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                              : static_cast<QAbstractBarSeries*>(new QBarSeries);
    for (const ChartBars& bars : spec.bars) {
        auto* set = new QBarSet(bars.name);
        for (double value : bars.months)
            *set << value;
        series->append(set);
    }
    // An axis can be attached only to a series that is already in the same chart, and the axis has
    // to be in it too; hence series, then axes, then attachAxis.
    chart->addSeries(series);
    auto* months = new QBarCategoryAxis;
    months->append(spec.months);
    QValueAxis* values = valueAxis(spec);
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(months);
    series->attachAxis(values);
    colour(months, spec.colours);
    colour(values, spec.colours);
    return chart;
}

// Makes a named series of either point type. The caller has to add it to a chart, which then owns
// it.
template <class Series> Series* pointsSeries(const ChartPoints& points) {
    auto* series = new Series;
    series->setName(points.name);
    for (const QPointF& point : points.points)
        series->append(point);
    return series;
}

QChart* daysChart(const ChartSpec& spec) {
    QChart* chart = emptyChart(spec);
    auto* scatter = pointsSeries<QScatterSeries>(spec.scatter);
    scatter->setMarkerSize(9);
    QList<QAbstractSeries*> series{scatter};
    for (const ChartPoints& line : spec.lines)
        series << pointsSeries<QLineSeries>(line);
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("dd.MM"));
    // Both ends are local midnights, as are the x values of the points, so a refuel on the first
    // or the last day lies exactly on the edge of the chart.
    days->setRange(spec.firstDay.startOfDay(), spec.lastDay.startOfDay());
    // Thirteen ticks cut the year into twelve equal steps, not calendar months: 364 days / 12 is
    // about 30.3, so the label after 01.01 reads 31.01.
    days->setTickCount(13);
    QValueAxis* values = valueAxis(spec);
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* each : series) {
        chart->addSeries(each);
        each->attachAxis(days);
        each->attachAxis(values);
    }
    colour(days, spec.colours);
    colour(values, spec.colours);
    return chart;
}

// The month names decide the form of the chart: a spec without them is drawn over days, and its
// bars are ignored.
QChart* drawnChart(const ChartSpec& spec) {
    return spec.months.isEmpty() ? daysChart(spec) : barsChart(spec);
}

QWidget* newView(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The view has to be one made by newView, as the cast is unchecked.
void show(QWidget* view, const ChartSpec& spec) {
    auto* chartView = static_cast<QChartView*>(view);
    // setChart hands the old chart back to the caller instead of deleting it, so it is kept here
    // and deleted once the new one is in place.
    QChart* before = chartView->chart();
    chartView->setChart(drawnChart(spec));
    delete before;
}

QImage picture(const ChartSpec& spec, QSize size) {
    // Laid out at a third of the size and drawn at three times its scale: the texts are as large
    // against the chart as on a screen, readable across an A4 page, and the lines stay sharp.
    QChartView view(drawnChart(spec));
    // Lets show() run the layout of the view without a window appearing on the screen.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setRenderHint(QPainter::Antialiasing);
    // A picture of 2400 x 1500 is laid out as 800 x 500 here and scaled up by the render call
    // below.
    view.resize(size / 3);
    view.show();
    // Handles the events show() has queued, so that the chart has its final layout before it is
    // rendered.
    QApplication::processEvents();
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), view.rect());
    return image;
}

} // namespace
} // namespace kilostan::overview

// The C linkage keeps the name findable as the text in kChartsLibraryEntry. The table is static,
// so the pointer outlives the call, and its functions stand in the order of the fields of
// ChartsLibrary.
extern "C" Q_DECL_EXPORT const void* kilostan_charts_library() {
    static const kilostan::overview::ChartsLibrary library{
        &kilostan::overview::newView, &kilostan::overview::show, &kilostan::overview::picture};
    return &library;
}
