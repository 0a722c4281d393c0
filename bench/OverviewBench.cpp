#include "OverviewBench.h"

#include "Goals.h"

#include "GeneratedFolder.h"

#include "document/RegisterData.h"
#include "overview/TPrzeglad.h"
#include "platform/db/Table.h"
#include "platform/report/ReportOutput.h"
#include "register/core/SummaryRead.h"
#include "reports/core/ReportViews.h"

#include <QDir>
#include <QPrinter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace kilostan::bench {
namespace {

const char* const kOverviewOpened = "overview_opened/100000_trips";
const char* const kYearlySummaries = "yearly_summaries/100000_trips";
// Twenty vehicles, each with 500 trips and 100 costs a year.
constexpr FolderShape kTenYears{20, 1997, 2006, 500, 100};
// The overview shows what the yearly summary shows of every vehicle and a little more: it may take
// twice as long.
constexpr double kTimesSummaries = 2;

} // namespace

void registerOverviewBenchmarks(const QString& root) {
    auto folder = std::make_shared<GeneratedFolder>(
        QDir(root).filePath(QStringLiteral("ten_years")) + QDir::separator(), kTenYears);
    // The floor: the yearly summary of each vehicle's last year, read from the files as the register's
    // ZESTAWIENIA page reads it, with the fuel use.
    inMilliseconds(benchmark::RegisterBenchmark(kYearlySummaries, [folder](benchmark::State& state) {
        const FolderShape& shape = folder->shape();
        db::Table trips(folder->context().engine), costs(folder->context().engine);
        reports::useDataTable(trips, QStringLiteral("Przejazdy.db"));
        reports::useDataTable(costs, QStringLiteral("Koszty.db"));
        for (auto _ : state)
            for (int vehicle = 1; vehicle <= shape.vehicles; ++vehicle) {
                reports::openPeriodRecords(trips, vehicle, shape.lastYear, 0);
                reports::openPeriodRecords(costs, vehicle, shape.lastYear, 0);
                benchmark::DoNotOptimize(
                    reg::summaryFigures(reg::readSummaryInput(trips, costs, vehicle, shape.lastYear, true)));
            }
    }));
    // The window opened as the main window opens it: the year read, the table filled, the charts drawn.
    inMilliseconds(benchmark::RegisterBenchmark(kOverviewOpened, [folder](benchmark::State& state) {
        doc::RegisterData data(folder->context().engine);
        QPrinter printer;
        report::ScriptedPrintDialogs dialogs;
        report::ReportOutput output(printer, dialogs, folder->context().prompter);
        overview::TPrzeglad window(folder->context(), data, output);
        for (auto _ : state)
            window.pokaz();
        if (window.overview().year != folder->shape().lastYear)
            state.SkipWithError("the overview did not open on the last year");
    }));
}

// In processor time: both read the same files, whose first read from the disk, and whatever else the
// machine runs, would otherwise count for one more than for the other.
bool printOverviewGoal(const FigureReporter& figures) {
    const auto overview = figures.processorFigure(kOverviewOpened);
    const auto summaries = figures.processorFigure(kYearlySummaries);
    if (!overview || !summaries) {
        std::printf("the overview was not measured\n");
        return false;
    }
    std::printf("figure %-40s %12.1f us (processor)\nfigure %-40s %12.1f us (processor)\n", kOverviewOpened,
                *overview, kYearlySummaries, *summaries);
    return printGoal("overview_vs_yearly_summaries", *overview / *summaries, kTimesSummaries);
}

} // namespace kilostan::bench
