/*
 * Turns the bytes of a CSV file into a table in three steps: decode the text, choose the separator
 * from the first line, then split everything in one pass over the characters. The first line that
 * is not empty becomes the headings and the rest stay as data lines. Nothing here reports an
 * error: bytes that are no UTF-8 are decoded another way, and uneven lines are kept with the
 * fields they have.
 */
#include "platform/export/CsvReader.h"

#include <QStringDecoder>
#include <array>

namespace kilostan::exporting {
namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// Windows-1250 from 0x80 up; 0xFFFD where the code page leaves a byte undefined.
constexpr std::array<char16_t, 128> kWindows1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

QString fromWindows1250(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // char may be signed, so without the cast a byte from 0x80 up could turn into a negative
        // table index.
        const auto code = static_cast<unsigned char>(byte);
        text += code < 0x80 ? QChar(code) : QChar(kWindows1250[code - 0x80]);
    }
    return text;
}

// Splits the text into lines of fields, each numbered by the line of the text it starts on; a quote
// opens a quoted stretch only at a field's start.
QList<CsvTable::Line> splitLines(const QString& text, QChar separator) {
    QList<CsvTable::Line> lines;
    CsvTable::Line line{1, {}};
    int textLine = 1;
    QString field;
    bool quoted = false;
    bool lineHasText = false;
    const auto endField = [&] {
        line.fields << field;
        field.clear();
    };
    // An empty line still gets one empty field but is dropped, as lineHasText stayed false. The
    // number for the next line is right because textLine has already moved past the break.
    const auto endLine = [&] {
        endField();
        if (lineHasText)
            lines << line;
        line = {textLine, {}};
        lineHasText = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n'))
            ++textLine;
        if (quoted) {
            // Inside quotes separators and breaks are plain content, and a doubled quote gives
            // one: "a""b" is read as a"b. If the closing quote never comes, the field runs to the
            // end of the text.
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        // A quote further into a field, as in 5" pipe, is kept as an ordinary character. An
        // opening quote marks the line as not empty, even if the field turns out to be.
        if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = lineHasText = true;
        } else if (c == separator) {
            endField();
            lineHasText = true;
        } else if (c == QLatin1Char('\n')) {
            endLine();
        } else if (c != QLatin1Char('\r')) {
            field += c;
            lineHasText = true;
        }
    }
    // Saves a last line that has no line break after it.
    if (lineHasText)
        endLine();
    return lines;
}

// Counts a character outside quoted stretches.
qsizetype countOutsideQuotes(const QString& line, QChar wanted) {
    qsizetype count = 0;
    bool quoted = false;
    for (const QChar c : line) {
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == wanted)
            ++count;
    }
    return count;
}

} // namespace

QString csvText(const QByteArray& bytes) {
    const QByteArray body = bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(body);
    // hasError tells about the conversion only once it has run, so the text is decoded first. A
    // single bad sequence sends the whole file to Windows-1250.
    return utf8.hasError() ? fromWindows1250(body) : text;
}

QChar csvSeparator(const QString& headingLine) {
    const QChar semicolon(QLatin1Char(';')), comma(QLatin1Char(','));
    return countOutsideQuotes(headingLine, comma) > countOutsideQuotes(headingLine, semicolon) ? comma
                                                                                               : semicolon;
}

CsvTable csvTable(const QByteArray& bytes) {
    const QString text = csvText(bytes);
    CsvTable table;
    table.lines = splitLines(text, csvSeparator(text.section(QLatin1Char('\n'), 0, 0)));
    // An empty file has no line to take, and its headings stay empty.
    if (!table.lines.isEmpty())
        table.headings = table.lines.takeFirst().fields;
    return table;
}

} // namespace kilostan::exporting
