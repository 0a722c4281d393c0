#pragma once

#include "platform/db/Schema.h"
#include "platform/text/NumberText.h"

#include <QString>
#include <QVariant>

namespace kilostan::db {

// A value converted to what a field of this type holds: int for the integer types, double,
// QString (a string cut to its size, "" made empty), QDate, QDateTime, bool; null stays null.
// ConversionError when the value cannot be read as that type.
QVariant toFieldValue(const FieldDef& field, const QVariant& value);

// A field value as text: "" for empty, floats in default float-to-text, dates "dd.MM.yyyy",
// booleans "True"/"False".
QString fieldText(const FieldDef& field, const QVariant& value);

// Between the field's value and what its SQLite column stores.
QVariant toStored(const FieldDef& field, const QVariant& value);
QVariant fromStored(const FieldDef& field, const QVariant& stored);

// Order of two field values as the engine sorts them: empty first, then numbers, dates and
// texts; texts optionally without regard to (ASCII) letter case.
int compareValues(const QVariant& a, const QVariant& b, bool ignoreCase);

// The column type declared in the file, which keeps the field's type and size readable.
QString declaredType(const FieldDef& field);
FieldDef fieldFromDeclared(const QString& name, const QString& declared, bool primaryKey, bool notNull);

// Numbers travel as text the way the formatting unit writes and reads them.
using text::floatToText;
using text::textToFloat;

// Day numbers counted from 30 December 1899, as dates travel in numeric form.
QDate dateFromDayNumber(double dayNumber);
double dayNumber(const QDate& date);

} // namespace kilostan::db
