#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <iconv.h>
#include <stdexcept>

struct px_doc;

namespace kilostan::paradox {

struct PxLibrary;

// A table file that cannot be read, with the reason in Polish.
class ParadoxError : public std::runtime_error {
public:
    explicit ParadoxError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The field types a Paradox table declares, by the codes its header uses.
enum class ParadoxType {
    Alpha = 0x01,
    Date = 0x02,
    Short = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Number = 0x06,
    Logical = 0x09,
    Memo = 0x0C,
    Blob = 0x0D,
    FormattedMemo = 0x0E,
    Ole = 0x0F,
    Graphic = 0x10,
    Time = 0x14,
    Timestamp = 0x15,
    AutoInc = 0x16,
    Bcd = 0x17,
    Bytes = 0x18,
};

struct ParadoxField {
    QString name;
    ParadoxType type;
    int length = 0; // bytes the field takes in a record
};

// Whether a file holds a Paradox data table, judged by its header, whatever its name.
bool isParadoxTable(const QString& file);

// One Paradox table opened for reading, with its memo file (same name, ".MB") when it has memo
// fields. Values come as int (short, long, autoincrement), double (number, currency), bool,
// QDate, QDateTime or QString (alpha and memo, converted from the table's code page to UTF-8);
// an empty field is a null QVariant. Nothing is ever written to the files.
class ParadoxTable {
public:
    // ParadoxError naming the file when it is not a readable Paradox table.
    explicit ParadoxTable(const QString& file);
    ~ParadoxTable();
    ParadoxTable(const ParadoxTable&) = delete;
    ParadoxTable& operator=(const ParadoxTable&) = delete;

    const QString& file() const { return m_file; }
    const QList<ParadoxField>& fields() const { return m_fields; }
    int recordCount() const { return m_recordCount; }
    // The values of the record at an index (from 0), one per field; ParadoxError when the
    // record or a memo it points to cannot be read, or a field has a type this reader skips
    // (graphic, OLE, binary, BCD, time).
    QList<QVariant> record(int index);

private:
    QVariant fieldValue(const ParadoxField& field, const char* bytes);
    QString text(const char* bytes, int length) const;
    QString memo(const char* bytes, int length);
    const QByteArray& memoFile();
    QString libraryReason() const;
    void release();

    QString m_file;
    const PxLibrary* m_px = nullptr; // the library, from its module
    px_doc* m_doc = nullptr;
    QList<ParadoxField> m_fields;
    int m_recordCount = 0;
    int m_recordSize = 0;
    QByteArray m_recordBytes; // the record last read, kept so that each read does not allocate
    QByteArray m_codec;
    static inline const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
    iconv_t m_converter = kNoConverter;
    QByteArray m_memoBytes;
    bool m_memoRead = false;
    QString m_libraryError; // the library's last complaint, set through its error callback
};

} // namespace kilostan::paradox
