#pragma once

#include <QByteArray>

namespace kilostan::exporting {

struct Sheet;

// The sheet as a Polish spreadsheet opens a CSV file as it is: UTF-8 with a byte order mark,
// fields separated by semicolons, lines ended by CR LF, a heading line of the column titles,
// decimals with a decimal comma and no grouping ("1234,50"), dates as "dd.MM.yyyy". A field
// holding a semicolon, a quote or a line break is quoted, its quotes doubled. A text that a
// spreadsheet would take for a formula (beginning with "=", "+", "-", "@", a tab or a carriage
// return) gets a leading apostrophe, so it is shown as text and never run.
QByteArray csvBytes(const Sheet& sheet);

} // namespace kilostan::exporting
