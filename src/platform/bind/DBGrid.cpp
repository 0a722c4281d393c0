#include "platform/bind/DBGrid.h"

#include "platform/bind/DataSource.h"
#include "platform/bind/Deletion.h"
#include "platform/bind/GridModel.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

namespace kilostan::bind {
namespace {

// Column titles that size their columns to the title and the cells below it, never narrower than
// the width the window gave the column.
class FittingHeader : public QHeaderView {
public:
    explicit FittingHeader(DBGrid* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {
        setSectionResizeMode(QHeaderView::ResizeToContents);
        setStretchLastSection(true);
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        const QList<GridColumn>& columns = m_grid->columns();
        if (logicalIndex >= 0 && logicalIndex < columns.size())
            size.setWidth(std::max(size.width(), columns[logicalIndex].width));
        return size;
    }

private:
    const DBGrid* m_grid;
};

// A grid shows at least this many rows where its window has the room.
constexpr int kLeastRowsShown = 5;

} // namespace

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), m_model(new GridModel(this)) {
    m_model->setFont(font());
    m_model->setPalette(palette());
    setHorizontalHeader(new FittingHeader(this));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab and Shift+Tab go on to the window's other controls; the arrows move within the grid.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    // One line per record, as many records as the grid has room for.
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setReadOnly(false);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::selectionMoved);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::followTable);
}

void DBGrid::setDataSource(DataSource* source) {
    if (DataSource* old = m_model->dataSource())
        disconnect(old, nullptr, this, nullptr);
    // The model hears of changed rows before the grid looks for the current one among them.
    m_model->setDataSource(source);
    if (source) {
        connect(source, &DataSource::rowsChanged, this, &DBGrid::followTable);
        connect(source, &DataSource::currentChanged, this, &DBGrid::followTable);
    }
    followTable();
}

DataSource* DBGrid::dataSource() const {
    return m_model->dataSource();
}

void DBGrid::setColumns(const QList<GridColumn>& columns) {
    m_model->setColumns(columns);
}

const QList<GridColumn>& DBGrid::columns() const {
    return m_model->columns();
}

void DBGrid::setColumnDisplay(const QString& field, std::function<QString(const QVariant&)> display) {
    QList<GridColumn> changed = columns();
    for (GridColumn& column : changed)
        if (column.field == field)
            column.display = display;
    setColumns(changed);
}

void DBGrid::setReadOnly(bool readOnly) {
    m_model->setReadOnly(readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                   QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

bool DBGrid::isReadOnly() const {
    return m_model->isReadOnly();
}

void DBGrid::setCellStyleHook(CellStyleHook hook) {
    m_model->setCellStyleHook(std::move(hook));
}

void DBGrid::setPrompter(ui::Prompter* prompter) {
    m_model->setPrompter(prompter);
}

QSize DBGrid::minimumSizeHint() const {
    QSize size = QTableView::minimumSizeHint();
    const int rows = horizontalHeader()->sizeHint().height() +
                     kLeastRowsShown * verticalHeader()->defaultSectionSize() +
                     horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
    size.setHeight(std::max(size.height(), rows));
    return size;
}

void DBGrid::followTable() {
    const db::Table* table = m_model->table();
    const int row = table ? table->currentRow() : -1;
    if (currentIndex().row() == row && (row < 0 || selectionModel()->isRowSelected(row)))
        return;
    QScopedValueRollback following(m_following, true);
    if (row < 0 || m_model->columnCount() == 0) {
        selectionModel()->clear();
        return;
    }
    setCurrentIndex(m_model->index(row, std::max(currentIndex().column(), 0)));
}

void DBGrid::selectionMoved(const QModelIndex& current) {
    db::Table* table = m_model->table();
    if (m_following || !table || !current.isValid() || current.row() == table->currentRow())
        return;
    // Moving stores a changed record; when it is refused the selection goes back to it.
    const DataSource* source = dataSource();
    if (!source || source->mayMove())
        ui::guarded(m_model->prompter(), [table, &current] { table->moveTo(current.row()); });
    if (table->currentRow() != current.row())
        // The view is still handling the click or key that moved it; it settles first.
        QTimer::singleShot(0, this, &DBGrid::followTable);
}

void DBGrid::deleteCurrent() {
    db::Table* table = m_model->table();
    if (table && !isReadOnly() && !table->isEmpty())
        ui::guarded(m_model->prompter(),
                    [this, table] { removeAfterConfirmation(*table, m_model->prompter()); });
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier)
        deleteCurrent();
    else
        QTableView::keyPressEvent(event);
    emit keyPressed(event->key(), event->modifiers());
}

void DBGrid::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    emit keyReleased(event->key(), event->modifiers());
}

void DBGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // The grid's own cell editor, another window coming up or a popup do not take the user
    // away from the grid.
    const bool away = event->reason() != Qt::ActiveWindowFocusReason &&
                      event->reason() != Qt::PopupFocusReason && !isAncestorOf(QApplication::focusWidget());
    if (away)
        emit focusLeft();
}

void DBGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        m_model->setFont(font());
    if (event->type() == QEvent::PaletteChange)
        m_model->setPalette(palette());
    QTableView::changeEvent(event);
}

} // namespace kilostan::bind
