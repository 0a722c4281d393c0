#pragma once

#include <QString>

namespace kilostan::exporting {

struct Sheet;

// Writes the sheet into an Excel workbook of one worksheet: a bold heading row kept in view,
// numbers as numbers, their digits grouped ("#,##0", "#,##0.00", "#,##0.0000"), dates as the
// spreadsheet's own dates shown "dd.mm.yyyy", texts as they are, columns as wide as their
// contents. False when the file cannot be written.
bool writeXlsx(const Sheet& sheet, const QString& file);

} // namespace kilostan::exporting
