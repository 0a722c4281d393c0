#pragma once

#include <QString>
#include <memory>

namespace kilostan::bench {

class FigureReporter;
class GeneratedFolder;

// The year's mileage register of a vehicle laid out and rendered into a PDF, for 2 000 and for
// 200 trips, against a plain loop that draws the same texts with QPainter into a QPdfWriter; and
// laid out alone for 2 000 and for 30 000 trips.
class ReportBench {
public:
    explicit ReportBench(const QString& root);
    ~ReportBench();

    void registerBenchmarks();
    // "goal report_pdf ..." (at most twice the plain loop), "goal report_pdf_scaling ..." (2 000
    // trips at most 12 times 200) and "goal report_layout_scaling ..." (30 000 trips laid out at
    // most 16 times 2 000); whether all are met.
    bool printGoals(const FigureReporter& figures) const;

private:
    QString m_root;
    std::unique_ptr<GeneratedFolder> m_large;
    std::unique_ptr<GeneratedFolder> m_small;
    std::unique_ptr<GeneratedFolder> m_year;
};

} // namespace kilostan::bench
