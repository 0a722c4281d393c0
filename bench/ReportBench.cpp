/*
 * Times the printing of one vehicle's mileage register, and its layout step alone, and judges both
 * by ratios instead of absolute times. The constructor sets up three folders that differ only in
 * their trips, registration binds timed loops to them, and after the run the goals look the
 * figures up by the same names. The registered loops keep pointers into the ReportBench object, so
 * it must live until the run is over.
 */
#include "ReportBench.h"

#include "GeneratedFolder.h"
#include "Goals.h"

#include "platform/report/Pages.h"
#include "platform/report/ReportOutput.h"
#include "reports/TWydruk_Ewidencja.h"
#include "reports/core/PrintRequest.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace kilostan::bench {
namespace {

constexpr int kLargeTrips = 2000;
constexpr int kSmallTrips = 200;
constexpr int kYearTrips = 30000;
constexpr double kTimesPlainLoop = 2;
// Ten times the trips, 2000 against 200, may take twelve times as long: a fifth more than in
// proportion.
constexpr double kTimesSmallRegister = 12;
// 15 times the trips: laying out may cost no more than in proportion, with a little to spare.
constexpr double kTimesLargeLayout = 16;

const std::string kReport = "report_pdf";
const std::string kPlain = "plain_pdf";
const std::string kLayout = "report_layout";

// Registration and lookup both build their names here, so that the two agree: "report_pdf" and
// 2000 give "report_pdf/2000_trips".
std::string nameOf(const std::string& operation, int trips) {
    return operation + "/" + std::to_string(trips) + "_trips";
}

// Fits the generated folders, which hold one vehicle and the year 2006 alone; month 0 asks for the
// year as a whole.
reports::PrintRequest wholeYear() {
    reports::PrintRequest request;
    request.vehicleNumber = 1;
    request.year = 2006;
    request.month = 0;
    return request;
}

void reportIntoPdf(GeneratedFolder& folder, const QString& file, benchmark::State& state) {
    reports::TWydruk_Ewidencja report(folder.context().engine);
    // Layout and writing are both timed, while the report object is built once before the loop;
    // each pass writes over the same file.
    for (auto _ : state)
        if (!report::writePdf(report.layOut(wholeYear()), file))
            state.SkipWithError("the PDF could not be written");
}

void layOutRegister(GeneratedFolder& folder, benchmark::State& state) {
    reports::TWydruk_Ewidencja report(folder.context().engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(report.layOut(wholeYear()));
}

// The same texts at the same places, drawn one by one without the report: what printing the
// register costs at the least.
void plainLoopIntoPdf(GeneratedFolder& folder, const QString& file, benchmark::State& state) {
    reports::TWydruk_Ewidencja report(folder.context().engine);
    // Laid out once, before the timing starts, so that the loop pays for drawing and writing but
    // not for working out the places.
    const report::Pages pages = report.layOut(wholeYear());
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Item places are in millimetres, 25.4 to the inch: at 1200 dots per inch the factor is
        // about 47.2, so 10 mm becomes 472 dots.
        const double dotsPerMm = writer.logicalDpiX() / 25.4;
        // Declared after the writer, so it is destroyed first and the PDF is finished within the
        // timed pass.
        QPainter painter(&writer);
        for (int page = 0; page < pages.pages.size(); ++page) {
            // A writer begins on its first page; a call before page 0 would leave that one blank.
            if (page > 0)
                writer.newPage();
            for (const report::PageItem& item : pages.pages[page].items) {
                if (item.kind != report::PageItem::Kind::Text)
                    continue;
                painter.setFont(item.font.toFont());
                painter.drawText(QPointF(item.rect.x() * dotsPerMm, item.rect.bottom() * dotsPerMm),
                                 item.text);
            }
        }
    }
}

} // namespace

ReportBench::ReportBench(const QString& root)
    : m_root(root),
      m_large(std::make_unique<GeneratedFolder>(QDir(root).filePath("report_large") + QDir::separator(),
                                                FolderShape{1, 2006, 2006, kLargeTrips, 10})),
      m_small(std::make_unique<GeneratedFolder>(QDir(root).filePath("report_small") + QDir::separator(),
                                                FolderShape{1, 2006, 2006, kSmallTrips, 10})),
      m_year(std::make_unique<GeneratedFolder>(QDir(root).filePath("report_year") + QDir::separator(),
                                               FolderShape{1, 2006, 2006, kYearTrips, 10})) {}

// Defined here, where GeneratedFolder is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
ReportBench::~ReportBench() = default;

void ReportBench::registerBenchmarks() {
    const QString file = QDir(m_root).filePath("ewidencja.pdf");
    for (auto [folder, trips] : {std::pair{m_large.get(), kLargeTrips}, {m_small.get(), kSmallTrips}})
        inMilliseconds(benchmark::RegisterBenchmark(
            nameOf(kReport, trips).c_str(),
            [folder, file](benchmark::State& state) { reportIntoPdf(*folder, file, state); }));
    inMilliseconds(benchmark::RegisterBenchmark(
        nameOf(kPlain, kLargeTrips).c_str(),
        [this, file](benchmark::State& state) { plainLoopIntoPdf(*m_large, file, state); }));
    for (auto [folder, trips] : {std::pair{m_year.get(), kYearTrips}, {m_large.get(), kLargeTrips}})
        inMilliseconds(
            benchmark::RegisterBenchmark(nameOf(kLayout, trips).c_str(), [folder](benchmark::State& state) {
                layOutRegister(*folder, state);
            }));
}

bool ReportBench::printGoals(const FigureReporter& figures) const {
    const auto report = figures.figure(nameOf(kReport, kLargeTrips));
    const auto small = figures.figure(nameOf(kReport, kSmallTrips));
    const auto plain = figures.figure(nameOf(kPlain, kLargeTrips));
    if (!report || !small || !plain) {
        std::printf("the mileage register printout was not measured\n");
        return false;
    }
    // Each result is stored before the results are combined, so a missed goal does not keep the
    // later goal lines from being printed.
    const bool againstPlain = printGoal(kReport, *report / *plain, kTimesPlainLoop);
    const bool scaling = printGoal(kReport + "_scaling", *report / *small, kTimesSmallRegister);
    const auto year = figures.figure(nameOf(kLayout, kYearTrips));
    const auto large = figures.figure(nameOf(kLayout, kLargeTrips));
    if (!year || !large) {
        std::printf("laying out the year of %d trips was not measured\n", kYearTrips);
        return false;
    }
    return printGoal(kLayout + "_scaling", *year / *large, kTimesLargeLayout) && scaling && againstPlain;
}

} // namespace kilostan::bench
