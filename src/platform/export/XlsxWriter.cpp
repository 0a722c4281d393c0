/*
 * Turns a sheet into a workbook through a table of library functions taken from a module loaded at
 * run time. A workbook is created, its formats and single worksheet are added, the cells are
 * written column by column, and closing produces the file. The library reports errors per call,
 * and the first one ends the writing, but the workbook is closed all the same. The formats belong
 * to the workbook, so they are usable only until that close.
 */
#include "platform/export/XlsxWriter.h"

#include "platform/export/Sheet.h"
#include "platform/export/XlsxLibrary.h"
#include "platform/files/ProgramModule.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QtDebug>
#include <algorithm>

namespace kilostan::exporting {
namespace {

constexpr int kMaxTitleLength = 31;   // the spreadsheet's limit for a tab's title
constexpr int kFirstExcelYear = 1900; // its dates start in 1900
constexpr double kMinWidth = 6, kMaxWidth = 60;

// A tab's title without the characters a spreadsheet refuses in one.
QByteArray worksheetTitle(const QString& title) {
    QString cleaned = title;
    for (const QChar refused : QStringLiteral("[]:*?/\\"))
        cleaned.remove(refused);
    // Cutting comes before trimming, so a space left at the end by the cut goes too. A title such
    // as "[?]" ends up empty and takes the fallback name.
    cleaned = cleaned.left(kMaxTitleLength).trimmed();
    return (cleaned.isEmpty() ? QStringLiteral("Arkusz1") : cleaned).toUtf8();
}

// The number formats of the columns, one per kind and number of decimals: digits grouped, as the
// program shows them ("1 500,75" in a Polish spreadsheet).
class Formats {
public:
    // Needs an open workbook. The class keeps bare pointers and frees nothing, since the workbook
    // owns its formats.
    Formats(const XlsxLibrary& xlsx, lxw_workbook* workbook) : m_xlsx(xlsx), m_workbook(workbook) {
        m_heading = xlsx.addFormat(workbook);
        xlsx.setBold(m_heading);
        m_date = numberFormat("dd.mm.yyyy");
        m_integer = numberFormat("#,##0");
    }
    lxw_format* heading() const { return m_heading; }
    lxw_format* date() const { return m_date; }
    lxw_format* integer() const { return m_integer; }
    lxw_format* decimal(int decimals) {
        // Each number of decimals gets one format on first use, shared by later cells: 2 gives
        // "#,##0.00", 4 gives "#,##0.0000".
        if (!m_decimals.contains(decimals))
            m_decimals.insert(decimals,
                              numberFormat(decimals > 0 ? "#,##0." + QByteArray(decimals, '0') : "#,##0"));
        return m_decimals.value(decimals);
    }

private:
    lxw_format* numberFormat(const QByteArray& pattern) {
        lxw_format* format = m_xlsx.addFormat(m_workbook);
        m_xlsx.setNumberFormat(format, pattern.constData());
        return format;
    }

    const XlsxLibrary& m_xlsx;
    lxw_workbook* m_workbook;
    lxw_format* m_heading = nullptr;
    lxw_format* m_date = nullptr;
    lxw_format* m_integer = nullptr;
    QHash<int, lxw_format*> m_decimals;
};

lxw_error writeCell(const XlsxLibrary& xlsx, lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                    const Column& column, const QVariant& value, Formats& formats) {
    // No cell is written for a null value, which counts as success.
    if (value.isNull())
        return LXW_NO_ERROR;
    switch (column.kind) {
    case ColumnKind::Integer:
        // A workbook number is a double, so whole numbers are exact up to 2^53.
        return xlsx.writeNumber(worksheet, row, col, double(value.toLongLong()), formats.integer());
    case ColumnKind::Decimal:
        // The stored value itself is rounded, not just its display: 1.005 with 2 decimals goes in
        // as 1.01, so the workbook and the CSV text agree.
        return xlsx.writeNumber(worksheet, row, col, shownDecimal(value.toDouble(), column.decimals),
                                formats.decimal(column.decimals));
    case ColumnKind::Date: {
        const QDate date = value.toDate();
        if (date.isValid() && date.year() >= kFirstExcelYear) {
            lxw_datetime day{date.year(), date.month(), date.day(), 0, 0, 0};
            return xlsx.writeDatetime(worksheet, row, col, &day, formats.date());
        }
        // A date the spreadsheet cannot hold stays readable as text.
        return xlsx.writeString(worksheet, row, col, cellText(column, value).toUtf8().constData(), nullptr);
    }
    case ColumnKind::Text:
        break;
    }
    return xlsx.writeString(worksheet, row, col, value.toString().toUtf8().constData(), nullptr);
}

bool writeRows(const XlsxLibrary& xlsx, lxw_worksheet* worksheet, const Sheet& sheet, Formats& formats) {
    for (int i = 0; i < sheet.columns.size(); ++i) {
        const Column& column = sheet.columns[i];
        if (xlsx.writeString(worksheet, 0, lxw_col_t(i), column.title.toUtf8().constData(),
                             formats.heading()) != LXW_NO_ERROR)
            return false;
        double width = column.title.size();
        for (int r = 0; r < sheet.rows.size(); ++r) {
            // value(i) yields an invalid QVariant when the row is shorter than the columns, and
            // that counts as null, leaving the cell empty. Data row r lands in worksheet row r +
            // 1, below the heading.
            const QVariant value = sheet.rows[r].value(i);
            if (writeCell(xlsx, worksheet, lxw_row_t(r + 1), lxw_col_t(i), column, value, formats) !=
                LXW_NO_ERROR)
                return false;
            if (!value.isNull())
                width = std::max(width, double(cellText(column, value).size()));
        }
        // The width is the longest text in characters plus 2, held between 6 and 60. The measured
        // text has no digit grouping: "1500,75" counts 7 and gives 9, which still fits "1 500,75".
        xlsx.setColumn(worksheet, lxw_col_t(i), lxw_col_t(i), std::clamp(width + 2, kMinWidth, kMaxWidth),
                       nullptr);
    }
    xlsx.freezePanes(worksheet, 1, 0);
    return true;
}

} // namespace

bool writeXlsx(const Sheet& sheet, const QString& file) {
    // Static, so the module is loaded at the first call only; a failed load is remembered too, and
    // later calls fail with the same message.
    static const files::ModuleTable module =
        files::loadModuleTable(QStringLiteral("kilostan-xlsx"), kXlsxLibraryEntry);
    if (!module.table) {
        qWarning().noquote() << module.failure;
        return false;
    }
    const auto& xlsx = *static_cast<const XlsxLibrary*>(module.table);
    lxw_workbook* workbook = xlsx.newWorkbook(QFile::encodeName(file).constData());
    if (!workbook)
        return false;
    Formats formats(xlsx, workbook);
    lxw_worksheet* worksheet = xlsx.addWorksheet(workbook, worksheetTitle(sheet.title).constData());
    // Without a worksheet the rows are skipped, but control still reaches the close below, which
    // frees the workbook.
    const bool written = worksheet && writeRows(xlsx, worksheet, sheet, formats);
    // Closing writes the file and frees the workbook in every case.
    const bool closed = xlsx.close(workbook) == LXW_NO_ERROR;
    return written && closed;
}

} // namespace kilostan::exporting
