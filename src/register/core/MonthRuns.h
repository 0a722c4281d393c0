#pragma once

#include <QDate>
#include <cstddef>
#include <vector>

namespace kilostan::reg {

// Calls visit(first, last) for each run [first, last) of consecutive rows that share a period.
// The trip and cost views are ordered by date, so a run holds the whole period; sums restart at
// each run, so a view that happens to hold several months still gets month figures.
template <class Row, class PeriodOf, class Visit>
void forEachRun(const std::vector<Row>& rows, PeriodOf periodOf, Visit visit) {
    std::size_t first = 0;
    while (first < rows.size()) {
        std::size_t last = first + 1;
        while (last < rows.size() && periodOf(rows[last].date) == periodOf(rows[first].date))
            ++last;
        visit(first, last);
        first = last;
    }
}

inline int monthNumber(const QDate& date) {
    return date.year() * 12 + date.month();
}

inline int yearNumber(const QDate& date) {
    return date.year();
}

template <class Row, class Visit> void forEachMonth(const std::vector<Row>& rows, Visit visit) {
    forEachRun(rows, monthNumber, visit);
}

template <class Row, class Visit> void forEachYear(const std::vector<Row>& rows, Visit visit) {
    forEachRun(rows, yearNumber, visit);
}

} // namespace kilostan::reg
