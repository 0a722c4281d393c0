#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace kilostan::print {

// Draws one line of text in the painter's font from the given baseline. An underlined font gets
// its line drawn here: the PDF output of some fonts (Liberation Serif among them, the usual
// stand-in for Times) strikes an underlined text through as well.
void drawTextLine(QPainter& painter, const QPointF& baseline, const QString& text);

} // namespace kilostan::print
