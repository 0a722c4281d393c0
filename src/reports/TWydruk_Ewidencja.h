#pragma once

#include "platform/db/Table.h"
#include "platform/report/Report.h"

namespace kilostan::reports {

struct PrintRequest;

// The monthly mileage register: a vehicle's trips of a month (or of the whole year) with their
// kilometres, rates and values, and the sums.
class TWydruk_Ewidencja {
public:
    explicit TWydruk_Ewidencja(db::Engine& engine);

    // Fills the headings from the request's vehicle and period and lays the register out; the
    // report's views are closed again afterwards.
    report::Pages layOut(const PrintRequest& request, report::Progress& progress = report::Progress::none());
    // The detail texts' size: 8 pt with the enlarged font, 7 pt otherwise.
    void setEnlargedFont(bool enlarged);

    report::Report& QuickRep1() { return m_report; }
    db::Table& TablePrzejazdy1() { return m_trips; }
    db::Table& TablePojazdy1() { return m_vehicles; }

private:
    void build();
    void buildTitle();
    void buildColumnHeader();
    void buildDetail();
    void buildSummary();

    db::Table m_trips;
    db::Table m_vehicles;
    report::Report m_report;
};

} // namespace kilostan::reports
