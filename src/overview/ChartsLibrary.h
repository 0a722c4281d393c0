#pragma once

#include "overview/ChartSpec.h"

#include <QImage>
#include <QSize>

class QWidget;

namespace kilostan::overview {

// What the charts module does with Qt Charts, which the program loads only when the overview is
// first opened.
struct ChartsLibrary {
    QWidget* (*newView)(QWidget* parent);               // an empty chart view
    void (*show)(QWidget* view, const ChartSpec& spec); // in place of the chart it showed
    QImage (*picture)(const ChartSpec& spec, QSize size);
};

// The entry of the module "kilostan-charts".
inline constexpr char kChartsLibraryEntry[] = "kilostan_charts_library";

} // namespace kilostan::overview
