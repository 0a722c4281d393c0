#pragma once

#include "platform/db/Table.h"
#include "platform/report/Report.h"

namespace kilostan::reports {

struct PrintRequest;

// The statement of expenses: a vehicle's bills of a month (or of the whole year) and their sum.
class TWydruk_Koszty {
public:
    explicit TWydruk_Koszty(db::Engine& engine);

    // Fills the headings from the request's vehicle and period and lays the statement out.
    report::Pages layOut(const PrintRequest& request, report::Progress& progress = report::Progress::none());

    report::Report& QuickRep1() { return m_report; }
    db::Table& TableKoszty1() { return m_costs; }

private:
    void buildTitle();
    void buildColumnHeader();
    void buildDetail();
    void buildSummary();

    db::Table m_costs;
    db::Table m_vehicles;
    report::Report m_report;
};

} // namespace kilostan::reports
