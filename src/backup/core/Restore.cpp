#include "backup/core/Restore.h"

#include "backup/core/ArchivePlaces.h"
#include "data/Catalogue.h"
#include "platform/db/TableFileCheck.h"
#include "platform/files/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <optional>

namespace kilostan::backup {

namespace {

// The folders beside the data folder while a restore switches it over: the restored folder
// being filled, the restored folder complete and on disk, and the data folder it replaced.
QString fillingFolder(const QString& dataFolder) {
    return dataFolder + QStringLiteral(".odtwarzane");
}
QString readyFolder(const QString& dataFolder) {
    return dataFolder + QStringLiteral(".odtworzone");
}
QString replacedFolder(const QString& dataFolder) {
    return dataFolder + QStringLiteral(".poprzednie");
}

QString in(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

bool exists(const QString& path) {
    return QFileInfo::exists(path);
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

QSet<QString> lowerCaseNames(const QList<files::FileEntry>& entries) {
    QSet<QString> names;
    for (const files::FileEntry& entry : entries)
        names.insert(entry.name.toLower());
    return names;
}

// A dated folder of its own under the parent: "Przed_odtworzeniem_17_03_2005", then "_2", "_3"...
QString newSafetyFolder(const QString& parent, const QDate& today) {
    const QString base = in(parent, QStringLiteral("Przed_odtworzeniem_") + dateStamp(today));
    QString folder = base;
    for (int n = 2; exists(folder); ++n)
        folder = base + QLatin1Char('_') + QString::number(n);
    return QDir().mkpath(folder) ? QDir::toNativeSeparators(folder) : QString();
}

class RestoreRun {
public:
    RestoreRun(const QString& archive, const QString& dataFolder, const QString& safetyParent,
               const QDate& today, CopyListener& listener)
        : m_archive(archive), m_data(dataFolder), m_safetyParent(safetyParent), m_today(today),
          m_archiveFiles(files::listFiles(archive)), m_archiveNames(lowerCaseNames(m_archiveFiles)),
          m_run(files::totalSize(m_archiveFiles), listener) {
        m_outcome.copy.total = m_run.total();
    }

    RestoreOutcome run();

private:
    bool copyArchive();
    bool allTablesSound();
    bool copyDataFiles(const QString& target, bool replaced);
    bool keepReplacedFiles();
    bool switchOver();
    bool fail(const QString& what);
    RestoreOutcome undo();

    QString m_archive, m_data, m_safetyParent;
    QDate m_today;
    QList<files::FileEntry> m_archiveFiles;
    QSet<QString> m_archiveNames;
    CopyRun m_run;
    RestoreOutcome m_outcome;
};

bool RestoreRun::copyArchive() {
    for (const files::FileEntry& file : m_archiveFiles) {
        m_outcome.copy.failure = m_run.copy(in(m_archive, file.name), in(fillingFolder(m_data), file.name),
                                            QDir::toNativeSeparators(in(m_data, file.name)));
        m_outcome.copy.copied = m_run.copied();
        if (m_outcome.copy.failure != files::CopyFailure::None) {
            m_outcome.copy.failedFile = file.name;
            return false;
        }
    }
    return true;
}

bool RestoreRun::allTablesSound() {
    for (const files::FileEntry& file : m_archiveFiles) {
        const auto table = tableNameOf(file.name);
        if (table && !db::isSoundTableFile(in(fillingFolder(m_data), file.name), *table)) {
            m_outcome.unsoundTable = file.name;
            return false;
        }
    }
    return true;
}

// Copies quietly into the target the data files that the archive replaces, or those it does not.
bool RestoreRun::copyDataFiles(const QString& target, bool replaced) {
    for (const files::FileEntry& file : files::listFiles(m_data)) {
        if (m_archiveNames.contains(file.name.toLower()) != replaced)
            continue;
        m_outcome.copy.failure = files::copyFile(in(m_data, file.name), in(target, file.name), {});
        if (m_outcome.copy.failure != files::CopyFailure::None) {
            m_outcome.copy.failedFile = file.name;
            return false;
        }
    }
    return true;
}

bool RestoreRun::keepReplacedFiles() {
    const QList<files::FileEntry> present = files::listFiles(m_data);
    const bool replacesAny =
        std::any_of(present.begin(), present.end(), [this](const files::FileEntry& file) {
            return m_archiveNames.contains(file.name.toLower());
        });
    if (!replacesAny)
        return true;
    m_outcome.safetyFolder = newSafetyFolder(m_safetyParent, m_today);
    if (m_outcome.safetyFolder.isEmpty())
        return fail(m_safetyParent);
    return copyDataFiles(m_outcome.safetyFolder, true) &&
           (files::syncFolder(m_outcome.safetyFolder) || fail(m_outcome.safetyFolder));
}

// The complete restored folder is renamed "ready" first: from then on the next start finishes
// the switch if it is cut short. Then the data folder steps aside and the restored one takes
// its name.
bool RestoreRun::switchOver() {
    if (!files::syncFolder(fillingFolder(m_data)) ||
        !files::renameFolder(fillingFolder(m_data), readyFolder(m_data)))
        return fail(m_data);
    if (exists(m_data) && !files::renameFolder(m_data, replacedFolder(m_data))) {
        files::removeFolder(readyFolder(m_data));
        return fail(m_data);
    }
    if (!files::renameFolder(readyFolder(m_data), m_data)) {
        files::renameFolder(replacedFolder(m_data), m_data);
        files::removeFolder(readyFolder(m_data));
        return fail(m_data);
    }
    files::removeFolder(replacedFolder(m_data));
    return true;
}

bool RestoreRun::fail(const QString& what) {
    if (m_outcome.copy.failure == files::CopyFailure::None)
        m_outcome.copy.failure = files::CopyFailure::DestinationUnwritable;
    m_outcome.copy.failedFile = QDir::toNativeSeparators(what);
    return false;
}

// Nothing of the data folder has changed: only what the restore made beside it goes away.
RestoreOutcome RestoreRun::undo() {
    files::removeFolder(fillingFolder(m_data));
    if (!m_outcome.safetyFolder.isEmpty()) {
        files::removeFolder(m_outcome.safetyFolder);
        m_outcome.safetyFolder.clear();
    }
    return m_outcome;
}

RestoreOutcome RestoreRun::run() {
    if (m_run.total() == 0)
        return m_outcome;
    finishInterruptedRestore(m_data);
    files::removeFolder(fillingFolder(m_data));
    if (!QDir().mkpath(fillingFolder(m_data))) {
        fail(fillingFolder(m_data));
        return undo();
    }
    if (!copyArchive() || !allTablesSound() || !copyDataFiles(fillingFolder(m_data), false) ||
        !keepReplacedFiles() || !switchOver())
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
    for (const QString& aside : {readyFolder(dataFolder), replacedFolder(dataFolder)}) {
        if (!exists(aside))
            continue;
        if (exists(dataFolder))
            files::removeFolder(aside);
        else
            files::renameFolder(aside, dataFolder);
    }
}

} // namespace kilostan::backup
