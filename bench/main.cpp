// Speed of the trip save, the cost save and the register's summary page on a data folder of
// 100 000 trips and on one of 1 000, against the disk commit each needs at least; the trip save and
// its commit once more in a folder in memory, where the save's own work shows without the disk; the
// backup and the printed register against plain copying and painting; the conversion of a Paradox
// folder of 100 000 trips against reading it with the Paradox library alone; the program's start on
// the folder of ten years and 100 000 trips against a bare Qt window program's; the summary page
// of a vehicle's year of 30 000 trips against the time a user waits without noticing; "PRZEGLĄD"
// of the last of ten years against the yearly summaries of its vehicles.
#include "BackupBench.h"
#include "Baseline.h"
#include "GeneratedFolder.h"
#include "Goals.h"
#include "OverviewBench.h"
#include "ParadoxBench.h"
#include "ReportBench.h"
#include "SearchBench.h"
#include "StartupBench.h"
#include "SummaryPageBench.h"

#include "document/RegisterData.h"
#include "platform/db/Table.h"
#include "register/CostsPage.h"
#include "register/SummaryPage.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TripsPage.h"
#include "register/core/CostStore.h"
#include "register/core/TripStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace kilostan;

namespace {

const bench::FolderShape kLarge{20, 1997, 2006};
const bench::FolderShape kSmall{2, 2006, 2006};

// The register window as the user leaves it after choosing the last year, December, the middle
// vehicle and a page.
class RegisterScene {
public:
    template <typename Page>
    RegisterScene(bench::GeneratedFolder& folder, Page& (reg::TEwidencja_przejazdow::*page)())
        : m_data(folder.context().engine), m_window(folder.context(), m_data) {
        m_data.openTables();
        m_window.ComboBoxRok().setEditText(QString::number(folder.shape().lastYear));
        m_window.ComboBoxRokChange();
        m_window.ComboBoxMiesiac().setCurrentText(QStringLiteral("Grudzień"));
        m_data.TablePojazdy().moveTo(folder.shape().vehicles / 2);
        m_window.PageControl1().setCurrentWidget(&(m_window.*page)());
    }
    reg::TEwidencja_przejazdow& window() { return m_window; }

private:
    doc::RegisterData m_data;
    reg::TEwidencja_przejazdow m_window;
};

void summaryPage(bench::GeneratedFolder& folder, benchmark::State& state) {
    RegisterScene scene(folder, &reg::TEwidencja_przejazdow::summaryPage);
    scene.window().summaryPage().NaglowkiZestawienia();
    for (auto _ : state)
        scene.window().summaryPage().LiczZestawienie();
}

// Routes and invoice numbers that the generated data never uses, so the measured record is found again.
const QString kMeasured = QStringLiteral("Pomiar");

int lastYear(const bench::GeneratedFolder& folder) {
    return folder.shape().lastYear;
}

// A new trip of December, typed as the user types it after "Nowy przejazd". Its length changes
// from one save to the next, so that each moves the vehicle's odometer and the month's totals
// as a new trip does.
reg::TripValues typeTrip(db::Table& trips, const reg::TripPeriod& december, int km) {
    trips.last();
    const int start = trips.field(QStringLiteral("StanLicznikaPo")).asInteger();
    trips.append();
    reg::TripValues trip;
    trip.date = QDate(december.year, 12, 28);
    trip.route = kMeasured;
    trip.purpose = QStringLiteral("Spotkanie z klientem");
    trip.startReading = start;
    trip.endReading = start + km;
    trip.rateText = QStringLiteral("0,8358");
    trip.newTripStarted = true;
    trip.period = december;
    trip.extended = true;
    return trip;
}

// Each iteration saves one new trip; between iterations the trip is deleted again, untimed, so
// every save finds the month as the folder has it.
void tripSave(bench::GeneratedFolder& folder, benchmark::State& state) {
    RegisterScene scene(folder, &reg::TEwidencja_przejazdow::tripsPage);
    reg::TEwidencja_przejazdow& window = scene.window();
    doc::RegisterData& data = window.data();
    reg::TripStore store(data.TablePrzejazdy(), data.TableKoszty(), data.TablePojazdy(),
                         doc::tripBounds(data.period(), true));
    const reg::TripPeriod december{lastYear(folder), 12};
    db::Table& trips = data.TablePrzejazdy();
    int km = 35;
    reg::TripValues trip = typeTrip(trips, december, km);
    for (auto _ : state) {
        if (std::holds_alternative<reg::TripRefusal>(store.save(trip)))
            state.SkipWithError("the trip save refused the trip");
        state.PauseTiming();
        trips.refresh();
        trips.locate(QStringLiteral("Trasa"), {kMeasured});
        store.removeCurrent(december, true);
        trips.refresh();
        km = km == 35 ? 36 : 35;
        trip = typeTrip(trips, december, km);
        state.ResumeTiming();
    }
    trips.cancel();
}

// A new fuel invoice of December after "Nowy koszt", its expense kind (VAT rate and fuel flag)
// handed over from the dictionary.
void startCost(db::Table& costs) {
    costs.append();
    costs.setValue(QStringLiteral("Pom3"), 22);
    costs.setValue(QStringLiteral("CzyPaliwo"), true);
}

// Each iteration saves one new cost; between iterations the cost is deleted again, untimed.
void costSave(bench::GeneratedFolder& folder, benchmark::State& state) {
    RegisterScene scene(folder, &reg::TEwidencja_przejazdow::costsPage);
    reg::TEwidencja_przejazdow& window = scene.window();
    doc::RegisterData& data = window.data();
    reg::CostStore store(data.TableKoszty(), data.TablePojazdy(), doc::costBounds(data.period(), true));
    // The fuel invoice as the user types it.
    reg::CostEntry entry;
    entry.started = true;
    entry.date = QDate(lastYear(folder), 12, 28);
    entry.documentNumber = kMeasured;
    entry.expenseName = QStringLiteral("Paliwo");
    entry.value = 150.0;
    entry.litres = 36.5;
    entry.extended = true;
    db::Table& costs = data.TableKoszty();
    startCost(costs);
    for (auto _ : state) {
        if (std::holds_alternative<reg::CostRefused>(store.save(entry)))
            state.SkipWithError("the cost save refused the cost");
        state.PauseTiming();
        costs.refresh();
        costs.locate(QStringLiteral("Nr_Rachunku"), {kMeasured});
        store.remove();
        costs.refresh();
        startCost(costs);
        state.ResumeTiming();
    }
    costs.cancel();
}

using Operation = std::function<void(bench::GeneratedFolder&, benchmark::State&)>;

// A folder held in memory (a tmpfs), where a commit waits for no disk; empty where there is none.
QString memoryFolder() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.absoluteFilePath() : QString();
}

const QStringList kAtomicCommitFiles{QStringLiteral("Pomiar1.db"), QStringLiteral("Pomiar2.db"),
                                     QStringLiteral("Pomiar3.db")};

std::string benchmarkName(const std::string& operation, const bench::GeneratedFolder& folder) {
    return operation + "/" + std::to_string(folder.shape().trips()) + "_trips";
}

// Disk commits vary with whatever else the machine writes: each figure is the median of three runs.
void configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
}

// The floor of a save: one row in each of the files, committed as one transaction.
void registerCommit(const std::string& name, const bench::GeneratedFolder& folder, const QStringList& files) {
    QStringList paths;
    for (const QString& file : files)
        paths << QDir(folder.folder()).filePath(file);
    configure(benchmark::RegisterBenchmark(name.c_str(), [paths](benchmark::State& state) {
        bench::BaselineFile baseline(paths);
        for (auto _ : state)
            baseline.commitOneRow();
    }));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == bench::ParadoxBench::kMemoryArgument) {
        QCoreApplication application(argc, argv);
        return bench::ParadoxBench::measureMemory(QString::fromLocal8Bit(argv[2]));
    }
    // The register window is built without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir root;
    bench::GeneratedFolder large(QDir(root.path()).filePath(QStringLiteral("large")) + QDir::separator(),
                                 kLarge);
    bench::GeneratedFolder small(QDir(root.path()).filePath(QStringLiteral("small")) + QDir::separator(),
                                 kSmall);

    // The floors: one committed row in one file, and one row in each of the three files a trip
    // save writes, committed as one transaction.
    registerCommit("baseline_commit", large, {QStringLiteral("Pomiar.db")});
    registerCommit(bench::kAtomicCommit, large, kAtomicCommitFiles);
    // The floor of the summary: reading the year of the vehicle it shows, in the same run.
    configure(benchmark::RegisterBenchmark("baseline_read", [&large](benchmark::State& state) {
        bench::BaselineRead read(large.folder(), large.shape().vehicles / 2 + 1, large.shape().lastYear);
        for (auto _ : state)
            benchmark::DoNotOptimize(read.readYear());
    }));
    const struct {
        std::string name;
        Operation operation;
        std::string baseline;
        double timesBaseline;
    } operations[] = {{"trip_save", tripSave, bench::kAtomicCommit, bench::kTimesAtomicCommit},
                      {"cost_save", costSave, "baseline_commit", bench::kTimesBaseline},
                      {"LiczZestawienie", summaryPage, "baseline_read", bench::kTimesRead}};
    std::vector<bench::Measured> measured;
    for (const auto& op : operations) {
        measured.push_back({op.name, benchmarkName(op.name, large), benchmarkName(op.name, small),
                            op.baseline, op.timesBaseline});
        for (bench::GeneratedFolder* folder : {&large, &small})
            configure(benchmark::RegisterBenchmark(
                benchmarkName(op.name, *folder).c_str(),
                [folder, run = op.operation](benchmark::State& state) { run(*folder, state); }));
    }

    // The trip save and its floor in memory: what the save costs beyond its commit.
    std::unique_ptr<QTemporaryDir> memoryRoot;
    std::unique_ptr<bench::GeneratedFolder> inMemory;
    if (const QString shm = memoryFolder(); !shm.isEmpty()) {
        memoryRoot =
            std::make_unique<QTemporaryDir>(QDir(shm).filePath(QStringLiteral("kilostan_bench-XXXXXX")));
        inMemory = std::make_unique<bench::GeneratedFolder>(
            QDir(memoryRoot->path()).filePath(QStringLiteral("small")) + QDir::separator(), kSmall);
        registerCommit(bench::kAtomicCommitInMemory, *inMemory, kAtomicCommitFiles);
        configure(benchmark::RegisterBenchmark(
            bench::kTripSaveInMemory, [&inMemory](benchmark::State& state) { tripSave(*inMemory, state); }));
    }

    bench::registerBackupBenchmarks(large);
    bench::registerStartupBenchmarks(large);
    bench::registerSummaryPageBenchmark(root.path());
    bench::registerOverviewBenchmarks(root.path());
    bench::registerSearchBenchmarks(root.path());
    bench::ReportBench reportBench(root.path());
    reportBench.registerBenchmarks();
    bench::ParadoxBench paradoxBench(root.path(), QCoreApplication::applicationFilePath());
    paradoxBench.registerBenchmarks();

    // The folders just written go to the disk before anything is measured, so that their
    // write-back does not slow the commits measured first and make the floors and the saves unequal.
    ::sync();
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool backupMet = bench::printBackupGoal(reporter);
    const bool reportGoals = reportBench.printGoals(reporter);
    const bool paradoxGoals = paradoxBench.printGoals(reporter);
    const bool ownWorkMet = bench::printOwnWorkGoal(reporter);
    const bool startupMet = bench::printStartupGoal(reporter);
    const bool summaryPageMet = bench::printSummaryPageGoal(reporter);
    const bool overviewMet = bench::printOverviewGoal(reporter);
    const bool searchMet = bench::printSearchGoal(reporter);
    return bench::printGoals(reporter, measured) && backupMet && reportGoals && paradoxGoals && ownWorkMet &&
                   startupMet && summaryPageMet && overviewMet && searchMet
               ? 0
               : 1;
}
