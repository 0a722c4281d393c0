#pragma once

#include "lumpsum/core/SummaryRows.h"

#include <QString>
#include <optional>

namespace kilostan::db {
class Engine;
}

namespace kilostan::lumpsum {

// Reads the stored lump sums of Ryczalt.db in a data folder through views of their own, so the
// window's view keeps its record, filter and pending edit.
class LumpSumStore {
public:
    LumpSumStore(db::Engine& engine, QString dataFolder);

    // The first record of each month of a vehicle's year, in the order of the vehicle-year-month
    // index.
    YearRecords year(int vehicle, int year) const;
    // Whether the vehicle has any lump-sum record at all.
    bool hasRecords(int vehicle) const;
    // The amounts due of every record of the year, of all vehicles.
    double yearTotalOfAllVehicles(int year) const;

private:
    db::Engine& m_engine;
    QString m_folder;
};

} // namespace kilostan::lumpsum
