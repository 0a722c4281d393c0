#pragma once

#include <QString>
#include <stdexcept>

namespace kilostan::db {

// The one error type of the table engine: missing alias, missing or locked table file,
// unknown field, wrong state, failed conversion of a value.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A value that cannot be converted to the type its field or caller asks for.
class ConversionError : public DbError {
public:
    using DbError::DbError;
    // A value refused by a field: "Wartość '12a' nie jest poprawną liczbą (pole Kilometry)".
    ConversionError(const QString& value, const QString& expected, const QString& fieldName)
        : DbError(refusal(value, expected, fieldName)), m_value(value), m_expected(expected),
          m_fieldName(fieldName) {}

    // The field that refused the value; empty where no field did.
    const QString& fieldName() const { return m_fieldName; }
    // The same refusal naming the field by the label the user knows it by, not by its name in
    // the table.
    ConversionError namingField(const QString& label) const {
        if (m_fieldName.isEmpty())
            return *this;
        return ConversionError(refusal(m_value, m_expected, QStringLiteral("„%1”").arg(label)));
    }

private:
    static QString refusal(const QString& value, const QString& expected, const QString& field) {
        return QStringLiteral("Wartość '%1' nie jest %2 (pole %3)").arg(value, expected, field);
    }

    QString m_value, m_expected, m_fieldName;
};

// Thrown by an event hook to refuse the operation silently: the record stays pending,
// nothing is stored and no message is shown.
class AbortOperation : public std::exception {
public:
    const char* what() const noexcept override { return "operation aborted"; }
};

} // namespace kilostan::db
