#include "ParadoxBench.h"

#include "Goals.h"

#include "data/Catalogue.h"
#include "data/paradox/ParadoxImport.h"
#include "platform/db/DbError.h"
#include "support/ParadoxWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>

extern "C" {
#include <paradox.h>
}

namespace kilostan::bench {

namespace {

constexpr int kTrips = 100000;
constexpr int kFewerTrips = 10000;
const char* const kConversion = "paradox_conversion/100000_trips";
const char* const kLibraryRead = "paradox_library_read/100000_trips";
// The conversion reads every record through the library and writes it into the program's
// tables: it may take twice as long as the reading alone.
constexpr double kTimesLibraryRead = 2;
// The conversion holds one record at a time: ten times the trips may raise its peak memory by no
// more than this, in MB.
constexpr double kMoreMemoryMb = 2;

QString folderFor(const QString& root, int trips) {
    return QDir(root).filePath(QStringLiteral("paradox_%1").arg(trips));
}

QString archiveFor(const QString& folder) {
    return folder + QStringLiteral(".archiwum");
}

// The conversion moved the original into the archive: it goes back in place of the conversion.
bool restoreOriginal(const QString& folder) {
    return QDir(folder).removeRecursively() && QDir().rename(archiveFor(folder), folder);
}

void writeFolder(const QString& folder, int trips) {
    test::writeParadoxFolder(folder, trips, trips / 4, 400);
}

qint64 fieldValues(pxdoc_t* doc, char* record) {
    qint64 values = 0;
    const pxfield_t* fields = PX_get_fields(doc);
    for (int i = 0; i < PX_get_num_fields(doc); ++i) {
        const pxfield_t& field = fields[i];
        switch (field.px_ftype) {
        case pxfAlpha: {
            char* text = nullptr;
            if (PX_get_data_alpha(doc, record, field.px_flen, &text) > 0) {
                ++values;
                doc->free(doc, text);
            }
            break;
        }
        case pxfLong:
        case pxfAutoInc:
        case pxfDate: {
            long number;
            values += PX_get_data_long(doc, record, field.px_flen, &number) > 0;
            break;
        }
        case pxfShort: {
            short number;
            values += PX_get_data_short(doc, record, field.px_flen, &number) > 0;
            break;
        }
        case pxfNumber:
        case pxfCurrency:
        case pxfTimestamp: {
            double number;
            values += PX_get_data_double(doc, record, field.px_flen, &number) > 0;
            break;
        }
        case pxfLogical: {
            char flag;
            values += PX_get_data_byte(doc, record, field.px_flen, &flag) > 0;
            break;
        }
        default: // memos: the program reads them itself, and the trips have none
            break;
        }
        record += field.px_flen;
    }
    return values;
}

// Every value of every table in the folder as the library alone gives it, texts converted to
// UTF-8 by the library; the number of values that were not empty.
qint64 readWithLibrary(const QString& folder) {
    qint64 values = 0;
    for (const data::TableInfo& table : data::catalogue()) {
        const QString file = QDir(folder).filePath(table.fileName);
        if (!QFileInfo::exists(file))
            continue;
        pxdoc_t* doc = PX_new();
        if (PX_open_file(doc, QFile::encodeName(file).constData()) < 0) {
            PX_delete(doc);
            return -1;
        }
        PX_set_targetencoding(doc, "UTF-8");
        QByteArray record(PX_get_recordsize(doc), '\0');
        for (int i = 0; i < PX_get_num_records(doc); ++i)
            if (PX_get_record(doc, i, record.data()))
                values += fieldValues(doc, record.data());
        PX_close(doc);
        PX_delete(doc);
    }
    return values;
}

long statusKb(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// The growth of the peak resident memory, in kB, that converting the folder costs a fresh
// process; -1 when it could not be measured.
long conversionMemoryKb(const QString& program, const QString& folder) {
    QProcess child;
    child.start(program, {QString::fromLatin1(ParadoxBench::kMemoryArgument), folder});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return -1;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    restoreOriginal(folder);
    return figures.size() == 2 ? figures[1].toLong() - figures[0].toLong() : -1;
}

} // namespace

ParadoxBench::ParadoxBench(const QString& root, const QString& program) : m_root(root), m_program(program) {
    writeFolder(folderFor(root, kTrips), kTrips);
    writeFolder(folderFor(root, kFewerTrips), kFewerTrips);
}

void ParadoxBench::registerBenchmarks() {
    const QString folder = folderFor(m_root, kTrips);
    inMilliseconds(benchmark::RegisterBenchmark(kConversion, [folder](benchmark::State& state) {
        for (auto _ : state) {
            try {
                data::convertParadoxFolder(folder, archiveFor(folder));
            } catch (const db::DbError& error) {
                state.SkipWithError(error.message().toStdString().c_str());
                break;
            }
            state.PauseTiming();
            if (!restoreOriginal(folder))
                state.SkipWithError("the original folder could not be put back");
            state.ResumeTiming();
        }
    }));
    inMilliseconds(benchmark::RegisterBenchmark(kLibraryRead, [folder](benchmark::State& state) {
        for (auto _ : state)
            if (readWithLibrary(folder) <= 0)
                state.SkipWithError("the library could not read the folder");
    }));
}

int ParadoxBench::measureMemory(const QString& folder) {
    // The peak so far is set back to what the process holds now (Linux 4.0 on).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    clearRefs.close();
    const long before = statusKb("VmRSS:");
    try {
        data::convertParadoxFolder(folder, archiveFor(folder));
    } catch (const db::DbError& error) {
        std::fprintf(stderr, "%s\n", error.message().toUtf8().constData());
        return 1;
    }
    std::printf("%ld %ld\n", before, statusKb("VmHWM:"));
    return 0;
}

bool ParadoxBench::printGoals(const FigureReporter& figures) const {
    bool met = true;
    const auto conversion = figures.figure(kConversion);
    const auto read = figures.figure(kLibraryRead);
    std::printf("\n");
    if (!conversion || !read) {
        std::printf("the Paradox conversion was not measured\n");
        met = false;
    } else {
        std::printf("figure %-40s %12.1f us\nfigure %-40s %12.1f us\n", kLibraryRead, *read, kConversion,
                    *conversion);
        met = printGoal("paradox_conversion_vs_library_read", *conversion / *read, kTimesLibraryRead) && met;
    }
    const long fewer = conversionMemoryKb(m_program, folderFor(m_root, kFewerTrips));
    const long more = conversionMemoryKb(m_program, folderFor(m_root, kTrips));
    if (fewer < 0 || more < 0) {
        std::printf("the Paradox conversion's memory was not measured\n");
        return false;
    }
    std::printf("figure %-40s %12.1f MB\nfigure %-40s %12.1f MB\n", "paradox_conversion_memory/10000_trips",
                fewer / 1024.0, "paradox_conversion_memory/100000_trips", more / 1024.0);
    return printGoal("paradox_conversion_memory_growth_mb", (more - fewer) / 1024.0, kMoreMemoryMb) && met;
}

} // namespace kilostan::bench
