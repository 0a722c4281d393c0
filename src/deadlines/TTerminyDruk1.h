#pragma once

#include "platform/report/Report.h"

#include <optional>

namespace kilostan::db {
class Table;
}

namespace kilostan::deadlines {

// The deadlines and costs of every vehicle: each vehicle's description followed by the records
// the deadlines window shows for it, and, while the year filter is on, the totals of the year.
class TTerminyDruk1 {
public:
    // vehicles: the register's view; terminy: the deadlines window's view, linked to the vehicle.
    TTerminyDruk1(db::Table& vehicles, db::Table& terminy);

    // The totals only with the year filter on: then each vehicle adds its one record of the year.
    // Nothing when there is no vehicle.
    std::optional<report::Pages> layOut(bool withTotals);

    report::Report& QuickRep1() { return m_report; }

private:
    db::Table& m_vehicles;
    db::Table& m_terminy;
    report::Report m_report;
};

} // namespace kilostan::deadlines
