#pragma once

#include "overview/ChartSpec.h"
#include "overview/core/YearOverview.h"
#include "platform/report/Pages.h"

#include <QImage>
#include <QSize>
#include <QString>

class QPalette;
class QWidget;

namespace kilostan::overview {

// The charts of the overview, one page of the window each.
enum class ChartKind { Kilometres, Costs, FuelUse };
inline constexpr ChartKind kChartKinds[] = {ChartKind::Kilometres, ChartKind::Costs, ChartKind::FuelUse};

// What a chart is called: its view's object name, its page's caption, its title and its word in
// file names.
struct ChartNames {
    const char* objectName;
    QString tab;
    QString title;
    QString fileWord;
};
const ChartNames& namesOf(ChartKind kind);

// The colours of the window's palette (light or dark), and black on white for paper.
ChartColours windowColours(const QPalette& palette);
ChartColours paperColours();

// Whose year a chart shows: "Wszystkie pojazdy" or a vehicle's name, and the year.
struct ChartSubject {
    QString who;
    int year = 0;
    QString registration; // of the vehicle, for file names; empty for all of them
    QString business;     // named on the printed page; none where the owner is not entered
};

// A chart of the year's figures: kilometres of each month as bars; costs of each month as bars
// stacked by expense kind, with the cost per kilometre in the title; fuel use of each refuel with
// the year's average and the trend line.
ChartSpec chartSpec(ChartKind kind, const YearFigures& figures, const ChartSubject& subject,
                    const ChartColours& colours);

// A view of charts for a window, empty until showChart; the charts module is loaded the first time
// (db::DbError saying why when it cannot be).
QWidget* newChartView(QWidget* parent);
void showChart(QWidget& view, const ChartSpec& spec);

// The chart drawn into a picture of the given size, as it is saved and printed.
QImage chartImage(ChartKind kind, const YearFigures& figures, const ChartSubject& subject, QSize size);

// A landscape A4 page with the chart's picture under a title naming whose year it is: what the
// preview, the printer and a PDF show. name: the file name the page goes by.
report::Pages chartPages(const QString& name, const ChartSubject& subject, const QImage& picture);

// The file name a chart is saved under: "Przeglad_koszty_WE12345_2006", "Przeglad_koszty_2006".
QString chartFileName(ChartKind kind, const ChartSubject& subject);

} // namespace kilostan::overview
