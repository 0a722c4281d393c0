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
};

// Thrown by an event hook to refuse the operation silently: the record stays pending,
// nothing is stored and no message is shown.
class AbortOperation : public std::exception {
public:
    const char* what() const noexcept override { return "operation aborted"; }
};

} // namespace kilostan::db
