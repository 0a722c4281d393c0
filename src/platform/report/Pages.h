#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace kilostan::report {

enum class Align { Left, Center, Right };

// A printer font: Liberation Serif and Liberation Sans stand in for Times New Roman and Arial.
struct TextFont {
    QString family = serif();
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    static QString serif() { return QStringLiteral("Liberation Serif"); }
    static QString sans() { return QStringLiteral("Liberation Sans"); }
    QFont toFont() const;
    bool operator==(const TextFont&) const = default;
};

// A font of the printouts: Times New Roman (serif) or Arial (sans) in their Liberation twins.
TextFont serif(double size, bool bold = false);
TextFont sans(double size, bool bold = false);

// What a laid-out page holds: texts in their boxes, lines from the top-left to the bottom-right
// corner of their box, frames, and pictures (a chart) drawn to fill their box. Everything in
// millimetres from the paper's top-left corner.
struct PageItem {
    enum class Kind { Text, Line, Frame, Image };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    TextFont font;
    Align align = Align::Left;
    bool clipped = false; // cut off at its box, as a printer canvas cuts a table cell
    QImage image;         // of an Image
};

} // namespace kilostan::report

// Its members move by their bytes: a page's list of items grows by moving memory.
Q_DECLARE_TYPEINFO(kilostan::report::PageItem, Q_RELOCATABLE_TYPE);

namespace kilostan::report {

struct Page {
    QList<PageItem> items;
};

// A report laid out: its pages, the name the printout goes by ("<report>_<period>") and the
// caption of its preview.
struct Pages {
    QString name;
    QString caption;
    QSizeF paperSize; // millimetres
    bool landscape = false;
    QList<Page> pages;
};

// One line per item, "<page> <kind> <x> <y> <width> <height> <font> | <text>", positions to a
// tenth of a millimetre (a picture's text: its size in pixels): the form in which tests compare
// laid-out pages.
QStringList describe(const Pages& pages);

} // namespace kilostan::report
