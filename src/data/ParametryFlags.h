#pragma once

#include <QString>

namespace kilostan::db {
class Engine;
}

namespace kilostan::data {

// What the data folder's Parametry.db records of its tables; all false while it does not exist.
struct TableFlags {
    bool parametryExists = false;
    bool terminyExists = false;
    bool tripsExtended = false;
    bool costsExtended = false;
    bool vehiclesExtended = false;
    bool driversTableExists = false;
    bool ownerTableExists = false;
    bool deadlinesExtended = false;
};

// Reads the flags from the files of a data folder, as the table steps last recorded them; every
// window that depends on a table's added columns asks here.
TableFlags readTableFlags(db::Engine& engine, const QString& folder);

} // namespace kilostan::data
