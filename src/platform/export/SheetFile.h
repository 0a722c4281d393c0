#pragma once

#include "platform/export/Sheet.h"

namespace kilostan::exporting {

// Writes the sheet into a CSV or XLSX file whole or not at all: an existing file is replaced only
// once the new one is complete. False when the file cannot be written.
bool writeSheet(const Sheet& sheet, FileFormat format, const QString& file);

} // namespace kilostan::exporting
