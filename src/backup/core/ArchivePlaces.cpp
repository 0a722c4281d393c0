/*
 * Works out where backups go and whether a chosen folder belongs to an archive. The folder paths
 * it builds get native separators, while isInArchive compares canonical paths, which use "/" and
 * hold no links.
 */
#include "backup/core/ArchivePlaces.h"

#include "data/DataLocation.h"
#include "platform/files/Drive.h"
#include "platform/files/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace kilostan::backup {

QString dateStamp(const QDate& day) {
    return day.toString(QStringLiteral("dd_MM_yyyy"));
}

QString installationFolder(const QString& dataFolder) {
    // The parent of the data folder: C:\Kilo\Dane gives C:\Kilo. With a trailing separator it
    // would be C:\Kilo\Dane itself.
    return QDir::toNativeSeparators(QFileInfo(dataFolder).absolutePath());
}

QString programArchiveFolder(const QString& dataFolder) {
    return QDir::toNativeSeparators(QDir(installationFolder(dataFolder)).filePath(kProgramArchiveName));
}

QString archiveFolder(const files::Drive& target, bool programDrive, const QString& dataFolder,
                      const QString& drivePrefix) {
    if (programDrive)
        return programArchiveFolder(dataFolder);
    const QDir archive(QDir(target.root()).filePath(kDriveArchiveName));
    const bool ownFolder = QDir::cleanPath(QDir::fromNativeSeparators(dataFolder)) ==
                           QDir::cleanPath(QDir::fromNativeSeparators(data::dataFolder(drivePrefix)));
    if (ownFolder || target.isDiskette())
        return QDir::toNativeSeparators(archive.path());
    return QDir::toNativeSeparators(archive.filePath(QFileInfo(installationFolder(dataFolder)).fileName()));
}

QString destinationFolder(const files::Drive& target, const QString& archive, const QDate& today) {
    if (target.isDiskette())
        return archive;
    return QDir::toNativeSeparators(QDir(archive).filePath(dateStamp(today)));
}

namespace {

// The added "/" keeps a sibling such as Archiwum.Kil2 from passing as part of Archiwum.Kil.
bool liesIn(const QString& canonicalChosen, const QString& canonicalFolder) {
    return canonicalChosen == canonicalFolder ||
           canonicalChosen.startsWith(canonicalFolder.endsWith(QLatin1Char('/'))
                                          ? canonicalFolder
                                          : canonicalFolder + QLatin1Char('/'));
}

} // namespace

bool isInArchive(const QString& chosen, const QString& archiveParent, const QString& archiveName) {
    const QString canonicalChosen = QFileInfo(chosen).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist.
    if (canonicalChosen.isEmpty())
        return false;
    // The search goes on after a match that fails, since a case-sensitive file system can hold
    // several folders whose names differ only in case.
    for (const QString& name : files::listFolders(archiveParent)) {
        if (name.compare(archiveName, Qt::CaseInsensitive) != 0)
            continue;
        const QString archive = QFileInfo(QDir(archiveParent).filePath(name)).canonicalFilePath();
        if (!archive.isEmpty() && liesIn(canonicalChosen, archive))
            return true;
    }
    return false;
}

} // namespace kilostan::backup
