#pragma once

#include <QString>

namespace kilostan::db {

// Whether a file is a sound table file of ours: it opens as a SQLite database, passes SQLite's
// integrity check and holds the table of the given name. Reads only; never changes the file.
bool isSoundTableFile(const QString& file, const QString& tableName);

} // namespace kilostan::db
