/*
 * Stands between one table and the controls, sending on the table's signals as its own so that
 * controls connect only once. A change of table goes through attach(), which swaps the connections
 * and then announces the new table.
 */
#include "platform/bind/DataSource.h"

#include "platform/bind/FieldLabel.h"
#include "platform/db/Table.h"
#include "platform/ui/Prompter.h"

#include <QWidget>

namespace kilostan::bind {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(db::Table* table, QObject* parent) : QObject(parent) {
    setTable(table);
}

void DataSource::setTable(db::Table* table) {
    if (table != m_table)
        attach(table);
}

void DataSource::attach(db::Table* table) {
    // Entries never connected are default connections, for which disconnect does nothing.
    for (auto& connection : m_connections)
        disconnect(connection);
    m_table = table;
    if (table) {
        m_connections[0] = connect(table, &db::Table::rowsChanged, this, &DataSource::rowsChanged);
        m_connections[1] = connect(table, &db::Table::currentChanged, this, &DataSource::currentChanged);
        m_connections[2] = connect(table, &db::Table::stateChanged, this, &DataSource::stateChanged);
        // A table destroyed under its controls leaves them empty instead of dangling (the
        // pointer is already cleared when the signal comes, hence no comparison here).
        m_connections[3] = connect(table, &QObject::destroyed, this, [this] { attach(nullptr); });
        m_connections[4] = connect(table, &db::Table::textCut, this, &DataSource::textCut);
    }
    // Sent for a null table too, so that controls let go of the old one.
    emit tableChanged();
}

void DataSource::textCut(const QString& fieldName, int size) {
    QWidget* window =
        parent() && parent()->isWidgetType() ? static_cast<QWidget*>(parent())->window() : nullptr;
    // A cut in a window not on screen goes unannounced.
    if (window && window->isVisible() && m_table)
        sayTextCut(*window, *m_table, fieldName, size);
}

db::Table* DataSource::table() const {
    return m_table;
}

ui::Prompter& DataSource::prompter() const {
    // One instance shared by all data sources without a prompter of their own, created on first
    // use.
    static ui::WidgetPrompter standardBoxes;
    return m_prompter ? *m_prompter : standardBoxes;
}

} // namespace kilostan::bind
