#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

namespace kilostan::db {
class Table;
}

namespace kilostan::bind {

// One column of a data grid: the field it shows and how.
struct GridColumn {
    GridColumn(QString field = {}, QString title = {}, int width = 0)
        : field(std::move(field)), title(std::move(title)), width(width) {}

    QString field;
    QString title; // empty: the field's name
    int width;     // pixels the column takes at least; it grows to its title and cells
    bool readOnly = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    QColor color; // background of the column's cells; invalid: the grid's
    QColor titleColor;
    bool titleBold = false;
    // The cell's text from the field's value (a display format); none: the field's own text.
    // Editing in place starts from the field's own text.
    std::function<QString(const QVariant&)> display;
};

// How one cell is drawn; the grid fills in the column's own look before the window's hook.
struct CellStyle {
    QColor background; // invalid: the grid's
    QColor foreground; // invalid: the grid's
    QFont font;
};

// The window's part in drawing a cell (row colours): row is a row of the table's view.
using CellStyleHook = std::function<void(const db::Table&, int row, const GridColumn&, CellStyle&)>;

} // namespace kilostan::bind
