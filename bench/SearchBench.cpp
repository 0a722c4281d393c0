#include "SearchBench.h"

#include "Goals.h"

#include "Baseline.h"
#include "GeneratedFolder.h"

#include "document/RegisterData.h"
#include "register/TSzukaj.h"

#include <QDir>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace kilostan::bench {
namespace {

const char* const kSearch = "search_document_number/100000_trips";
const char* const kFirstSearch = "search_first_of_window/100000_trips";
const char* const kRead = "baseline_read/search_folder";
// One vehicle, so that its year is a tenth of what the search looks through.
constexpr FolderShape kTenYears{1, 1997, 2006, 10000, 2000};
// Generated document numbers run "FV 1/2006" to "FV 2000/2006" in each year: this one is there once.
const QString kDocumentNumber = QStringLiteral("FV 1234/2006");

} // namespace

void registerSearchBenchmarks(const QString& root) {
    auto folder = std::make_shared<GeneratedFolder>(
        QDir(root).filePath(QStringLiteral("search")) + QDir::separator(), kTenYears);
    inMilliseconds(benchmark::RegisterBenchmark(kRead, [folder](benchmark::State& state) {
        BaselineRead read(folder->folder(), 1, folder->shape().lastYear);
        for (auto _ : state)
            benchmark::DoNotOptimize(read.readYear());
    }));
    // From the click on "Szukaj" to the results in the grid and the count in the status line, the
    // window having searched before.
    inMilliseconds(benchmark::RegisterBenchmark(kSearch, [folder](benchmark::State& state) {
        doc::RegisterData data(folder->context().engine);
        reg::TSzukaj window(folder->context(), data);
        window.EditSzukaj().setText(kDocumentNumber);
        window.SzukajClick();
        for (auto _ : state)
            window.SzukajClick();
        if (window.results().size() != 1)
            state.SkipWithError("the bill was not found once");
    }));
    // The first search of a window, which reads the searched texts of every record.
    inMilliseconds(benchmark::RegisterBenchmark(kFirstSearch, [folder](benchmark::State& state) {
        doc::RegisterData data(folder->context().engine);
        for (auto _ : state) {
            state.PauseTiming();
            auto window = std::make_unique<reg::TSzukaj>(folder->context(), data);
            window->EditSzukaj().setText(kDocumentNumber);
            state.ResumeTiming();
            window->SzukajClick();
        }
    }));
}

bool printSearchGoal(const FigureReporter& figures) {
    const auto search = figures.figure(kSearch);
    const auto read = figures.figure(kRead);
    if (!search || !read) {
        std::printf("the search was not measured\n");
        return false;
    }
    if (const auto first = figures.figure(kFirstSearch))
        std::printf("first search of the window %.2f ms\n", *first / 1000);
    std::printf("search %.2f ms, one indexed read of the vehicle's year %.2f ms\n", *search / 1000,
                *read / 1000);
    return printGoal("search_vs_read", *search / *read, kTimesRead);
}

} // namespace kilostan::bench
