/*
 * Converts values between what a caller supplies, what a typed field holds and what its SQLite
 * column stores. Incoming values go through toFieldValue, which turns blanks into null and
 * otherwise converts or throws. fieldText and toStored go by the field's type and check nothing
 * again, so they need a value that has already been through toFieldValue or fromStored. A column's
 * declaration is written by declaredType and read back by fieldFromDeclared, so those two have to
 * change together.
 */
#include "platform/db/Values.h"

#include "platform/db/DbError.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kilostan::db {
namespace {

const QDate kDayZero(1899, 12, 30);

// Throws every time, so the code after a call can rely on the condition that was checked;
// toInteger's final cast, for one, is reached only with a number in range.
[[noreturn]] void conversionFailed(const QVariant& value, const FieldDef& field, const QString& what) {
    throw ConversionError(value.toString(), what, field.name);
}

// Booleans count as numbers: true goes into an integer field as 1 and sorts among the numbers.
// Text does not count, even when it holds only digits, so the converters test for QString
// separately.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

int toInteger(const FieldDef& field, const QVariant& value) {
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        number = textToFloat(value.toString(), &ok);
        // Integer fields take whole numbers only when written as text.
        if (!ok || number != std::trunc(number))
            conversionFailed(value, field, QStringLiteral("poprawną liczbą całkowitą"));
    } else if (isNumber(value)) {
        // A double written into an integer field goes to the nearest integer, halves to even.
        number = std::nearbyint(value.toDouble());
    } else {
        conversionFailed(value, field, QStringLiteral("liczbą całkowitą"));
    }
    // The range is checked after rounding and before the cast, because casting a double that does
    // not fit an int is undefined. 2147483647.4 still passes as 2147483647.
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        conversionFailed(value, field, QStringLiteral("liczbą całkowitą w dozwolonym zakresie"));
    return static_cast<int>(number);
}

double toFloat(const FieldDef& field, const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = textToFloat(value.toString(), &ok);
        if (!ok)
            conversionFailed(value, field, QStringLiteral("poprawną liczbą"));
        return number;
    }
    if (!isNumber(value))
        conversionFailed(value, field, QStringLiteral("liczbą"));
    return value.toDouble();
}

// A text cut to a field's size ends between two characters as the user sees them: never inside a
// surrogate pair (which the file could only store as "?") nor between a letter and its accent.
QString cutToSize(const QString& text, int size) {
    // Sizes count UTF-16 units, as QString does. A size of 0 or less means the field has no limit.
    if (size <= 0 || text.size() <= size)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // With size 3, the text "abe" followed by a combining accent would be cut between the e and
    // its accent; position 3 is no boundary, so the cut moves back to 2 and "ab" remains.
    characters.setPosition(size);
    const qsizetype end = characters.isAtBoundary() ? size : characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(end, 0));
}

// The years a date field holds in the file ("YYYY-MM-DD").
bool storableYear(const QDate& date) {
    // Four digits are all the stored form has room for; Qt's ISO text comes out empty for a year
    // above 9999.
    return date.year() >= 1 && date.year() <= 9999;
}

// The first format that gives a valid date wins. The last one admits days and months without a
// leading zero, so "5.3.2024" is 5 March 2024. Unreadable text gives an invalid date, which the
// callers have to check.
QDate parseDate(const QString& text) {
    for (const auto* format : {"dd.MM.yyyy", "yyyy-MM-dd", "d.M.yyyy"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return {};
}

// A value of an unsupported type matches no branch and leaves the date invalid, so it fails in the
// same check as unreadable text.
QDate toDate(const FieldDef& field, const QVariant& value) {
    QDate date;
    if (value.typeId() == QMetaType::QDate)
        date = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime)
        date = value.toDateTime().date();
    else if (value.typeId() == QMetaType::QString)
        date = parseDate(value.toString().trimmed());
    else if (isNumber(value))
        date = dateFromDayNumber(value.toDouble());
    if (!date.isValid())
        conversionFailed(value, field, QStringLiteral("poprawną datą"));
    // Day numbers can lead past the storable years: 2958465 is 31 December 9999, and 2958466 is
    // refused here.
    if (!storableYear(date))
        conversionFailed(value, field, QStringLiteral("datą z lat 1-9999"));
    return date;
}

QDateTime toDateTime(const FieldDef& field, const QVariant& value) {
    QDateTime stamp;
    if (value.typeId() == QMetaType::QDateTime) {
        stamp = value.toDateTime();
    } else if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        // ISO text is tried first, then the form fieldText writes, and last a bare date, which is
        // taken as midnight.
        stamp = QDateTime::fromString(text, Qt::ISODate);
        if (!stamp.isValid())
            stamp = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        // An invalid date from parseDate makes the stamp invalid too, so the check below catches
        // text that fits none of the forms.
        if (!stamp.isValid())
            stamp = QDateTime(parseDate(text), QTime(0, 0));
    } else {
        // toDate throws by itself for anything it cannot read, so only a valid date gets past this
        // line.
        const QDate date = toDate(field, value);
        stamp = QDateTime(date, QTime(0, 0));
    }
    if (!stamp.isValid())
        conversionFailed(value, field, QStringLiteral("poprawną datą i czasem"));
    if (!storableYear(stamp.date()))
        conversionFailed(value, field, QStringLiteral("datą z lat 1-9999"));
    return stamp;
}

// Text has to be one of four words, in either letter case, while a number is true whenever it is
// not zero: the number 2 is true, but the text "2" is refused.
bool toBoolean(const FieldDef& field, const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == u"true" || text == u"1")
            return true;
        if (text == u"false" || text == u"0")
            return false;
        conversionFailed(value, field, QStringLiteral("wartością logiczną"));
    }
    if (!isNumber(value))
        conversionFailed(value, field, QStringLiteral("wartością logiczną"));
    return value.toDouble() != 0;
}

// Groups values for compareValues, so that values of different kinds still have a fixed order;
// whatever is neither null, number nor date is compared as text.
int rank(const QVariant& v) {
    if (v.isNull())
        return 0;
    if (isNumber(v))
        return 1;
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return 2;
    return 3;
}

} // namespace

QVariant toFieldValue(const FieldDef& field, const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    // An invalid date is how callers hold an empty one.
    if ((value.typeId() == QMetaType::QDate && !value.toDate().isValid()) ||
        (value.typeId() == QMetaType::QDateTime && !value.toDateTime().isValid()))
        return {};
    // Blank text empties a number, date or boolean field instead of failing to convert. Text
    // fields are left out because spaces are content there.
    if (field.type != FieldType::String && field.type != FieldType::Memo &&
        value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty())
        return {};
    switch (field.type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::SmallInt:
        return toInteger(field, value);
    case FieldType::Float:
        return toFloat(field, value);
    case FieldType::Date:
        return toDate(field, value);
    case FieldType::DateTime:
        return toDateTime(field, value);
    case FieldType::Boolean:
        return toBoolean(field, value);
    case FieldType::String: {
        // Doubles take the same text form here as in fieldText, not QVariant's own.
        const QString text =
            value.typeId() == QMetaType::Double ? floatToText(value.toDouble()) : value.toString();
        if (text.isEmpty())
            return {};
        return cutToSize(text, field.size);
    }
    case FieldType::Memo: {
        const QString text = value.toString();
        // A memo is kept at full length; unlike a string, it is not cut to the field's size.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
    return {};
}

// Dates with times and booleans come out in forms that toFieldValue reads back: "True" is
// lowercased there before it is compared.
QString fieldText(const FieldDef& field, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Float:
        return floatToText(value.toDouble());
    case FieldType::Date:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case FieldType::DateTime:
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

// SQLite has no date or boolean type, so dates are stored as ISO text, whose alphabetical order is
// also the order in time, and booleans as 1 or 0. Fractions of a second are not kept.
QVariant toStored(const FieldDef& field, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Date:
        return value.toDate().toString(Qt::ISODate);
    case FieldType::DateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    case FieldType::Boolean:
        return value.toBool() ? 1 : 0;
    default:
        return value;
    }
}

// The column's content alone does not tell a date from a text or a boolean from a number, so the
// field's type decides how it is read.
QVariant fromStored(const FieldDef& field, const QVariant& stored) {
    if (stored.isNull())
        return {};
    switch (field.type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::SmallInt:
        // toInteger lets only 32-bit values in, so the narrowing loses nothing that was written
        // through it.
        return static_cast<int>(stored.toLongLong());
    case FieldType::Float:
        return stored.toDouble();
    case FieldType::Date:
        return QDate::fromString(stored.toString(), Qt::ISODate);
    case FieldType::DateTime:
        return QDateTime::fromString(stored.toString(), Qt::ISODate);
    case FieldType::Boolean:
        return stored.toLongLong() != 0;
    case FieldType::String:
    case FieldType::Memo:
        return stored.toString();
    }
    return {};
}

int compareValues(const QVariant& a, const QVariant& b, bool ignoreCase) {
    // Different ranks settle the order at once, so null comes before 0 and a number before a date.
    // Past this test both values belong to the same group.
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case 0:
        return 0;
    case 1: {
        // Integers and doubles meet as doubles, so 2 and 2.0 are equal; 32-bit integers are
        // represented exactly.
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 2: {
        // Dates compare by day number: no time zone has to be consulted.
        if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
            const qint64 x = a.toDate().toJulianDay(), y = b.toDate().toJulianDay();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        // When just one side has a time, the plain date counts as the start of its day.
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        // Like SQLite's NOCASE: only the ASCII letters are folded.
        QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
        if (ignoreCase) {
            x = x.toLower();
            y = y.toLower();
        }
        // The order is that of the UTF-8 bytes, not of the Polish alphabet: "ą" begins with a byte
        // above 0x7F and so comes after "z".
        const int c = x.compare(y);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

QString declaredType(const FieldDef& field) {
    switch (field.type) {
    // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY column. Its reported type is
    // then plain "INTEGER", which is why fieldFromDeclared also asks for the key flag.
    case FieldType::AutoInc:
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldType::Float:
        return QStringLiteral("FLOAT");
    case FieldType::String:
        // SQLite does not enforce this length; it is declared so that the size can be read back,
        // and cutToSize does the limiting.
        return QStringLiteral("CHAR(%1)").arg(field.size);
    case FieldType::Date:
        return QStringLiteral("DATE");
    case FieldType::DateTime:
        return QStringLiteral("DATETIME");
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::Memo:
        // "TEXT" gives the column text affinity, so a memo holding digits stays text.
        return QStringLiteral("MEMO TEXT(%1)").arg(field.size);
    }
    return {};
}

FieldDef fieldFromDeclared(const QString& name, const QString& declared, bool primaryKey, bool notNull) {
    // Splits a sized type into name and size: "MEMO TEXT(10)" gives "MEMO TEXT" and 10. A type
    // without parentheses does not match and keeps size 0.
    static const QRegularExpression sized(QStringLiteral(R"(^\s*([A-Z ]+?)\s*\(\s*(\d+)\s*\)\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    FieldDef field{name, FieldType::Integer, 0, notNull};
    QString kind = declared.trimmed().toUpper();
    if (const auto m = sized.match(declared); m.hasMatch()) {
        kind = m.captured(1).toUpper();
        field.size = m.captured(2).toInt();
    }
    // Only an INTEGER key becomes AutoInc; a key of another type, such as CHAR(10), keeps that
    // type. An unknown name throws, so no column is read under a guessed type.
    if (kind == u"INTEGER")
        field.type = primaryKey ? FieldType::AutoInc : FieldType::Integer;
    else if (kind == u"SMALLINT")
        field.type = FieldType::SmallInt;
    else if (kind == u"FLOAT")
        field.type = FieldType::Float;
    else if (kind == u"CHAR")
        field.type = FieldType::String;
    else if (kind == u"DATE")
        field.type = FieldType::Date;
    else if (kind == u"DATETIME")
        field.type = FieldType::DateTime;
    else if (kind == u"BOOLEAN")
        field.type = FieldType::Boolean;
    else if (kind == u"MEMO TEXT")
        field.type = FieldType::Memo;
    else
        throw DbError(QStringLiteral("Nieznany typ pola %1: %2").arg(name, declared));
    if (field.type == FieldType::AutoInc)
        field.required = false; // a primary key column reports NOT NULL only when declared so
    return field;
}

// The fraction is the time of day and is dropped: 2.75 gives 1 January 1900, two days after day
// zero.
QDate dateFromDayNumber(double dayNumber) {
    return kDayZero.addDays(static_cast<qint64>(std::floor(dayNumber)));
}

// The inverse for whole days: 1 January 1900 gives 2, and dates before day zero give negative
// numbers.
double dayNumber(const QDate& date) {
    return static_cast<double>(kDayZero.daysTo(date));
}

} // namespace kilostan::db
