/*
 * Times the switch from the trips page to the summary page in a real register window, and holds it
 * to a fixed time instead of a ratio to a floor. The window is prepared once, outside the timing,
 * with its year, month and vehicle chosen; each pass then goes back untimed and switches again.
 */
#include "SummaryPageBench.h"

#include "GeneratedFolder.h"

#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "register/SummaryPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TripsPage.h"

#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace kilostan::bench {
namespace {

const char* const kSummaryPageShown = "summary_page_shown/30000_trips";
constexpr FolderShape kOneBusyYear{1, 2006, 2006, 30000, 250};
// A page the user waits for longer than this is felt as slow.
constexpr double kLimitMs = 300;

} // namespace

void registerSummaryPageBenchmark(const QString& root) {
    // Shared, because the benchmark runs after this function has returned: the lambda's copy keeps
    // the folder object alive until then.
    auto folder = std::make_shared<GeneratedFolder>(
        QDir(root).filePath(QStringLiteral("busy_year")) + QDir::separator(), kOneBusyYear);
    benchmark::RegisterBenchmark(kSummaryPageShown,
                                 [folder](benchmark::State& state) {
                                     doc::RegisterData data(folder->context().engine);
                                     reg::TEwidencja_przejazdow window(folder->context(), data);
                                     data.openTables();
                                     window.ComboBoxRok().setEditText(QStringLiteral("2006"));
                                     window.ComboBoxRokChange();
                                     window.ComboBoxMiesiac().setCurrentText(QStringLiteral("Grudzień"));
                                     data.TablePojazdy().first();
                                     QTabWidget& pages = window.PageControl1();
                                     for (auto _ : state) {
                                         state.PauseTiming();
                                         // Choosing the page already shown changes nothing in a
                                         // tab widget, so without this step back the passes after
                                         // the first would time an idle call.
                                         pages.setCurrentWidget(&window.tripsPage());
                                         state.ResumeTiming();
                                         pages.setCurrentWidget(&window.summaryPage());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

bool printSummaryPageGoal(const FigureReporter& figures) {
    const auto shown = figures.figure(kSummaryPageShown);
    if (!shown) {
        std::printf("the summary page was not measured\n");
        return false;
    }
    // The figure is in microseconds and the limit in milliseconds: 250000 becomes 250, inside the
    // 300 allowed.
    return printGoal("summary_page_shown", *shown / 1000, kLimitMs);
}

} // namespace kilostan::bench
