/*
 * Picks the CSV or workbook writer by format and runs it on the path that replaceFile passes in,
 * handing success or failure back as a bool.
 */
#include "platform/export/SheetFile.h"

#include "platform/export/CsvWriter.h"
#include "platform/export/XlsxWriter.h"
#include "platform/files/ReplaceFile.h"

#include <QFile>

namespace kilostan::exporting {
namespace {

bool writeCsv(const Sheet& sheet, const QString& file) {
    QFile output(file);
    const QByteArray bytes = csvBytes(sheet);
    // The flush brings out a failure of data still buffered in QFile.
    return output.open(QIODevice::WriteOnly | QIODevice::Truncate) && output.write(bytes) == bytes.size() &&
           output.flush();
}

} // namespace

bool writeSheet(const Sheet& sheet, FileFormat format, const QString& file) {
    return files::replaceFile(file, [&](const QString& newFile) {
        return format == FileFormat::Csv ? writeCsv(sheet, newFile) : writeXlsx(sheet, newFile);
    });
}

} // namespace kilostan::exporting
