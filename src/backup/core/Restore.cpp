#include "backup/core/Restore.h"

#include "backup/core/ArchivePlaces.h"
#include "data/Catalogue.h"
#include "platform/db/JournalRecovery.h"
#include "platform/db/TableFileCheck.h"
#include "platform/files/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <filesystem>
#include <optional>

namespace kilostan::backup {

namespace {

// The working folders of a restore, inside the data folder so that each table moves into place
// in one step on the same volume: the tables being gathered, and the same folder once every
// table is in it, checked and on disk.
QString fillingFolder(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("kilostan.odtwarzane"));
}
QString readyFolder(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("kilostan.odtworzone"));
}

QString in(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// The bare name of the table a file holds by the catalogue, its name matched without regard to
// letter case; none for a file that is not a table of ours.
std::optional<QString> tableNameOf(const QString& fileName) {
    for (const data::TableInfo& table : data::catalogue())
        if (table.fileName.compare(fileName, Qt::CaseInsensitive) == 0 ||
            (table.bareName + QStringLiteral(".db")).compare(fileName, Qt::CaseInsensitive) == 0)
            return table.bareName;
    return std::nullopt;
}

// One table file of the archive and the name it takes in the data folder: that of the file it
// replaces, in whatever letter case the data folder spells it, or its own.
struct ArchiveTable {
    files::FileEntry file;
    QString table;
    QString target;
};

QList<ArchiveTable> tablesOf(const QList<files::FileEntry>& archiveFiles, const QString& dataFolder) {
    const QList<files::FileEntry> present = files::listFiles(dataFolder);
    QList<ArchiveTable> tables;
    QSet<QString> taken;
    for (const files::FileEntry& file : archiveFiles) {
        const auto table = tableNameOf(file.name);
        if (!table || taken.contains(*table))
            continue;
        taken.insert(*table);
        QString target = file.name;
        for (const files::FileEntry& data : present)
            if (tableNameOf(data.name) == table)
                target = data.name;
        tables << ArchiveTable{file, *table, target};
    }
    return tables;
}

// A dated folder of its own under the parent: "Przed_odtworzeniem_17_03_2005", then "_2", "_3"...
QString newSafetyFolder(const QString& parent, const QDate& today) {
    const QString base = in(parent, QStringLiteral("Przed_odtworzeniem_") + dateStamp(today));
    QString folder = base;
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = base + QLatin1Char('_') + QString::number(n);
    return QDir().mkpath(folder) ? QDir::toNativeSeparators(folder) : QString();
}

bool moveOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            error);
    return !error;
}

// Moves every table of the complete working folder into the data folder, then removes the
// folder. A journal of a file being replaced belongs to that file: played back onto the restored
// one it would spoil it, so it goes first.
bool moveReadyTables(const QString& dataFolder) {
    const QString ready = readyFolder(dataFolder);
    for (const files::FileEntry& file : files::listFiles(ready)) {
        QFile::remove(in(dataFolder, file.name + QStringLiteral("-journal")));
        if (!moveOver(in(ready, file.name), in(dataFolder, file.name)))
            return false;
    }
    return files::syncFolder(dataFolder) && files::removeFolder(ready);
}

class RestoreRun {
public:
    RestoreRun(const QString& archive, const QString& dataFolder, const QString& safetyParent,
               const QDate& today, CopyListener& listener)
        : m_archive(archive), m_data(dataFolder), m_safetyParent(safetyParent), m_today(today),
          m_archiveFiles(files::listFiles(archive)), m_tables(tablesOf(m_archiveFiles, dataFolder)),
          m_run(tablesSize(), listener) {
        m_outcome.copy.total = m_run.total();
        m_outcome.copy.skipped = files::listSpecialEntries(archive);
    }

    RestoreOutcome run();

private:
    qint64 tablesSize() const;
    bool copyTables();
    bool allTablesSound();
    bool keepReplacedFiles();
    bool switchOver();
    bool fail(const QString& what);
    RestoreOutcome undo();

    QString m_archive, m_data, m_safetyParent;
    QDate m_today;
    QList<files::FileEntry> m_archiveFiles;
    QList<ArchiveTable> m_tables;
    CopyRun m_run;
    RestoreOutcome m_outcome;
};

qint64 RestoreRun::tablesSize() const {
    qint64 size = 0;
    for (const ArchiveTable& table : m_tables)
        size += table.file.size;
    return size;
}

bool RestoreRun::copyTables() {
    for (const ArchiveTable& table : m_tables) {
        m_outcome.copy.failure =
            m_run.copy(in(m_archive, table.file.name), in(fillingFolder(m_data), table.target),
                       QDir::toNativeSeparators(in(m_data, table.target)));
        m_outcome.copy.copied = m_run.copied();
        if (m_outcome.copy.failure != files::CopyFailure::None) {
            m_outcome.copy.failedFile = table.file.name;
            return false;
        }
    }
    return true;
}

bool RestoreRun::allTablesSound() {
    for (const ArchiveTable& table : m_tables) {
        if (!db::isSoundTableFile(in(fillingFolder(m_data), table.target), table.table)) {
            m_outcome.unsoundTable = table.file.name;
            return false;
        }
    }
    return true;
}

// The data files about to be replaced are copied, in their last committed state, into a safety
// folder of their own.
bool RestoreRun::keepReplacedFiles() {
    db::recoverJournals(m_data);
    QStringList replaced;
    for (const ArchiveTable& table : m_tables)
        if (QFileInfo(in(m_data, table.target)).isFile())
            replaced << table.target;
    if (replaced.isEmpty())
        return true;
    m_outcome.safetyFolder = newSafetyFolder(m_safetyParent, m_today);
    if (m_outcome.safetyFolder.isEmpty())
        return fail(m_safetyParent);
    for (const QString& name : replaced) {
        m_outcome.copy.failure = files::copyFile(in(m_data, name), in(m_outcome.safetyFolder, name), {});
        if (m_outcome.copy.failure != files::CopyFailure::None) {
            m_outcome.copy.failedFile = name;
            return false;
        }
    }
    return files::syncFolder(m_outcome.safetyFolder) || fail(m_outcome.safetyFolder);
}

// The complete working folder is renamed "ready" first: from then on the next start finishes
// the move if it is cut short.
bool RestoreRun::switchOver() {
    if (!files::syncFolder(fillingFolder(m_data)) ||
        !files::renameFolder(fillingFolder(m_data), readyFolder(m_data)))
        return fail(m_data);
    return moveReadyTables(m_data) || fail(m_data);
}

bool RestoreRun::fail(const QString& what) {
    if (m_outcome.copy.failure == files::CopyFailure::None)
        m_outcome.copy.failure = files::CopyFailure::DestinationUnwritable;
    m_outcome.copy.failedFile = QDir::toNativeSeparators(what);
    return false;
}

// Before the tables move, nothing of the data folder has changed: only what the restore made
// goes away. Once they move, the safety folder holds what they replaced and stays.
RestoreOutcome RestoreRun::undo() {
    files::removeFolder(fillingFolder(m_data));
    if (!m_outcome.safetyFolder.isEmpty() && !QFileInfo::exists(readyFolder(m_data))) {
        files::removeFolder(m_outcome.safetyFolder);
        m_outcome.safetyFolder.clear();
    }
    return m_outcome;
}

RestoreOutcome RestoreRun::run() {
    if (m_tables.isEmpty()) {
        m_outcome.holdsNoTable = !m_archiveFiles.isEmpty() || !m_outcome.copy.skipped.isEmpty();
        return m_outcome;
    }
    finishInterruptedRestore(m_data);
    if (!QDir().mkpath(fillingFolder(m_data))) {
        fail(fillingFolder(m_data));
        return undo();
    }
    if (!copyTables() || !allTablesSound() || !keepReplacedFiles() || !switchOver())
        return undo();
    return m_outcome;
}

} // namespace

RestoreOutcome restoreFromArchive(const QString& archiveFolder, const QString& dataFolder,
                                  const QString& safetyParent, const QDate& today, CopyListener& listener) {
    return RestoreRun(archiveFolder, dataFolder, safetyParent, today, listener).run();
}

void finishInterruptedRestore(const QString& dataFolder) {
    files::removeFolder(fillingFolder(dataFolder));
    if (QFileInfo::exists(readyFolder(dataFolder)))
        moveReadyTables(dataFolder);
}

} // namespace kilostan::backup
