#pragma once

#include "platform/db/Schema.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace kilostan::db {

class Connection;
class Engine;
class Table;

enum class TableState { Closed, Browse, Edit, Insert };

// A field of the current record, addressed by name. Reads give the empty (null) value as
// "", 0, 0.0, an invalid date or false; writes convert to the field's type.
class Field {
public:
    Field(Table& table, int index) : m_table(&table), m_index(index) {}

    const FieldDef& def() const;
    const QString& name() const { return def().name; }
    bool isNull() const { return value().isNull(); }
    QVariant value() const;
    QString asString() const;
    int asInteger() const;
    double asFloat() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;

    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }

private:
    friend class Table;
    Table* m_table;
    int m_index;
};

// One cursor over one table file, with the operations the program's windows rely on:
// navigation with at-start/at-end flags, edit/insert/post/cancel/delete, locate on key
// lists, a record filter, a master-detail link through an index, calculated fields and
// event hooks. Every post outside a Batch is its own committed transaction.
class Table : public QObject {
    Q_OBJECT
public:
    using Hook = std::function<void(Table&)>;
    using FilterFunction = std::function<bool(Table&)>;

    explicit Table(Engine& engine, QObject* parent = nullptr);
    ~Table() override;

    // Where the table lies: an alias with a file name ("dane_kil", "Pojazdy.db"), or a folder
    // with a bare name ("/…/dane_kilostan", "Parametry"). Changing either closes nothing.
    void setDatabaseName(const QString& database) { m_database = database; }
    void setTableName(const QString& tableName) { m_tableName = tableName; }
    const QString& databaseName() const { return m_database; }
    const QString& tableName() const { return m_tableName; }
    Engine& engine() const { return m_engine; }

    void open();
    void close();
    bool isOpen() const { return m_state != TableState::Closed; }
    TableState state() const { return m_state; }
    bool isEditing() const { return m_state == TableState::Edit || m_state == TableState::Insert; }
    bool isModified() const { return m_modified; }

    void first();
    void last();
    void next();
    void prior();
    // Makes the record at a row of the view current (for grids).
    void moveTo(int row);
    bool atStart() const { return m_atStart; }
    bool atEnd() const { return m_atEnd; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int recordCount() const { return m_rows.size(); }
    int currentRow() const { return m_current; }

    const QList<FieldDef>& fieldDefs() const { return m_fields; }
    int fieldIndex(const QString& name) const; // -1 when the table lacks it
    Field field(const QString& name);          // DbError when the table lacks it
    Field operator[](const QString& name) { return field(name); }
    QVariant value(const QString& name) { return field(name).value(); }
    void setValue(const QString& name, const QVariant& value) { field(name).setValue(value); }
    // A value of any row of the view, for grids; no move, no hooks.
    const QVariant& rowValue(int row, int fieldIndex) const;
    // The record at a row of the view as its file numbers it (0 for one not stored yet), so that two
    // views of one file can find the same record.
    qint64 rowId(int row) const;

    // keys: field names separated by ";"; values: one per key. Exact match, no options.
    bool locate(const QString& keys, const QVariantList& values);

    void edit();
    void insert();
    void append();
    void post();
    // Writes what the bound controls hold into the pending record, as a post does first, so that
    // a handler can check the record before posting it.
    void updateRecord();
    void cancel();
    void remove();
    void refresh();
    // Posted records are committed at once (or with the batch they belong to); kept for the
    // callers that state the flush explicitly.
    void flush();

    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabledControls > 0; }

    // Keeps the controls detached for a walk over the view, reattached however the walk ends.
    class ControlsDisabled {
    public:
        explicit ControlsDisabled(Table& table) : m_table(table) { m_table.disableControls(); }
        ~ControlsDisabled() { m_table.enableControls(); }
        ControlsDisabled(const ControlsDisabled&) = delete;
        ControlsDisabled& operator=(const ControlsDisabled&) = delete;

    private:
        Table& m_table;
    };

    // A range of one field: the records a filter can accept lie within all the ranges its range
    // function gives, so the engine reads only those from the file; the filter still decides.
    struct KeyRange {
        QString field;
        QVariant low, high;
    };
    using RangeFunction = std::function<QList<KeyRange>()>;

    void setFilterFunction(FilterFunction filter) { m_filter = std::move(filter); }
    // Called once at the start of every read of a filtered view, before its filter sees that
    // read's records.
    void setRangeFunction(RangeFunction ranges) { m_ranges = std::move(ranges); }
    void setFiltered(bool filtered);
    bool isFiltered() const { return m_filtered; }

    // Set while closed: the view holds only these stored fields (besides calculated ones) and
    // reads the others as empty; a record inserted through it leaves them empty. For walks that
    // read and write a few fields of many records. An empty list: every field.
    void limitFields(const QStringList& names) { m_limitedTo = names; }
    // Set while closed: the same table file, master link, order, filter and ranges as another
    // view, whose functions it calls as its own. Opened while the other view is open, it shares
    // that view's connection and layout instead of looking the file up again.
    void selectLike(const Table& other);
    // Records ordered by a secondary index of the table; empty name: natural order.
    void setIndexName(const QString& indexName);
    const QString& indexName() const { return m_indexName; }
    // Shows only the records whose first index fields equal the master's fields.
    void setMaster(Table* master, const QString& masterFields, const QString& indexName);
    void clearMaster();
    Table* master() const { return m_master; }

    void addCalculatedField(const FieldDef& def);
    void setCalcFieldsHook(Hook hook) { m_calcFields = std::move(hook); }

    void setBeforeInsert(Hook hook) { m_beforeInsert = std::move(hook); }
    void setAfterInsert(Hook hook) { m_afterInsert = std::move(hook); }
    void setBeforePost(Hook hook) { m_beforePost = std::move(hook); }
    void setAfterPost(Hook hook) { m_afterPost = std::move(hook); }
    void setAfterDelete(Hook hook) { m_afterDelete = std::move(hook); }

    // All posts of the table's file between construction and commit() are committed at once;
    // without commit() they are rolled back and the file's open views re-read.
    class Batch {
    public:
        explicit Batch(Table& table);
        // A batch over the files of several tables (a save that writes trips, costs and the
        // vehicle): their posts are committed as one transaction, all files or none.
        Batch(std::initializer_list<Table*> tables);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        void commit();

    private:
        void leaveAll();

        std::shared_ptr<Connection> m_connection;
        std::vector<std::shared_ptr<Connection>> m_guests; // files joined to m_connection
        bool m_done = false;
    };

    // Bound controls hold typed text until the record is stored: each registers a routine that
    // writes its text into the record, run at the start of every post while the owner lives.
    void addRecordUpdater(QObject* owner, std::function<void()> update);

    // Re-reads the rows after the file changed under this view (used by the connection).
    void reload();

signals:
    // The set or order of rows changed (open, close, refresh, insert, post, delete).
    void rowsChanged();
    // The current record moved or its values changed.
    void currentChanged();
    void stateChanged();
    // A text written into a field of the current record was longer than the field holds and was
    // cut to its size.
    void textCut(const QString& fieldName, int size);

private:
    friend class Field;
    struct Row {
        qint64 rowid = 0; // 0: not stored yet
        QVector<QVariant> values;
    };

    void requireOpen() const;
    QList<FieldDef> limitedFields(const QList<FieldDef>& stored) const;
    void checkBrowseMode();
    const Row* readRow() const;
    Row* writeRow(int fieldIndex);
    QVariant readValue(int fieldIndex) const;
    void writeValue(int fieldIndex, const QVariant& value);
    void loadRows();
    Row rowFromStatement(class Statement& statement) const;
    void calculate(Row& row);
    bool accepts(Row& row);
    QString orderClause() const;
    QString narrowingIndex(const QStringList& fixedFields) const;
    QStringList orderFields() const;
    // Caches the field positions and letter-case rule of the order, after open or a new index.
    void cacheOrder();
    int compareRows(const Row& a, const Row& b) const;
    bool sameOrderKeys(const Row& a, const Row& b) const;
    int sortedPosition(const Row& row) const;
    void storeRow(Row& row);
    void setCurrent(int row);
    void setState(TableState state);
    void beginNewRecord(int position);
    void fillLinkFields(Row& row);
    QVariantList linkValues() const;
    void masterMoved();
    void notifyRows();
    void notifyCurrent();
    void notifyDetails();

    Engine& m_engine;
    QString m_database;
    QString m_tableName;
    std::shared_ptr<Connection> m_connection;
    QString m_sqlName;
    TableLayout m_fileLayout; // as read from the file at open
    std::shared_ptr<Connection> m_connectionOfLike;
    QList<FieldDef> m_fields; // stored fields first, then calculated ones
    int m_storedCount = 0;
    int m_autoIncIndex = -1;
    QList<IndexDef> m_indexes;
    QHash<QString, int> m_fieldByName;      // lower-case name -> position
    QHash<QString, int> m_fieldByExactName; // the name as the layout spells it -> position
    QStringList m_limitedTo;
    QList<int> m_orderKeys; // field positions of the order, without the rowid
    bool m_orderIgnoresCase = false;

    QVector<Row> m_rows;
    int m_current = -1;
    bool m_atStart = true;
    bool m_atEnd = true;
    TableState m_state = TableState::Closed;
    Row m_saved;                 // the record as it was before edit
    std::vector<bool> m_written; // the stored fields written since the edit or insert began
    bool m_modified = false;
    int m_insertedAt = -1;
    const Row* m_probe = nullptr; // the row a filter or calculation is looking at
    Row* m_calcTarget = nullptr;

    int m_disabledControls = 0;
    bool m_filtered = false;
    FilterFunction m_filter;
    RangeFunction m_ranges;
    QString m_indexName;
    Table* m_master = nullptr;
    QStringList m_masterFields;
    QVariantList m_appliedLink;
    QList<Table*> m_details;
    QList<FieldDef> m_calculatedFields;
    QList<std::pair<QObject*, std::function<void()>>> m_recordUpdaters;
    Hook m_calcFields;
    Hook m_beforeInsert, m_afterInsert, m_beforePost, m_afterPost, m_afterDelete;
};

} // namespace kilostan::db
