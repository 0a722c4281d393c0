#include "backup/core/DisketteBackup.h"

#include "backup/core/ArchivePlaces.h"
#include "backup/core/DataFiles.h"
#include "platform/files/Drive.h"
#include "platform/files/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace kilostan::backup {

namespace {

class DisketteRun {
public:
    DisketteRun(const QString& dataFolder, files::Drive& drive, DisketteDialog& dialog,
                CopyListener& listener)
        : m_dataFolder(dataFolder), m_drive(drive), m_dialog(dialog), m_data(filesToBackUp(dataFolder)),
          m_run(files::totalSize(m_data.files), listener),
          m_archive(QDir::toNativeSeparators(QDir(drive.root()).filePath(kDriveArchiveName))) {}

    DisketteOutcome run();

private:
    bool prepare();
    void wipe();
    bool insertDiskette(int number);
    std::optional<DisketteEnd> makeRoomFor(const files::FileEntry& file);
    qint64 freeKb() const { return files::kilobytes(m_drive.freeBytes()); }
    DisketteOutcome outcome(DisketteEnd end, files::CopyFailure failure = files::CopyFailure::None,
                            const QString& failedFile = {}) const {
        return {end, {m_run.copied(), m_run.total(), failure, failedFile, m_data.skipped}};
    }

    QString m_dataFolder;
    files::Drive& m_drive;
    DisketteDialog& m_dialog;
    DataFiles m_data;
    CopyRun m_run;
    QString m_archive;
    int m_number = 1;
};

// A diskette is ready once its archive folder is there and empty.
bool DisketteRun::prepare() {
    if (m_drive.freeBytes() < 0)
        return false;
    if (!files::createFolder(m_archive))
        wipe();
    return files::isReadableFolder(m_archive);
}

// Deletes the entries of the archive folder from the last to the first; one that cannot be
// deleted is named and skipped.
void DisketteRun::wipe() {
    const QFileInfoList entries = QDir(m_archive).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDir::Name | QDir::IgnoreCase);
    qint64 total = 0;
    for (const QFileInfo& entry : entries)
        total += entry.size();
    m_dialog.deletionStarted();
    qint64 deleted = 0;
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        const bool gone =
            entry->isDir() ? files::removeFolder(entry->filePath()) : files::removeFile(entry->filePath());
        if (!gone) {
            m_dialog.cannotDelete(entry->fileName());
            continue;
        }
        deleted += entry->size();
        m_dialog.entryDeleted(entry->fileName(), deleted, total, freeKb());
    }
    m_dialog.deletionEnded();
}

// Asks for the diskette until one that can be read is in the drive, or the user gives up.
bool DisketteRun::insertDiskette(int number) {
    while (m_dialog.askForDiskette(number))
        if (prepare())
            return true;
    return false;
}

// Asks for the next diskette while the file does not fit on the one in the drive; an end when
// the user gives up or the file is larger than an empty diskette.
std::optional<DisketteEnd> DisketteRun::makeRoomFor(const files::FileEntry& file) {
    const qint64 fileKb = files::kilobytes(file.size);
    if (freeKb() - fileKb >= 1)
        return std::nullopt;
    if (!insertDiskette(++m_number))
        return DisketteEnd::Stopped;
    if (freeKb() - fileKb < 1) {
        m_dialog.fileTooLarge();
        return DisketteEnd::Stopped;
    }
    return std::nullopt;
}

DisketteOutcome DisketteRun::run() {
    // Nothing is wiped for a data folder that cannot be read.
    if (!files::isReadableFolder(m_dataFolder))
        return outcome(DisketteEnd::Finished, files::CopyFailure::SourceUnreadable,
                       QDir::toNativeSeparators(m_dataFolder));
    if (!prepare() && !insertDiskette(m_number))
        return outcome(DisketteEnd::Stopped);
    const qint64 totalKb = files::kilobytes(m_run.total());
    if (totalKb > freeKb()) {
        const qint64 capacityKb = std::max<qint64>(1, files::kilobytes(m_drive.capacityBytes()));
        if (!m_dialog.confirmDiskettes(int(totalKb / capacityKb) + 1))
            return outcome(DisketteEnd::Stopped);
    }
    for (const files::FileEntry& file : m_data.files) {
        if (const auto end = makeRoomFor(file))
            return outcome(*end);
        m_run.listener().freeSpaceMeasured(freeKb());
        const QString destination = QDir::toNativeSeparators(QDir(m_archive).filePath(file.name));
        const files::CopyFailure failure =
            m_run.copy(QDir(m_dataFolder).filePath(file.name), destination, destination);
        if (failure != files::CopyFailure::None)
            return outcome(DisketteEnd::Finished, failure, file.name);
    }
    return outcome(DisketteEnd::Finished);
}

} // namespace

DisketteOutcome backupToDiskettes(const QString& dataFolder, files::Drive& drive, DisketteDialog& dialog,
                                  CopyListener& listener) {
    return DisketteRun(dataFolder, drive, dialog, listener).run();
}

} // namespace kilostan::backup
