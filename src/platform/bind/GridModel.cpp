/*
 * Presents the open table's records to a grid view as rows and the configured columns as its
 * columns. The model keeps no cell values: data() reads them from the table on demand, and only
 * the row count and the field index of each column are cached, both renewed by reset(). Signals of
 * the data source end either in a reset or in a redraw of the cells in place. Edits run the other
 * way, through flags() and setData() into the table's current record.
 */
#include "platform/bind/GridModel.h"

#include "platform/bind/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/Values.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowParts.h"

#include <QBrush>

namespace kilostan::bind {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setDataSource(DataSource* source) {
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &DataSource::tableChanged, this, &GridModel::reset);
        connect(source, &DataSource::rowsChanged, this, &GridModel::rowsChanged);
        connect(source, &DataSource::currentChanged, this, &GridModel::currentChanged);
    }
    reset();
}

void GridModel::setColumns(const QList<GridColumn>& columns) {
    m_columns = columns;
    reset();
}

void GridModel::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
}

void GridModel::setCellStyleHook(CellStyleHook hook) {
    m_styleHook = std::move(hook);
    // With no rows or no columns there is no valid corner index to report.
    if (m_rows > 0 && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns.size() - 1));
}

void GridModel::setFont(const QFont& font) {
    // Only stored: no signal goes out, so a repaint is up to the caller.
    m_font = font;
}

void GridModel::setPalette(const QPalette& palette) {
    m_palette = palette;
}

ui::Prompter& GridModel::prompter() const {
    // Without a prompter of its own the model needs a source here; setData() gets this far only
    // for an editable cell, which implies one.
    return m_prompter ? *m_prompter : m_source->prompter();
}

db::Table* GridModel::table() const {
    db::Table* table = m_source ? m_source->table() : nullptr;
    // A closed table counts as none, so callers have a single case to test.
    return table && table->isOpen() ? table : nullptr;
}

QList<int> GridModel::fieldIndexes() const {
    const db::Table* open = table();
    QList<int> fields;
    for (const GridColumn& column : m_columns)
        fields << (open ? open->fieldIndex(column.field) : -1);
    return fields;
}

void GridModel::reset() {
    beginResetModel();
    // Both caches change between the begin and end calls, so the view never sees a new row count
    // with old fields.
    m_fields = fieldIndexes();
    m_rows = table() ? table()->recordCount() : 0;
    endResetModel();
}

void GridModel::rowsChanged() {
    const int rows = table() ? table()->recordCount() : 0;
    // Going from 10 to 11 records resets, and so does a reopened table whose fields have moved.
    if (rows != m_rows || fieldIndexes() != m_fields) {
        reset();
        return;
    }
    // The same number of rows is redrawn in place: a reset would throw away the view's current
    // cell in the middle of the click or key that is moving it (moving posts, posting re-sorts).
    if (rows > 0 && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(rows - 1, m_columns.size() - 1));
}

void GridModel::currentChanged() {
    // The current record's values may have changed (typing in a bound edit, a hand-over).
    const int row = table() ? table()->currentRow() : -1;
    // The table may already have more rows than the view was told of; a row beyond m_rows waits
    // for rowsChanged().
    if (row >= 0 && row < m_rows && !m_columns.isEmpty())
        emit dataChanged(index(row, 0), index(row, m_columns.size() - 1));
}

int GridModel::fieldOf(int column) const {
    const db::Table* open = table();
    // A column out of range also yields -1.
    const int field = m_fields.value(column, -1);
    // The table may have been closed or reopened while it kept its controls waiting.
    return open && field < open->fieldDefs().size() ? field : -1;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children in a flat table, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns.size();
}

CellStyle GridModel::cellStyle(const QModelIndex& index) const {
    const GridColumn& column = m_columns[index.column()];
    // The column's look comes first and the hook runs last, so the hook can override any of it.
    CellStyle style{column.color, QColor(), m_font};
    if (column.bold)
        style.font.setBold(true);
    // Relies on an open table, which data() has checked before any call.
    if (m_styleHook)
        m_styleHook(*table(), index.row(), column, style);
    return style;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const db::Table* open = table();
    if (!open || !index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const int field = fieldOf(index.column());
        if (field < 0)
            return QString();
        const QVariant value = open->rowValue(index.row(), field);
        const auto& display = m_columns[index.column()].display;
        // Only the shown text goes through the column's format, which also takes precedence over
        // the Tak/Nie of Boolean fields.
        if (role == Qt::DisplayRole && display)
            return display(value);
        const db::FieldDef& def = open->fieldDefs()[field];
        if (role == Qt::DisplayRole && def.type == db::FieldType::Boolean && !value.isNull())
            return value.toBool() ? QStringLiteral("Tak") : QStringLiteral("Nie");
        // Reached for editing, and for showing any other value, a null Boolean included.
        return db::fieldText(def, value);
    }
    case Qt::TextAlignmentRole:
        return m_columns[index.column()].alignment.toInt();
    case Qt::BackgroundRole: {
        const QColor color = cellStyle(index).background;
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    case Qt::ForegroundRole: {
        // A row colour meant for the light grid stays readable on a dark one.
        const CellStyle style = cellStyle(index);
        if (!style.foreground.isValid())
            return {};
        // A foreground that comes with its own background is kept as given; only one drawn on the
        // grid's base colour is adjusted.
        return QBrush(style.background.isValid()
                          ? style.foreground
                          : ui::readableColor(style.foreground, m_palette, QPalette::Base));
    }
    case Qt::FontRole: {
        const QFont font = cellStyle(index).font;
        // An empty answer lets the view use its own font.
        return font == m_font ? QVariant() : QVariant(font);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = m_columns[section];
    switch (role) {
    case Qt::DisplayRole:
        return column.title.isEmpty() ? column.field : column.title;
    case Qt::FontRole: {
        if (!column.titleBold)
            return {};
        QFont font = m_font;
        font.setBold(true);
        return font;
    }
    case Qt::ForegroundRole:
        return column.titleColor.isValid()
                   ? QVariant(QBrush(ui::readableColor(column.titleColor, m_palette, QPalette::Button)))
                   : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int field = index.isValid() ? fieldOf(index.column()) : -1;
    // A field of 0 or more means fieldOf() found an open table, so table() can be dereferenced in
    // the last test.
    if (field >= 0 && !m_readOnly && !m_columns[index.column()].readOnly &&
        table()->fieldDefs()[field].type != db::FieldType::AutoInc)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flags are checked again here, so a direct call can't write to a read-only or AutoInc
    // cell either.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Leaving a cell without changing it leaves the record as it was.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true;
    db::Table* open = table();
    const int field = fieldOf(index.column());
    const int row = index.row();
    const GridColumn& column = m_columns[index.column()];
    return ui::guarded(prompter(), [open, field, row, &value, &column] {
        // Moving even onto the current row would store its pending change cell by cell.
        if (row != open->currentRow())
            open->moveTo(row);
        // Comes after the move, since edit() works on the current record.
        open->edit();
        try {
            db::Field(*open, field).setValue(value);
        } catch (const db::ConversionError& refused) {
            // The column's title is the field's name for the user.
            throw refused.namingField(column.title.isEmpty() ? column.field : column.title);
        }
    });
}

} // namespace kilostan::bind
