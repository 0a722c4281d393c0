#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kilostan::db {

enum class FieldType { AutoInc, Integer, SmallInt, Float, String, Date, DateTime, Boolean, Memo };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0; // characters of a string; bytes kept in the record for a memo
    bool required = false;

    bool operator==(const FieldDef&) const = default;
};

struct IndexDef {
    QString name; // empty for the primary index
    QStringList fields;
    bool primary = false;
    bool unique = false;
    bool caseInsensitive = false;

    bool operator==(const IndexDef&) const = default;
};

struct TableLayout {
    QList<FieldDef> fields;
    QList<IndexDef> indexes;

    bool operator==(const TableLayout&) const = default;
};

} // namespace kilostan::db
