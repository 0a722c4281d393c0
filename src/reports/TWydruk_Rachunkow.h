#pragma once

#include "platform/db/Table.h"
#include "platform/report/Report.h"
#include "reports/core/AcceptedCosts.h"

namespace kilostan::reports {

struct PrintRequest;

// The statement of bills: a vehicle's bills of a month (or of the whole year) and the amounts
// that may be booked as costs of the month, worked out from the year's month totals.
class TWydruk_Rachunkow {
public:
    explicit TWydruk_Rachunkow(db::Engine& engine);

    // Fills the headings and the six amounts and lays the statement out; the report's views are
    // closed again afterwards.
    report::Pages layOut(const PrintRequest& request, report::Progress& progress = report::Progress::none());
    // The six amounts for the request's vehicle and month and the costs under the law in force,
    // from the month totals of its year.
    StatementFigures figures(const PrintRequest& request);

    report::Report& QuickRep1() { return m_report; }

private:
    void buildTitle();
    void buildColumnHeader();
    void buildDetail();
    void buildSummary();
    void buildLawSummary();
    void fillAmounts(const PrintRequest& request);

    db::Engine& m_engine;
    db::Table m_costs;
    db::Table m_vehicles;
    report::Report m_report;
    report::Band* m_lawSummary = nullptr;
};

} // namespace kilostan::reports
