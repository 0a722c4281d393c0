/*
 * Keeps the rows of one view of a table file in memory and moves a cursor over them. open() takes
 * the layout from the connection, loadRows() turns link, ranges and order into one SELECT, and
 * accepts() decides which rows stay in m_rows. A Field holds just a position; its reads and writes
 * go to the row being calculated or filtered, if there is one, and otherwise to the current row.
 * An edit changes the row in m_rows first; post() then stores it by rowid, while cancel() restores
 * the saved copy. Moving the cursor first ends a pending edit, then tells controls and detail
 * tables.
 */
#include "platform/db/Table.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Values.h"

#include <QDateTime>
#include <algorithm>
#include <utility>

namespace kilostan::db {

// ---- Field ----

const FieldDef& Field::def() const {
    // The position counts into the field list built by open(), so a Field must not be used after
    // close() has emptied that list.
    return m_table->m_fields[m_index];
}

QVariant Field::value() const {
    return m_table->readValue(m_index);
}

QString Field::asString() const {
    return fieldText(def(), value());
}

int Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull())
        return 0;
    // An int is returned as it is; other types go through the general conversion, with a makeshift
    // Integer definition that bears this field's name.
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    return toFieldValue(FieldDef{name(), FieldType::Integer, 0, false}, v).toInt();
}

double Field::asFloat() const {
    const QVariant v = value();
    if (v.isNull())
        return 0.0;
    // Dates read as a day number. The time of day is dropped, so a DateTime at 18:00 gives the
    // same number as midnight of that day.
    if (def().type == FieldType::Date || def().type == FieldType::DateTime)
        return dayNumber(v.toDate());
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
        return v.toDouble();
    return toFieldValue(FieldDef{name(), FieldType::Float, 0, false}, v).toDouble();
}

QDate Field::asDate() const {
    const QVariant v = value();
    return v.isNull() ? QDate() : toFieldValue(FieldDef{name(), FieldType::Date, 0, false}, v).toDate();
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    return v.isNull() ? QDateTime()
                      : toFieldValue(FieldDef{name(), FieldType::DateTime, 0, false}, v).toDateTime();
}

bool Field::asBoolean() const {
    const QVariant v = value();
    return !v.isNull() && toFieldValue(FieldDef{name(), FieldType::Boolean, 0, false}, v).toBool();
}

void Field::setValue(const QVariant& value) {
    m_table->writeValue(m_index, value);
}

// ---- Table: opening ----

Table::Table(Engine& engine, QObject* parent) : QObject(parent), m_engine(engine) {}

// Unhooks both ends of the master link, so that neither side keeps a pointer to a destroyed table.
// A detail that loses its master this way keeps its rows for now, but its next read is no longer
// narrowed by the link.
Table::~Table() {
    for (Table* detail : std::as_const(m_details))
        detail->m_master = nullptr;
    if (m_master)
        m_master->m_details.removeAll(this);
    if (m_connection)
        m_connection->detach(this);
}

void Table::open() {
    if (isOpen())
        return;
    // A view selected like an open one reads the same file through the same connection.
    std::shared_ptr<Connection> connection = std::exchange(m_connectionOfLike, nullptr);
    // In the other case selectLike() has already copied the layout and the SQL name. The shared
    // connection is used up by one open; a later open looks the file up again.
    if (!connection) {
        connection = m_engine.connection(m_engine.tableFile(m_database, m_tableName));
        m_fileLayout = connection->layout();
        m_sqlName = connection->tableName();
    }
    // An unknown name in the limited list throws here, while the state is still Closed and nothing
    // is attached.
    m_fields = limitedFields(m_fileLayout.fields);
    m_indexes = m_fileLayout.indexes;
    // The border between file columns and calculated fields: with 5 stored and 2 calculated
    // fields, positions 0 to 4 are read from the file and 5 to 6 are filled by the hook.
    m_storedCount = m_fields.size();
    m_autoIncIndex = -1;
    for (int i = 0; i < m_storedCount; ++i)
        if (m_fields[i].type == FieldType::AutoInc)
            m_autoIncIndex = i;
    m_fields += m_calculatedFields;
    m_fieldByName.clear();
    m_fieldByExactName.clear();
    for (int i = 0; i < m_fields.size(); ++i) {
        m_fieldByName.insert(m_fields[i].name.toLower(), i);
        m_fieldByExactName.insert(m_fields[i].name, i);
    }
    // Needs m_indexes and the two name maps, so it comes after them.
    cacheOrder();
    m_connection = std::move(connection);
    m_connection->attach(this);
    // Set before the rows are read, because the calculation and filter functions read fields
    // through readValue(), which throws on a closed table.
    m_state = TableState::Browse;
    try {
        loadRows();
    } catch (...) {
        close();
        throw;
    }
    setCurrent(m_rows.isEmpty() ? -1 : 0);
    // setCurrent() clears both flags, so they are set after it.
    m_atStart = true;
    m_atEnd = m_rows.isEmpty();
    notifyRows();
    emit stateChanged();
}

// The result follows the order of m_limitedTo, not that of the file, so field positions in a
// limited view can differ from those in a full one.
QList<FieldDef> Table::limitedFields(const QList<FieldDef>& stored) const {
    if (m_limitedTo.isEmpty())
        return stored;
    QList<FieldDef> kept;
    for (const QString& name : m_limitedTo) {
        const auto found = std::find_if(stored.begin(), stored.end(), [&name](const FieldDef& field) {
            return field.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == stored.end())
            throw DbError(QStringLiteral("Pole '%1' nie istnieje w tablicy %2").arg(name, m_tableName));
        kept << *found;
    }
    return kept;
}

// Calculated fields, hooks and the limited field list are not taken over; a filter that reads a
// calculated field needs that field added to this view as well.
void Table::selectLike(const Table& other) {
    if (isOpen())
        throw DbError(QStringLiteral("Tablica %1 jest otwarta").arg(m_tableName));
    m_database = other.m_database;
    m_tableName = other.m_tableName;
    if (other.isOpen()) {
        m_connectionOfLike = other.m_connection;
        m_fileLayout = other.m_fileLayout;
        m_sqlName = other.m_sqlName;
    }
    setMaster(other.m_master, other.m_masterFields.join(QLatin1Char(';')), other.m_indexName);
    m_filter = other.m_filter;
    m_ranges = other.m_ranges;
    m_filtered = other.m_filtered;
}

// A pending edit or insert is dropped, not posted.
void Table::close() {
    if (!isOpen())
        return;
    m_connection->detach(this);
    m_connection.reset();
    m_rows.clear();
    m_current = -1;
    m_atStart = m_atEnd = true;
    m_modified = false;
    m_insertedAt = -1;
    m_state = TableState::Closed;
    m_fields.clear();
    m_fieldByName.clear();
    m_fieldByExactName.clear();
    m_storedCount = 0;
    notifyRows();
    emit stateChanged();
    // A closed master gives no link values, so an open detail that showed records under it
    // re-reads and becomes empty.
    notifyDetails();
}

void Table::requireOpen() const {
    if (!isOpen())
        throw DbError(QStringLiteral("Tablica %1 nie jest otwarta").arg(m_tableName));
}

// ---- Reading rows ----

QStringList Table::orderFields() const {
    // The primary index has an empty name and is not matched here; an empty m_indexName gives no
    // key fields, which leaves rowid order.
    for (const IndexDef& index : m_indexes)
        if (!m_indexName.isEmpty() && index.name.compare(m_indexName, Qt::CaseInsensitive) == 0)
            return index.fields;
    return {};
}

void Table::cacheOrder() {
    m_orderKeys.clear();
    m_orderIgnoresCase = false;
    for (const IndexDef& index : m_indexes)
        if (!m_indexName.isEmpty() && index.name.compare(m_indexName, Qt::CaseInsensitive) == 0)
            m_orderIgnoresCase = index.caseInsensitive;
    for (const QString& field : orderFields())
        m_orderKeys << fieldIndex(field);
}

QString Table::orderClause() const {
    QStringList keys;
    for (const QString& field : orderFields())
        keys << quoteName(field) + (m_orderIgnoresCase ? QStringLiteral(" COLLATE NOCASE") : QString());
    // The rowid settles ties between equal keys, as it does in compareRows(), so a row placed by a
    // post and a row read from the file follow the same rule.
    keys << QStringLiteral("rowid");
    return keys.join(QStringLiteral(", "));
}

QVariantList Table::linkValues() const {
    QVariantList values;
    // An empty list means there is no master record to link to. That differs from a list holding a
    // null, which is a master record whose link field is empty; loadRows() shows no rows for
    // either.
    if (!m_master || !m_master->isOpen() || m_master->isEmpty())
        return values;
    for (const QString& name : m_masterFields) {
        const int index = m_master->fieldIndex(name);
        if (index < 0)
            throw DbError(QStringLiteral("Tablica %1 nie ma pola %2").arg(m_master->tableName(), name));
        values << m_master->readValue(index);
    }
    return values;
}

// Column 0 is the rowid, so stored field i is read from column i + 1; loadRows() must select in
// that order. Calculated positions stay null until calculate() runs.
Table::Row Table::rowFromStatement(Statement& statement) const {
    Row row;
    row.rowid = statement.rowid(0);
    row.values.resize(m_fields.size());
    for (int i = 0; i < m_storedCount; ++i)
        row.values[i] = statement.fieldValue(i + 1, m_fields[i]);
    return row;
}

void Table::loadRows() {
    m_rows.clear();
    QStringList columns{QStringLiteral("rowid")};
    for (int i = 0; i < m_storedCount; ++i)
        columns << quoteName(m_fields[i].name);
    QStringList conditions;
    QStringList conditionFields;
    QVariantList bound;
    if (m_master) {
        const QVariantList link = linkValues();
        // Recorded before the early return below, so that masterMoved() can also tell that an
        // empty or null link has not changed.
        m_appliedLink = link;
        // The link pairs master fields with the leading index fields by position: two master
        // fields are matched to the first two fields of the index. An index with fewer fields than
        // that yields no rows.
        const QStringList keys = orderFields().mid(0, m_masterFields.size());
        if (link.isEmpty() || keys.size() < m_masterFields.size() ||
            std::any_of(link.begin(), link.end(), [](const QVariant& v) { return v.isNull(); }))
            return; // no master record: no detail records
        for (int i = 0; i < keys.size(); ++i) {
            const FieldDef& def = field(keys[i]).def();
            conditions << quoteName(def.name) + QStringLiteral(" = ?");
            conditionFields << def.name;
            // The master's value is first converted to the detail field's type and then to its
            // stored form, so that the comparison is made with what the file holds.
            bound << toStored(def, toFieldValue(def, link[i]));
        }
    }
    // Without an active filter the ranges are not asked for, since they merely narrow what the
    // filter would accept.
    if (m_filtered && m_filter && m_ranges) {
        for (const KeyRange& range : m_ranges()) {
            const FieldDef& def = field(range.field).def();
            const QVariant low = toStored(def, toFieldValue(def, range.low));
            const QVariant high = toStored(def, toFieldValue(def, range.high));
            conditionFields << def.name;
            // An equality lets the next key of an index narrow the read too.
            if (low == high) {
                conditions << quoteName(def.name) + QStringLiteral(" = ?");
                bound << low;
            } else {
                // BETWEEN includes both ends, so a record lying exactly on low or high still
                // reaches the filter.
                conditions << quoteName(def.name) + QStringLiteral(" BETWEEN ? AND ?");
                bound << low << high;
            }
        }
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(columns.join(QStringLiteral(", ")), m_connection->qualifiedName(m_sqlName));
    // INDEXED BY is binding: SQLite refuses the statement when it cannot use the named index. The
    // name therefore has to come from an index that leads with a field fixed in the WHERE clause.
    if (const QString index = narrowingIndex(conditionFields); !index.isEmpty())
        sql += QStringLiteral(" INDEXED BY ") + quoteName(index);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + orderClause();
    Statement statement(*m_connection, sql);
    // The values were collected in the order of their question marks, link first and ranges after;
    // a new condition must append to both lists together.
    for (int i = 0; i < bound.size(); ++i)
        statement.bind(i + 1, bound[i]);
    while (statement.step()) {
        Row row = rowFromStatement(statement);
        if (accepts(row))
            m_rows.append(std::move(row));
    }
}

// Left to itself, SQLite prefers the index that gives the view's order, walking every record of
// the master (all of a vehicle's years, say) to find the few the ranges want; an index that leads
// with more of the fields the read fixes reads only those and leaves a few rows to sort.
QString Table::narrowingIndex(const QStringList& fixedFields) const {
    // Counts the fields from the front of an index that the read fixes, stopping at the first gap.
    // With A and C fixed, an index on A, C, B counts 2, but one on A, B, C counts 1, because B
    // interrupts it.
    const auto leadingFixed = [&fixedFields](const IndexDef& index) {
        int count = 0;
        while (count < index.fields.size() && fixedFields.contains(index.fields[count], Qt::CaseInsensitive))
            ++count;
        return count;
    };
    int orderCount = 0;
    const IndexDef* best = nullptr;
    int bestCount = 0;
    for (const IndexDef& index : m_indexes) {
        // An index without a name cannot be cited in INDEXED BY.
        if (index.name.isEmpty())
            continue;
        const int count = leadingFixed(index);
        if (index.name.compare(m_indexName, Qt::CaseInsensitive) == 0)
            orderCount = count;
        // On a tie the index listed first stays.
        if (count > bestCount) {
            best = &index;
            bestCount = count;
        }
    }
    // SQLite is overruled just when another index beats the order's own. If the order index counts
    // 1 and the best counts 2, the best is named; at 1 against 1 the choice is left to SQLite.
    return best && bestCount > orderCount ? best->name : QString();
}

void Table::calculate(Row& row) {
    if (!m_calcFields || m_calculatedFields.isEmpty())
        return;
    // Emptied first, so that a field the hook leaves alone this time becomes null instead of
    // keeping its previous result.
    for (int i = m_storedCount; i < m_fields.size(); ++i)
        row.values[i] = QVariant();
    // The previous pointers are put back on return and on a throw alike. Otherwise later reads and
    // writes would go on using this row, which may be a local that no longer exists.
    const Row* probe = m_probe;
    Row* target = m_calcTarget;
    m_probe = &row;
    m_calcTarget = &row;
    try {
        m_calcFields(*this);
    } catch (...) {
        m_probe = probe;
        m_calcTarget = target;
        throw;
    }
    m_probe = probe;
    m_calcTarget = target;
}

bool Table::accepts(Row& row) {
    // Runs before the filter, so that the filter can test calculated fields.
    calculate(row);
    if (!m_filtered || !m_filter)
        return true;
    const Row* probe = m_probe;
    // Lets the filter read this row through the ordinary field calls although it is not in m_rows
    // yet and the cursor has not moved.
    m_probe = &row;
    bool accepted = false;
    try {
        accepted = m_filter(*this);
    } catch (...) {
        m_probe = probe;
        throw;
    }
    m_probe = probe;
    return accepted;
}

// ---- Fields ----

int Table::fieldIndex(const QString& name) const {
    // Callers nearly always spell a name as the layout does; the case-blind lookup is the fallback.
    if (const auto exact = m_fieldByExactName.constFind(name); exact != m_fieldByExactName.cend())
        return *exact;
    return m_fieldByName.value(name.toLower(), -1);
}

Field Table::field(const QString& name) {
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError(QStringLiteral("Pole '%1' nie istnieje w tablicy %2").arg(name, m_tableName));
    return Field(*this, index);
}

// Returns a reference into m_rows, or to a shared null for a position out of range. It must not be
// held across anything that changes the rows, such as a post or refresh.
const QVariant& Table::rowValue(int row, int fieldIndex) const {
    static const QVariant none;
    if (row < 0 || row >= m_rows.size() || fieldIndex < 0 || fieldIndex >= m_fields.size())
        return none;
    return m_rows[row].values[fieldIndex];
}

qint64 Table::rowId(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows[row].rowid : 0;
}

const Table::Row* Table::readRow() const {
    // The probed row goes before the current one, so reads inside a filter or calculation concern
    // the row under test.
    if (m_probe)
        return m_probe;
    if (m_current < 0 || m_current >= m_rows.size())
        return nullptr;
    return &m_rows[m_current];
}

QVariant Table::readValue(int fieldIndex) const {
    requireOpen();
    const Row* row = readRow();
    return row ? row->values[fieldIndex] : QVariant();
}

// Has two routes. Inside a calculation it may set calculated fields alone, in any state and
// without notice to the controls. Outside one it needs Edit or Insert, and refuses calculated
// fields and the auto-increment field.
void Table::writeValue(int fieldIndex, const QVariant& value) {
    requireOpen();
    const FieldDef& def = m_fields[fieldIndex];
    const bool calculated = fieldIndex >= m_storedCount;
    if (m_calcTarget) {
        if (!calculated)
            throw DbError(QStringLiteral("Pole %1 nie jest polem obliczanym").arg(def.name));
        m_calcTarget->values[fieldIndex] = toFieldValue(def, value);
        return;
    }
    if (!isEditing())
        throw DbError(QStringLiteral("Tablica %1 nie jest w trybie edycji").arg(m_tableName));
    if (calculated || fieldIndex == m_autoIncIndex)
        throw DbError(QStringLiteral("Pole %1 jest tylko do odczytu").arg(def.name));
    Row& row = m_rows[m_current];
    row.values[fieldIndex] = toFieldValue(def, value);
    // A stored text shorter than the given one counts as cut: 12 characters written to a field of
    // 10 come back as 10. The signal goes out last, when the row and the controls already hold the
    // shortened text.
    const bool cut = def.type == FieldType::String && value.typeId() == QMetaType::QString &&
                     row.values[fieldIndex].toString().size() < value.toString().size();
    m_written[fieldIndex] = true;
    m_modified = true;
    // Calculated fields follow each write at once, not just after the post.
    calculate(row);
    notifyCurrent();
    if (cut)
        emit textCut(def.name, def.size);
}

// ---- Navigation ----

void Table::checkBrowseMode() {
    // Ends a pending edit before the cursor moves. An untouched new record is dropped, so append()
    // followed by next() leaves no blank record behind. If the post throws, the move does not take
    // place and the record stays pending.
    requireOpen();
    if (isEditing()) {
        if (m_modified)
            post();
        else
            cancel();
    }
}

// Takes -1 for no current row. Both end flags are cleared here, so callers that land on an end set
// them afterwards.
void Table::setCurrent(int row) {
    m_current = row;
    m_atStart = false;
    m_atEnd = false;
    notifyCurrent();
    notifyDetails();
}

void Table::first() {
    checkBrowseMode();
    setCurrent(m_rows.isEmpty() ? -1 : 0);
    m_atStart = true;
    m_atEnd = m_rows.isEmpty();
}

void Table::last() {
    checkBrowseMode();
    setCurrent(m_rows.size() - 1);
    m_atEnd = true;
    m_atStart = m_rows.isEmpty();
}

void Table::next() {
    checkBrowseMode();
    // At the last row the cursor stays and just the flag changes. With 3 rows, two calls from the
    // first row reach row 2, and the third sets atEnd(), so a loop that runs until atEnd() handles
    // the last row too.
    if (m_current + 1 >= m_rows.size()) {
        m_atEnd = true;
        m_atStart = m_rows.isEmpty();
        return;
    }
    setCurrent(m_current + 1);
}

void Table::prior() {
    checkBrowseMode();
    if (m_current <= 0) {
        m_atStart = true;
        m_atEnd = m_rows.isEmpty();
        return;
    }
    setCurrent(m_current - 1);
}

void Table::moveTo(int row) {
    checkBrowseMode();
    // Tested after checkBrowseMode(), because posting or cancelling can change the number of rows
    // and the current position.
    if (row < 0 || row >= m_rows.size() || row == m_current)
        return;
    setCurrent(row);
}

bool Table::locate(const QString& keys, const QVariantList& values) {
    checkBrowseMode();
    const QStringList names = keys.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size())
        throw DbError(QStringLiteral("Liczba wartości nie odpowiada polom '%1'").arg(keys));
    QList<int> fields;
    QVariantList wanted;
    for (int i = 0; i < names.size(); ++i) {
        const int index = field(names[i].trimmed()).m_index;
        fields << index;
        wanted << toFieldValue(m_fields[index], values[i]);
    }
    // Searches the loaded rows from the top in view order, so records the filter rejected are not
    // found and the first match wins. Without a match the cursor stays where it is.
    for (int row = 0; row < m_rows.size(); ++row) {
        bool match = true;
        // Null has to meet null: the extra test keeps an empty field apart from a value that
        // compareValues() might call equal to it.
        for (int i = 0; i < fields.size() && match; ++i)
            match = compareValues(m_rows[row].values[fields[i]], wanted[i], false) == 0 &&
                    m_rows[row].values[fields[i]].isNull() == wanted[i].isNull();
        if (match) {
            setCurrent(row);
            return true;
        }
    }
    return false;
}

// ---- Changing records ----

void Table::setState(TableState state) {
    // While the controls are disabled the signal is held back; enableControls() sends it later.
    if (m_state == state)
        return;
    m_state = state;
    if (m_disabledControls == 0)
        emit stateChanged();
}

void Table::edit() {
    requireOpen();
    if (isEditing())
        return;
    if (m_rows.isEmpty()) {
        insert();
        return;
    }
    // The copy serves three purposes: cancel() restores it, storeRow() finds the changed fields by
    // it, and post() sees from it whether the order keys changed.
    m_saved = m_rows[m_current];
    m_written.assign(m_storedCount, false);
    m_modified = false;
    setState(TableState::Edit);
}

void Table::insert() {
    checkBrowseMode();
    // The new row takes the current row's place and pushes that one down; in an empty view it goes
    // to position 0.
    beginNewRecord(m_current < 0 ? 0 : m_current);
}

void Table::append() {
    checkBrowseMode();
    beginNewRecord(m_rows.size());
}

// Copies the master's link values into the leading index fields, so that the new record belongs to
// the master record on show. The values bypass writeValue(), so they do not mark the record as
// modified.
void Table::fillLinkFields(Row& row) {
    const QVariantList link = linkValues();
    const QStringList keys = orderFields();
    for (int i = 0; i < link.size() && i < keys.size(); ++i) {
        const int index = fieldIndex(keys[i]);
        row.values[index] = toFieldValue(m_fields[index], link[i]);
    }
}

void Table::beginNewRecord(int position) {
    // Called before anything has changed, so a hook that throws stops the insert with nothing to
    // undo.
    if (m_beforeInsert)
        m_beforeInsert(*this);
    Row row;
    row.values.resize(m_fields.size());
    fillLinkFields(row);
    m_rows.insert(position, row);
    m_written.assign(m_storedCount, false);
    m_insertedAt = position;
    m_modified = false;
    m_current = position;
    m_atStart = m_atEnd = false;
    setState(TableState::Insert);
    notifyRows();
    notifyCurrent();
    // The state is already Insert, so the hook can set default values. Each such write marks the
    // record as modified, and leaving it will then post it instead of dropping it.
    if (m_afterInsert)
        m_afterInsert(*this);
}

void Table::storeRow(Row& row) {
    QStringList names;
    QVariantList values;
    const bool inserting = m_state == TableState::Insert;
    for (int i = 0; i < m_storedCount; ++i) {
        const FieldDef& def = m_fields[i];
        // Left out of the statement so that SQLite assigns the number; it is read back after the
        // insert.
        if (i == m_autoIncIndex)
            continue;
        // Checked for an edit as well, even for fields that were not written, so an old record
        // with an empty required field cannot be posted until that field is filled.
        if (def.required && row.values[i].isNull())
            throw DbError(QStringLiteral("Pole %1 musi mieć wartość").arg(def.name));
        // An edit stores only the fields written since it began, and of those the ones that changed.
        if (!inserting && (!m_written[i] || (compareValues(row.values[i], m_saved.values[i], false) == 0 &&
                                             row.values[i].isNull() == m_saved.values[i].isNull())))
            continue;
        names << def.name;
        values << toStored(def, row.values[i]);
    }
    QString sql;
    if (inserting) {
        QStringList quotedNames, marks;
        for (const QString& name : names) {
            quotedNames << quoteName(name);
            marks << QStringLiteral("?");
        }
        sql =
            names.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_connection->qualifiedName(m_sqlName))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(m_connection->qualifiedName(m_sqlName), quotedNames.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", ")));
    } else {
        // Nothing really changed, so no UPDATE is run; post() still completes as usual.
        if (names.isEmpty())
            return;
        QStringList sets;
        for (const QString& name : names)
            sets << quoteName(name) + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                  .arg(m_connection->qualifiedName(m_sqlName), sets.join(QStringLiteral(", ")));
        // Goes last, to match the final question mark in WHERE rowid = ?.
        values << row.rowid;
    }
    Statement statement(*m_connection, sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
    statement.step();
    if (inserting) {
        // Must be read right after the insert on the same connection, since another insert there
        // would replace it.
        row.rowid = sqlite3_last_insert_rowid(m_connection->handle());
        if (m_autoIncIndex >= 0)
            row.values[m_autoIncIndex] = static_cast<int>(row.rowid);
    }
}

int Table::compareRows(const Row& a, const Row& b) const {
    for (int index : m_orderKeys)
        if (const int c = compareValues(a.values[index], b.values[index], m_orderIgnoresCase))
            return c;
    return a.rowid < b.rowid ? -1 : (a.rowid > b.rowid ? 1 : 0);
}

bool Table::sameOrderKeys(const Row& a, const Row& b) const {
    for (int index : m_orderKeys)
        if (compareValues(a.values[index], b.values[index], m_orderIgnoresCase) != 0 ||
            a.values[index].isNull() != b.values[index].isNull())
            return false;
    return true;
}

// A binary search, so m_rows must be in compareRows() order and must not contain the row being
// placed. Among keys 10, 20, 30, a new 20 with a higher rowid than the existing one gets position
// 2.
int Table::sortedPosition(const Row& row) const {
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), row,
                                     [this](const Row& a, const Row& b) { return compareRows(a, b) < 0; });
    return static_cast<int>(at - m_rows.begin());
}

void Table::updateRecord() {
    requireOpen();
    if (!isEditing())
        return;
    // Works on a copy, because an updater may cause its own or another entry to be removed from
    // the list.
    const auto updaters = m_recordUpdaters;
    for (const auto& updater : updaters)
        updater.second();
}

void Table::post() {
    requireOpen();
    if (!isEditing())
        return;
    // Runs before the hook, so that the hook checks the text still held in the controls too.
    updateRecord();
    if (m_beforePost)
        m_beforePost(*this); // AbortOperation keeps the record pending
    // A copy is stored: if storeRow() throws, m_rows and the editing state remain as they were and
    // the user can correct the record.
    Row row = m_rows[m_current];
    storeRow(row);
    calculate(row);
    // The stored record takes its place in the view's order; it stays visible until the next
    // refresh even when the filter would now reject it. An edit that leaves the order's keys
    // alone keeps its row where it is.
    int position = m_current;
    if (m_state == TableState::Insert || !sameOrderKeys(row, m_saved)) {
        // Removed before the search. With keys 10, 20, 30 and 10 edited to 25, the search runs
        // over 20, 30 and gives position 1.
        m_rows.remove(m_current);
        position = sortedPosition(row);
        m_rows.insert(position, row);
    } else {
        m_rows[position] = row;
    }
    m_current = position;
    m_insertedAt = -1;
    m_modified = false;
    setState(TableState::Browse);
    notifyRows();
    setCurrent(position);
    // The record is stored and the state is Browse by now, so the hook may move or start another
    // edit.
    if (m_afterPost)
        m_afterPost(*this);
}

void Table::cancel() {
    requireOpen();
    if (m_state == TableState::Insert) {
        m_rows.remove(m_insertedAt);
        // The row that was pushed down becomes current again. After an append to 3 rows the
        // removed position is 3, so the cursor goes to row 2, the last; with no rows left it
        // becomes -1.
        m_current = std::min(m_insertedAt, static_cast<int>(m_rows.size()) - 1);
        m_insertedAt = -1;
        notifyRows();
    } else if (m_state == TableState::Edit) {
        m_rows[m_current] = m_saved;
    } else {
        return;
    }
    m_modified = false;
    setState(TableState::Browse);
    setCurrent(m_current);
}

void Table::remove() {
    requireOpen();
    // A record not stored yet has nothing in the file to delete, so dropping it is enough; the
    // delete hook is not called.
    if (m_state == TableState::Insert) {
        cancel();
        return;
    }
    if (m_state == TableState::Edit)
        cancel();
    if (m_rows.isEmpty())
        throw DbError(QStringLiteral("Nie można usunąć rekordu: tablica %1 jest pusta").arg(m_tableName));
    Statement statement(
        *m_connection,
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_connection->qualifiedName(m_sqlName)));
    statement.bind(1, m_rows[m_current].rowid);
    statement.step();
    m_rows.remove(m_current);
    notifyRows();
    // Keeping the position makes the following record current; after deleting the last one the
    // cursor steps back, and it becomes -1 when the view is empty.
    setCurrent(std::min(m_current, static_cast<int>(m_rows.size()) - 1));
    if (m_afterDelete)
        m_afterDelete(*this);
}

void Table::refresh() {
    checkBrowseMode();
    reload();
}

// Discards a pending edit without posting it, whereas refresh() ends the edit first. The cursor
// returns to the same record by rowid, or to the first row if that record is no longer in the
// view.
void Table::reload() {
    if (!isOpen())
        return;
    const qint64 currentRowid = (m_current >= 0 && m_current < m_rows.size()) ? m_rows[m_current].rowid : 0;
    m_state = TableState::Browse;
    m_modified = false;
    m_insertedAt = -1;
    loadRows();
    int current = m_rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].rowid == currentRowid)
            current = i;
    notifyRows();
    setCurrent(current);
    m_atStart = m_atEnd = m_rows.isEmpty();
    emit stateChanged();
}

void Table::flush() {
    requireOpen();
}

// ---- Filter, order, link, calculated fields ----

void Table::setFiltered(bool filtered) {
    if (m_filtered == filtered)
        return;
    m_filtered = filtered;
    if (isOpen())
        refresh();
}

void Table::setIndexName(const QString& indexName) {
    m_indexName = indexName;
    // Comes before the refresh, because the SELECT takes its letter-case rule from the cache. On a
    // table not opened yet the indexes are unknown, and open() fills the cache again.
    cacheOrder();
    if (isOpen())
        refresh();
}

void Table::setMaster(Table* master, const QString& masterFields, const QString& indexName) {
    // Leaves the old master's list first, so that this table is not told about moves of a master
    // it no longer follows.
    clearMaster();
    m_master = master;
    m_masterFields = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_indexName = indexName;
    cacheOrder();
    if (master)
        master->m_details.append(this);
    if (isOpen())
        refresh();
}

// Does not re-read: the rows stay as the old link chose them until the next refresh. The index
// name is kept.
void Table::clearMaster() {
    if (m_master)
        m_master->m_details.removeAll(this);
    m_master = nullptr;
    m_masterFields.clear();
    m_appliedLink.clear();
}

void Table::masterMoved() {
    if (!isOpen())
        return;
    QVariantList link = linkValues();
    // With the same link values the detail keeps its rows, its cursor and a pending edit, for
    // instance when the master posts a change to some other field.
    if (link == m_appliedLink)
        return;
    refresh();
}

void Table::notifyDetails() {
    // Iterates over a copy, because code run by a detail's refresh may attach or detach details.
    const auto details = m_details;
    for (Table* detail : details)
        detail->masterMoved();
}

void Table::addCalculatedField(const FieldDef& def) {
    // Rows are sized and field positions fixed at open, so a field added later would have no place
    // in them.
    if (isOpen())
        throw DbError(
            QStringLiteral("Pole obliczane %1 można dodać tylko do zamkniętej tablicy").arg(def.name));
    m_calculatedFields.append(def);
}

// ---- Bound controls ----

void Table::addRecordUpdater(QObject* owner, std::function<void()> update) {
    m_recordUpdaters.append({owner, std::move(update)});
    // When destroyed() is sent the owner is already partly torn down, so its address is compared
    // and nothing on it is called.
    connect(owner, &QObject::destroyed, this, [this, owner] {
        m_recordUpdaters.removeIf([owner](const auto& updater) { return updater.first == owner; });
    });
}

void Table::disableControls() {
    ++m_disabledControls;
}

void Table::enableControls() {
    // Calls nest: just the one that brings the count to zero goes on, and a surplus call is
    // ignored.
    if (m_disabledControls == 0 || --m_disabledControls > 0)
        return;
    // What was held back is not recorded, so all three signals are sent.
    emit rowsChanged();
    emit currentChanged();
    emit stateChanged();
}

void Table::notifyRows() {
    if (m_disabledControls == 0)
        emit rowsChanged();
}

void Table::notifyCurrent() {
    if (m_disabledControls == 0)
        emit currentChanged();
}

// ---- Batch ----

Table::Batch::Batch(Table& table) : Batch({&table}) {}

// The first table's connection leads the batch, so the list must not be empty. Connections for
// which join() returns true are remembered, and leaveAll() releases just those.
Table::Batch::Batch(std::initializer_list<Table*> tables) {
    for (Table* table : tables) {
        table->requireOpen();
        if (!m_connection)
            m_connection = table->m_connection;
        else if (m_connection->join(*table->m_connection))
            m_guests.push_back(table->m_connection);
    }
    try {
        m_connection->beginBatch();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the joined files have to be
        // released here.
        leaveAll();
        throw;
    }
}

Table::Batch::~Batch() {
    // The rollback runs while the other files are still joined, so that it covers them too.
    if (!m_done)
        m_connection->rollbackBatch();
    leaveAll();
}

void Table::Batch::commit() {
    // Set before the commit, so that the destructor does not roll back as well when commitBatch()
    // throws.
    m_done = true;
    try {
        m_connection->commitBatch();
    } catch (...) {
        leaveAll();
        throw;
    }
    leaveAll();
}

void Table::Batch::leaveAll() {
    for (const auto& guest : m_guests)
        m_connection->leave(*guest);
    // Emptying the list makes a second call harmless, as happens when the destructor runs after
    // commit().
    m_guests.clear();
}

} // namespace kilostan::db
