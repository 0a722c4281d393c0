#pragma once

#include "platform/report/Report.h"

#include <optional>

namespace kilostan::db {
class Table;
}

namespace kilostan::deadlines {

// The deadlines and costs of the current vehicle, one line per record the deadlines window shows
// (only the current year's while its year filter is on), with the cost totals.
class TTerminyDruk {
public:
    // terminy: the deadlines window's view; vehicles: the register's, its current record the vehicle.
    TTerminyDruk(db::Table& terminy, db::Table& vehicles);

    // Nothing when the vehicle has no record shown.
    std::optional<report::Pages> layOut();

    report::Report& QuickRep1() { return m_report; }

private:
    db::Table& m_terminy;
    db::Table& m_vehicles;
    report::Report m_report;
};

} // namespace kilostan::deadlines
