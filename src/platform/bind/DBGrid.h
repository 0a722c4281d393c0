#pragma once

#include "platform/bind/GridColumn.h"

#include <QList>
#include <QTableView>

namespace kilostan::ui {
class Prompter;
}

namespace kilostan::bind {

class DataSource;
class GridModel;

// A grid over a data source's table, one row per record of the table's view, whole rows
// selected; each column as wide as its title and its cells, at least as the window asks. The selection
// follows the current record and moving the selection (mouse, keys) moves the current record. Unless
// read-only its cells can be edited: the first change puts the record into edit state and moving to another
// row stores it; Ctrl+Delete deletes the current record after the user's confirmation.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const;
    // The display format of the columns that show this field.
    void setColumnDisplay(const QString& field, std::function<QString(const QVariant&)> display);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    void setCellStyleHook(CellStyleHook hook);
    // Where errors of editing and deleting are shown; without one, the data source's.
    void setPrompter(ui::Prompter* prompter);
    // Room for the column titles and a few rows.
    QSize minimumSizeHint() const override;

signals:
    // Sent after the grid has handled the key, so the current record is already the new one.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void followTable();
    void selectionMoved(const QModelIndex& current);
    void deleteCurrent();

    GridModel* m_model;
    bool m_following = false;
};

} // namespace kilostan::bind
