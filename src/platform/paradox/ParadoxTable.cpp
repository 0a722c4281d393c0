#include "platform/paradox/ParadoxTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <iconv.h>

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

namespace kilostan::paradox {

namespace {

// Paradox counts days from 1 January of year 1; the Julian day number of the day before it.
constexpr qint64 kJulianDayBeforeYearOne = 1721425;
constexpr int kMemoBlock = 4096;

quint32 littleEndian(const char* bytes, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

bool allZero(const char* bytes, int length) {
    return std::all_of(bytes, bytes + length, [](char byte) { return byte == 0; });
}

// Integers are stored big-endian with the sign bit flipped, so that they sort as bytes.
qint64 storedInteger(const char* bytes, int length) {
    quint64 raw = 0;
    for (int i = 0; i < length; ++i)
        raw = (raw << 8) | static_cast<unsigned char>(bytes[i]);
    const quint64 signBit = quint64(1) << (length * 8 - 1);
    raw ^= signBit;
    if (raw & signBit) // negative: extend the sign
        return static_cast<qint64>(raw | ~((signBit << 1) - 1));
    return static_cast<qint64>(raw);
}

// Doubles are stored big-endian; a positive one with its sign bit set, a negative one inverted.
double storedDouble(const char* bytes) {
    unsigned char raw[8];
    std::memcpy(raw, bytes, 8);
    if (raw[0] & 0x80)
        raw[0] &= 0x7f;
    else
        for (unsigned char& byte : raw)
            byte = static_cast<unsigned char>(~byte);
    quint64 bits = 0;
    for (unsigned char byte : raw)
        bits = (bits << 8) | byte;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QDate dayFromStored(qint64 days) {
    return QDate::fromJulianDay(days + kJulianDayBeforeYearOne);
}

// The header fields this reader relies on, checked before the library sees the file: a damaged
// or foreign file must give a reason, not a crash.
struct Header {
    int recordSize = 0;
    int headerSize = 0;
    int fileType = -1;
    int blockKilobytes = 0;
    quint32 recordCount = 0;
    int fileBlocks = 0;
    int fieldCount = 0;
    int version = 0;
};

constexpr int kHeaderBytes = 0x78;

Header parseHeader(const QByteArray& head) {
    Header header;
    if (head.size() < kHeaderBytes)
        return header;
    const char* bytes = head.constData();
    header.recordSize = static_cast<int>(littleEndian(bytes, 2));
    header.headerSize = static_cast<int>(littleEndian(bytes + 0x02, 2));
    header.fileType = static_cast<unsigned char>(bytes[0x04]);
    header.blockKilobytes = static_cast<unsigned char>(bytes[0x05]);
    header.recordCount = littleEndian(bytes + 0x06, 4);
    header.fileBlocks = static_cast<int>(littleEndian(bytes + 0x0E, 2));
    header.fieldCount = static_cast<int>(littleEndian(bytes + 0x21, 2));
    header.version = static_cast<unsigned char>(bytes[0x39]);
    return header;
}

bool looksLikeTable(const Header& header) {
    static const QList<int> blockSizes{1, 2, 3, 4, 8, 16, 32};
    return header.recordSize > 0 && header.headerSize > 0 && header.headerSize % 0x800 == 0 &&
           (header.fileType == 0 || header.fileType == 2) && blockSizes.contains(header.blockKilobytes) &&
           header.version >= 3 && header.version <= 12 && header.fieldCount > 0;
}

QByteArray readHead(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.read(kHeaderBytes);
}

void recordLibraryError(pxdoc_t*, int, const char* message, void* data) {
    *static_cast<QString*>(data) = QString::fromLocal8Bit(message);
}

} // namespace

bool isParadoxTable(const QString& file) {
    return looksLikeTable(parseHeader(readHead(file)));
}

ParadoxTable::ParadoxTable(const QString& file) : m_file(file) {
    const auto fail = [&](const QString& reason) {
        if (m_doc)
            PX_delete(m_doc);
        m_doc = nullptr;
        throw ParadoxError(QStringLiteral("Plik %1: %2").arg(QDir::toNativeSeparators(file), reason));
    };
    if (!QFileInfo(file).isFile())
        fail(QStringLiteral("nie istnieje"));
    const Header header = parseHeader(readHead(file));
    if (!looksLikeTable(header))
        fail(QStringLiteral("nie jest tablicą Paradox albo ma uszkodzony nagłówek"));
    const qint64 needed = header.headerSize + qint64(header.fileBlocks) * header.blockKilobytes * 1024;
    if (QFileInfo(file).size() < needed)
        fail(QStringLiteral("plik jest obcięty: ma %1 bajtów, a jego nagłówek zapowiada %2")
                 .arg(QFileInfo(file).size())
                 .arg(needed));
    const qint64 blockRecords = (header.blockKilobytes * 1024 - 6) / header.recordSize;
    if (header.recordCount > blockRecords * header.fileBlocks)
        fail(QStringLiteral("nagłówek zapowiada %1 rekordów, a bloki danych mieszczą najwyżej %2")
                 .arg(header.recordCount)
                 .arg(blockRecords * header.fileBlocks));

    m_doc = PX_new3(recordLibraryError, nullptr, nullptr, nullptr, &m_libraryError);
    if (!m_doc || PX_open_file(m_doc, QFile::encodeName(file).constData()) < 0)
        fail(libraryReason());
    if (m_doc->px_head->px_encryption != 0)
        fail(QStringLiteral("tablica jest zaszyfrowana hasłem"));
    m_recordCount = PX_get_num_records(m_doc);
    m_recordSize = PX_get_recordsize(m_doc);
    const int codePage = m_doc->px_head->px_doscodepage;
    // Polish tables of the program were written in Windows-1250; a header without a code page
    // means the same.
    m_codec = codePage > 0 ? "CP" + QByteArray::number(codePage) : QByteArray("CP1250");
    int offset = 0;
    try {
        for (int i = 0; i < PX_get_num_fields(m_doc); ++i) {
            const pxfield_t* field = PX_get_field(m_doc, i);
            m_fields.append(ParadoxField{
                text(field->px_fname, static_cast<int>(std::strlen(field->px_fname))),
                static_cast<ParadoxType>(static_cast<unsigned char>(field->px_ftype)), field->px_flen});
            offset += field->px_flen;
        }
    } catch (const ParadoxError& error) {
        fail(error.message());
    }
    if (offset != m_recordSize)
        fail(QStringLiteral("pola zajmują %1 bajtów, a rekord ma %2").arg(offset).arg(m_recordSize));
}

QString ParadoxTable::libraryReason() const {
    return m_libraryError.isEmpty() ? QStringLiteral("błąd odczytu") : m_libraryError;
}

ParadoxTable::~ParadoxTable() {
    if (m_doc)
        PX_delete(m_doc);
}

QList<QVariant> ParadoxTable::record(int index) {
    QByteArray bytes(m_recordSize, '\0');
    m_libraryError.clear();
    if (!PX_get_record(m_doc, index, bytes.data()))
        throw ParadoxError(QStringLiteral("Plik %1, rekord %2: %3")
                               .arg(QDir::toNativeSeparators(m_file))
                               .arg(index + 1)
                               .arg(libraryReason()));
    QList<QVariant> values;
    const char* at = bytes.constData();
    for (const ParadoxField& field : m_fields) {
        try {
            values.append(fieldValue(field, at));
        } catch (const ParadoxError& error) {
            throw ParadoxError(QStringLiteral("Plik %1, rekord %2, pole %3: %4")
                                   .arg(QDir::toNativeSeparators(m_file))
                                   .arg(index + 1)
                                   .arg(field.name, error.message()));
        }
        at += field.length;
    }
    return values;
}

QVariant ParadoxTable::fieldValue(const ParadoxField& field, const char* bytes) {
    // The library reads an empty number as 0: only the bytes tell an empty field.
    if (allZero(bytes, field.length))
        return {};
    switch (field.type) {
    case ParadoxType::Alpha:
        return text(bytes, static_cast<int>(strnlen(bytes, field.length)));
    case ParadoxType::Short:
    case ParadoxType::Long:
    case ParadoxType::AutoInc:
        return static_cast<int>(storedInteger(bytes, field.length));
    case ParadoxType::Number:
    case ParadoxType::Currency:
        return storedDouble(bytes);
    case ParadoxType::Logical:
        return (static_cast<unsigned char>(bytes[0]) & 0x7f) != 0;
    case ParadoxType::Date:
        return dayFromStored(storedInteger(bytes, 4));
    case ParadoxType::Timestamp: {
        const qint64 milliseconds = static_cast<qint64>(storedDouble(bytes));
        const qint64 days = milliseconds / 86400000;
        return QDateTime(dayFromStored(days), QTime::fromMSecsSinceStartOfDay(milliseconds % 86400000));
    }
    case ParadoxType::Memo:
    case ParadoxType::FormattedMemo:
        return memo(bytes, field.length);
    default:
        throw ParadoxError(QStringLiteral("typ pola %1 nie jest obsługiwany").arg(int(field.type)));
    }
}

QString ParadoxTable::text(const char* bytes, int length) const {
    iconv_t converter = iconv_open("UTF-8", m_codec.isEmpty() ? "CP1250" : m_codec.constData());
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw ParadoxError(QStringLiteral("nieznana strona kodowa %1").arg(QString::fromLatin1(m_codec)));
    QByteArray out(length * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes);
    size_t inLeft = static_cast<size_t>(length);
    char* to = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    const size_t converted = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<size_t>(-1))
        throw ParadoxError(
            QStringLiteral("tekst nie jest w stronie kodowej %1").arg(QString::fromLatin1(m_codec)));
    out.truncate(out.size() - static_cast<int>(outLeft));
    return QString::fromUtf8(out);
}

const QByteArray& ParadoxTable::memoFile() {
    if (m_memoRead)
        return m_memoBytes;
    const QFileInfo table(m_file);
    const QString wanted = table.completeBaseName() + QStringLiteral(".MB");
    QString path;
    for (const QString& entry : table.dir().entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            path = table.dir().filePath(entry);
    // The library's own memo reader overflows its stack on some files: the blocks are read here.
    QFile in(path);
    if (path.isEmpty() || !in.open(QIODevice::ReadOnly))
        throw ParadoxError(QStringLiteral("brak pliku notatek %1").arg(wanted));
    m_memoBytes = in.readAll();
    if (m_memoBytes.size() < kMemoBlock || m_memoBytes.at(0) != 0)
        throw ParadoxError(QStringLiteral("plik notatek %1 ma uszkodzony nagłówek").arg(wanted));
    m_memoRead = true;
    return m_memoBytes;
}

// A memo field keeps the start of the text in the record, then where the whole text lies in the
// memo file: a block offset with a slot index in its lowest byte, the length and a modification
// number. A text short enough for the record has no block at all.
QString ParadoxTable::memo(const char* bytes, int length) {
    const int leader = length - 10;
    const quint32 pointer = littleEndian(bytes + leader, 4);
    const qint64 size = littleEndian(bytes + leader + 4, 4);
    if (size == 0)
        return {};
    if (size <= leader)
        return text(bytes, static_cast<int>(size));
    const QByteArray& file = memoFile();
    const qint64 block = pointer & 0xffffff00u;
    const int slot = static_cast<int>(pointer & 0xffu);
    const auto fits = [&](qint64 from, qint64 count) { return from >= 0 && from + count <= file.size(); };
    if (block == 0 || !fits(block, 12))
        throw ParadoxError(QStringLiteral("notatka wskazuje poza plik notatek"));
    const char* head = file.constData() + block;
    const int blockType = static_cast<unsigned char>(head[0]);
    qint64 start = 0;
    if (blockType == 2 && slot == 0xff) {
        // One text in one or more whole blocks, after a nine-byte block header.
        if (littleEndian(head + 3, 4) != size)
            throw ParadoxError(QStringLiteral("długość notatki w pliku notatek nie zgadza się z tablicą"));
        start = block + 9;
    } else if (blockType == 3 && slot < 64) {
        // Up to 64 short texts in one block, each found through a five-byte slot: offset and
        // length in sixteens, the length's remainder last.
        const char* entry = head + 12 + slot * 5;
        const qint64 stored =
            (qint64(static_cast<unsigned char>(entry[1])) - 1) * 16 + static_cast<unsigned char>(entry[4]);
        if (stored != size)
            throw ParadoxError(QStringLiteral("długość notatki w pliku notatek nie zgadza się z tablicą"));
        start = block + qint64(static_cast<unsigned char>(entry[0])) * 16;
    } else {
        throw ParadoxError(QStringLiteral("notatka wskazuje blok, który jej nie zawiera"));
    }
    if (!fits(start, size))
        throw ParadoxError(QStringLiteral("notatka sięga poza koniec pliku notatek"));
    return text(file.constData() + start, static_cast<int>(size));
}

} // namespace kilostan::paradox
