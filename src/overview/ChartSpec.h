#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace kilostan::overview {

// The colours a chart is drawn in: the window's (light or dark) on the screen, black on white on paper.
struct ChartColours {
    QColor background;
    QColor text;
    bool dark() const { return background.lightness() < 128; }
};

// A set of bars, one a month, under its name in the legend.
struct ChartBars {
    QString name;
    QList<double> months;
};

// A line or a scatter of points over the days of the year: x in milliseconds since the epoch.
struct ChartPoints {
    QString name;
    QList<QPointF> points;
};

// Everything a chart shows, worked out from the year's figures: the charts module only draws it.
// Bars over the months when months are given, else points and lines over the days of the year.
struct ChartSpec {
    QString title; // HTML: "<br>" starts its second line
    ChartColours colours;
    QStringList months; // the categories along the bottom
    QList<ChartBars> bars;
    bool stacked = false;
    ChartPoints scatter; // drawn as points, not joined: refuels of several vehicles lie side by side
    QList<ChartPoints> lines;
    QDate firstDay, lastDay;
    QString valueTitle;  // the unit up the side
    double valueTop = 0; // the highest value to show, before the scale is rounded
    QString valueFormat; // of the side's labels, as printf takes it; empty for the scale's own
};

} // namespace kilostan::overview
