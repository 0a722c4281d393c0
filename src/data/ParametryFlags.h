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
    bool deadlinesRecorded = false; // that Terminy.db exists, as the table check records it
};

// Reads the flags from the files of a data folder, as the table steps last recorded them; every
// window that depends on a table's added columns asks here.
TableFlags readTableFlags(db::Engine& engine, const QString& folder);

struct TableInfo;

// Whether a table of the folder lacks the columns of the tax rules in force, once it holds the
// columns of its own extension step (a table still waiting for that step gets them after it).
bool lawColumnsMissing(db::Engine& engine, const QString& folder, const TableInfo& table);

// Whether the start's table steps would change anything in the folder: a table to create or
// extend, a flag to record, columns of the tax rules to add. Only reads, so that a start with
// nothing to do can find that out beside its other work.
bool tableStepsPending(db::Engine& engine, const QString& folder);

} // namespace kilostan::data
