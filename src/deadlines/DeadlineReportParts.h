#pragma once

#include "platform/report/Report.h"

namespace kilostan::db {
class Table;
}

namespace kilostan::deadlines {

// The parts the two deadline lists share, in report pixels.

using report::serif;

// The fourteen column headings in two lines, framed, each column ruled on its right.
void columnHeadings(report::Band& band);
// One deadline record: the year, the seven deadlines and the six costs.
void deadlineRow(report::Band& band);
// "KOSZTY RAZEM" and the six cost totals, added from the given view (the report's own when null).
void costTotals(report::Band& band, db::Table* source = nullptr);
// A thin frame round the whole band.
void frameBand(report::Band& band, double height);

// Puts the views a printout walks back on the records the user had chosen, and lets their
// windows show them again only once the printout is laid out.
class KeepPlace {
public:
    explicit KeepPlace(db::Table& table);
    ~KeepPlace();
    KeepPlace(const KeepPlace&) = delete;
    KeepPlace& operator=(const KeepPlace&) = delete;

private:
    db::Table& m_table;
    int m_row;
};

} // namespace kilostan::deadlines
