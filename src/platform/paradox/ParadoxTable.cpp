#include "platform/paradox/ParadoxTable.h"

#include "platform/files/ProgramModule.h"
#include "platform/paradox/PxLibrary.h"
#include "platform/text/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <iconv.h>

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

constexpr int kHeaderBytes = 0x78;
// Where the field descriptions (type and length, two bytes each) begin, after the data header or
// without it.
constexpr int kFieldsWithDataHeader = 0x78;
constexpr int kFieldsWithoutDataHeader = 0x58;
// Each data block starts with the next block's number, the previous block's number and the
// bytes its records take beyond the first record (minus one record's size when it is empty).
constexpr int kBlockHeaderBytes = 6;
// An unencrypted table of version 4.0 or later holds this in the first encryption field; the
// data header's field then says whether it is encrypted.
constexpr quint32 kSeeDataHeader = 0xFF00FF00u;

// The header fields the library trusts, read here and checked against the file before the
// library sees it: a damaged or foreign file must give a reason, not a crash, a read out of the
// file or a loop that never ends.
struct Header {
    int recordSize = 0;
    int headerSize = 0;
    int fileType = -1;
    int blockKilobytes = 0;
    quint32 recordCount = 0;
    int fileBlocks = 0;
    int firstBlock = 0;
    int fieldCount = 0;
    quint32 encryption = 0;
    int version = 0;
    quint32 dataEncryption = 0; // in the data header, which tables from version 4.0 on have

    bool hasDataHeader() const { return version >= 5; }
    qint64 blockBytes() const { return qint64(blockKilobytes) * 1024; }
    qint64 recordsPerBlock() const { return (blockBytes() - kBlockHeaderBytes) / recordSize; }
    qint64 blockOffset(int block) const { return headerSize + (block - 1) * blockBytes(); }
};

const text::NounForms kBytes{QStringLiteral("bajt"), QStringLiteral("bajty"), QStringLiteral("bajtów")};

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
    header.fileBlocks = static_cast<int>(littleEndian(bytes + 0x0C, 2));
    header.firstBlock = static_cast<int>(littleEndian(bytes + 0x0E, 2));
    header.fieldCount = static_cast<int>(littleEndian(bytes + 0x21, 2));
    header.encryption = littleEndian(bytes + 0x25, 4);
    header.version = static_cast<unsigned char>(bytes[0x39]);
    header.dataEncryption = littleEndian(bytes + 0x5C, 4);
    return header;
}

bool looksLikeTable(const Header& header) {
    static const QList<int> blockSizes{1, 2, 3, 4, 8, 16, 32};
    return header.recordSize > 0 && header.headerSize > 0 && header.headerSize % 0x800 == 0 &&
           (header.fileType == 0 || header.fileType == 2) && blockSizes.contains(header.blockKilobytes) &&
           header.version >= 3 && header.version <= 12 && header.fieldCount > 0;
}

// The library decrypts every block with whatever key the encryption fields hold, and on some keys
// never finishes: an encrypted table, or one whose encryption fields are damaged, is refused.
bool unencrypted(const Header& header) {
    if (header.encryption == kSeeDataHeader)
        return header.hasDataHeader() && header.dataEncryption == 0;
    return header.encryption == 0;
}

// Why the header cannot describe the file it is in, or nothing when it can.
QString headerFault(const Header& header, qint64 fileSize) {
    if (!looksLikeTable(header))
        return QStringLiteral("nie jest tablicą Paradox albo ma uszkodzony nagłówek");
    if (!unencrypted(header))
        return QStringLiteral(
            "tablica jest zaszyfrowana hasłem albo ma uszkodzone pola szyfrowania w nagłówku");
    const int fieldsStart = header.hasDataHeader() ? kFieldsWithDataHeader : kFieldsWithoutDataHeader;
    if (fieldsStart + 2 * header.fieldCount > header.headerSize)
        return QStringLiteral("nagłówek zapowiada %1 pól, które się w nim nie mieszczą")
            .arg(header.fieldCount);
    if (header.recordSize > header.blockBytes() - kBlockHeaderBytes)
        return QStringLiteral("rekord (%1) nie mieści się w bloku danych (%2)")
            .arg(text::countText(header.recordSize, kBytes), text::countText(header.blockBytes(), kBytes));
    const qint64 needed = header.blockOffset(header.fileBlocks + 1);
    if (fileSize < needed)
        return QStringLiteral("plik jest obcięty: ma %1, a jego nagłówek zapowiada %2")
            .arg(text::countText(fileSize, kBytes), text::countText(needed, kBytes));
    const qint64 capacity = header.recordsPerBlock() * header.fileBlocks;
    if (header.recordCount > capacity)
        return QStringLiteral("nagłówek zapowiada %1, a bloki danych mieszczą najwyżej %2")
            .arg(text::countText(header.recordCount, text::kRecords))
            .arg(capacity);
    return {};
}

// Why the chain of data blocks, which the library follows from block to block, does not hold the
// header's records, or nothing when it does. Each block is visited once: a chain that loops back
// is refused, not followed.
QString blockChainFault(QFile& in, const Header& header) {
    std::vector<bool> visited(static_cast<size_t>(header.fileBlocks) + 1, false);
    qint64 records = 0;
    for (int block = header.firstBlock; block != 0;) {
        if (block > header.fileBlocks || visited[static_cast<size_t>(block)])
            return QStringLiteral("łańcuch bloków danych jest uszkodzony (blok %1)").arg(block);
        visited[static_cast<size_t>(block)] = true;
        QByteArray head;
        if (in.seek(header.blockOffset(block)))
            head = in.read(kBlockHeaderBytes);
        if (head.size() < kBlockHeaderBytes)
            return QStringLiteral("nie można odczytać bloku danych %1").arg(block);
        const int extraBytes = static_cast<qint16>(littleEndian(head.constData() + 4, 2));
        const qint64 blockRecords = extraBytes / header.recordSize + 1;
        if (extraBytes % header.recordSize != 0 || blockRecords < 0 ||
            blockRecords > header.recordsPerBlock())
            return QStringLiteral("blok danych %1 ma uszkodzony nagłówek").arg(block);
        records += blockRecords;
        block = static_cast<int>(littleEndian(head.constData(), 2));
    }
    if (records != header.recordCount)
        return QStringLiteral("nagłówek zapowiada %1, a bloki danych zawierają %2")
            .arg(text::countText(header.recordCount, text::kRecords))
            .arg(records);
    return {};
}

QByteArray readHead(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.read(kHeaderBytes);
}

// Why the file cannot be handed to the library, or nothing when it can.
QString fileFault(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("nie można go otworzyć: %1").arg(in.errorString());
    const Header header = parseHeader(in.read(kHeaderBytes));
    const QString fault = headerFault(header, in.size());
    return fault.isEmpty() ? blockChainFault(in, header) : fault;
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
        release();
        throw ParadoxError(QStringLiteral("Plik %1: %2").arg(QDir::toNativeSeparators(file), reason));
    };
    if (!QFileInfo(file).isFile())
        fail(QStringLiteral("nie istnieje"));
    if (const QString fault = fileFault(file); !fault.isEmpty())
        fail(fault);

    static const files::ModuleTable module =
        files::loadModuleTable(QStringLiteral("kilostan-paradox"), kPxLibraryEntry);
    if (!module.table)
        fail(module.failure);
    m_px = static_cast<const PxLibrary*>(module.table);
    m_doc = m_px->newDoc(recordLibraryError, nullptr, nullptr, nullptr, &m_libraryError);
    if (!m_doc || m_px->openFile(m_doc, QFile::encodeName(file).constData()) < 0)
        fail(libraryReason());
    m_recordCount = m_px->recordCount(m_doc);
    m_recordSize = m_px->recordSize(m_doc);
    const int codePage = m_doc->px_head->px_doscodepage;
    // Polish tables of the program were written in Windows-1250; a header without a code page
    // means the same.
    m_codec = codePage > 0 ? "CP" + QByteArray::number(codePage) : QByteArray("CP1250");
    // One converter for every text of the table: opening one per field costs more than reading it.
    m_converter = iconv_open("UTF-8", m_codec.constData());
    if (m_converter == kNoConverter)
        fail(QStringLiteral("nieznana strona kodowa %1").arg(QString::fromLatin1(m_codec)));
    int offset = 0;
    try {
        for (int i = 0; i < m_px->fieldCount(m_doc); ++i) {
            const pxfield_t* field = m_px->field(m_doc, i);
            m_fields.append(ParadoxField{
                text(field->px_fname, static_cast<int>(std::strlen(field->px_fname))),
                static_cast<ParadoxType>(static_cast<unsigned char>(field->px_ftype)), field->px_flen});
            offset += field->px_flen;
        }
    } catch (const ParadoxError& error) {
        fail(error.message());
    }
    if (offset != m_recordSize)
        fail(QStringLiteral("pola zajmują %1, a rekord ma %2")
                 .arg(text::countText(offset, kBytes), text::countText(m_recordSize, kBytes)));
}

QString ParadoxTable::libraryReason() const {
    return m_libraryError.isEmpty() ? QStringLiteral("błąd odczytu")
                                    : QStringLiteral("błąd odczytu (%1)").arg(m_libraryError);
}

ParadoxTable::~ParadoxTable() {
    release();
}

void ParadoxTable::release() {
    if (m_doc)
        m_px->deleteDoc(m_doc);
    m_doc = nullptr;
    if (m_converter != kNoConverter)
        iconv_close(m_converter);
    m_converter = kNoConverter;
}

QList<QVariant> ParadoxTable::record(int index) {
    m_recordBytes.resize(m_recordSize);
    m_libraryError.clear();
    if (!m_px->record(m_doc, index, m_recordBytes.data()))
        throw ParadoxError(QStringLiteral("Plik %1, rekord %2: %3")
                               .arg(QDir::toNativeSeparators(m_file))
                               .arg(index + 1)
                               .arg(libraryReason()));
    QList<QVariant> values;
    values.reserve(m_fields.size());
    const char* at = m_recordBytes.constData();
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
    iconv(m_converter, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    QByteArray out(length * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes);
    size_t inLeft = static_cast<size_t>(length);
    char* to = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    const size_t converted = iconv(m_converter, &in, &inLeft, &to, &outLeft);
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
