// Restores a data folder from an archive folder once and prints "restored". Used by the crash
// test of the restore, which kills it at random moments.
#include "backup/core/Restore.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

using namespace kilostan;

namespace {

struct Silent : backup::CopyListener {
    void freeSpaceMeasured(qint64) override {}
    void fileStarted(const backup::FileCopy&) override {}
    void blockCopied(const backup::FileCopy&, qint64, qint64, qint64) override {}
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4)
        return 2;
    Silent listener;
    const backup::RestoreOutcome outcome =
        backup::restoreFromArchive(arguments[1], arguments[2], arguments[3], QDate(2006, 3, 17), listener);
    if (!outcome.restored())
        return 1;
    std::fputs("restored\n", stdout);
    return 0;
}
