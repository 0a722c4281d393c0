#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace kilostan::db {
class Table;
}

namespace kilostan::ui {
class Prompter;
}

namespace kilostan::bind {

// The link between data-aware controls and one table view. Controls follow the table's
// signals through the data source, so pointing it at another table re-binds all of them.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(db::Table* table, QObject* parent = nullptr);

    void setTable(db::Table* table);
    db::Table* table() const;

    // Where the controls linked here show the errors of what the user did in them; without
    // one, the toolkit's standard error box.
    void setPrompter(ui::Prompter* prompter) { m_prompter = prompter; }
    ui::Prompter& prompter() const;

    // Asked before a grid moves the table to another record; false keeps the current one.
    // The window settles there what depends on the record, such as an entry typed for it.
    void setMayMove(std::function<bool()> check) { m_mayMove = std::move(check); }
    bool mayMove() const { return !m_mayMove || m_mayMove(); }

signals:
    void tableChanged();
    // The table's own signals, passed on.
    void rowsChanged();
    void currentChanged();
    void stateChanged();

private:
    void attach(db::Table* table);

    // The table cut a text to its field's size: the window that shows the table says so.
    void textCut(const QString& fieldName, int size);

    QPointer<db::Table> m_table;
    QMetaObject::Connection m_connections[5];
    ui::Prompter* m_prompter = nullptr;
    std::function<bool()> m_mayMove;
};

} // namespace kilostan::bind
