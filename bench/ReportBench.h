#pragma once

#include <QString>
#include <memory>

namespace kilostan::bench {

class FigureReporter;
class GeneratedFolder;

// The year's mileage register of a vehicle laid out and rendered into a PDF, for 2 000 and for
// 200 trips, against a plain loop that draws the same texts with QPainter into a QPdfWriter.
class ReportBench {
public:
    explicit ReportBench(const QString& root);
    ~ReportBench();

    void registerBenchmarks();
    // "goal report_pdf ..." (at most twice the plain loop) and "goal report_pdf_scaling ..."
    // (2 000 trips at most 12 times 200); whether both are met.
    bool printGoals(const FigureReporter& figures) const;

private:
    QString m_root;
    std::unique_ptr<GeneratedFolder> m_large;
    std::unique_ptr<GeneratedFolder> m_small;
};

} // namespace kilostan::bench
