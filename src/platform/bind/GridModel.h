#pragma once

#include "platform/bind/DataSource.h"
#include "platform/bind/GridColumn.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QPointer>

namespace kilostan::ui {
class Prompter;
}

namespace kilostan::bind {

// The rows of a data source's table as the table's view holds them (its order, filter and
// master link), in the columns a window lists. Editing a cell puts the table into edit state
// and writes the field; errors go to the prompter.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return m_source; }
    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return m_columns; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setCellStyleHook(CellStyleHook hook);
    // The grid's own font, which cells keep unless their column or the hook change it.
    void setFont(const QFont& font);
    // The grid's palette, which the column titles' colours are made readable on.
    void setPalette(const QPalette& palette);
    // Without one, the data source's.
    void setPrompter(ui::Prompter* prompter) { m_prompter = prompter; }
    ui::Prompter& prompter() const;

    // The table while it is open, else none.
    db::Table* table() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void reset();
    QList<int> fieldIndexes() const;
    void rowsChanged();
    void currentChanged();
    int fieldOf(int column) const;
    CellStyle cellStyle(const QModelIndex& index) const;

    QPointer<DataSource> m_source;
    QList<GridColumn> m_columns;
    QList<int> m_fields; // the table's field index of each column, -1 where it lacks the field
    int m_rows = 0;
    bool m_readOnly = false;
    CellStyleHook m_styleHook;
    QFont m_font;
    QPalette m_palette;
    ui::Prompter* m_prompter = nullptr;
};

} // namespace kilostan::bind
