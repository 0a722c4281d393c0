#pragma once

#include <QDate>
#include <QString>

namespace kilostan::files {
class Drive;
}

namespace kilostan::backup {

// The archive folder on the program's drive, in the installation folder.
inline const QString kProgramArchiveName = QStringLiteral("Archiwum.Kil");
// The archive folder at the root of any other drive and on a diskette.
inline const QString kDriveArchiveName = QStringLiteral("ARCHIWUM.Kil");

// Today's date as day, month and year joined by "_": "17_03_2005".
QString dateStamp(const QDate& day);

// The installation folder on the program's drive, the one that holds the data folder; each
// business's data folder has its own, so that their archives never mix.
QString installationFolder(const QString& dataFolder);
QString programArchiveFolder(const QString& dataFolder);

// The archive folder of a target drive: the installation folder's on the program's drive, the
// drive root's elsewhere. On a hard drive another business than the one of the program's own data
// folder below drivePrefix gets a folder of its own in it, named as its installation folder, so
// that two businesses' backups of one day never replace each other; a diskette holds one backup.
QString archiveFolder(const files::Drive& target, bool programDrive, const QString& dataFolder,
                      const QString& drivePrefix);
// Where one backup goes: a folder per day under the archive folder; on a diskette the archive
// folder itself.
QString destinationFolder(const files::Drive& target, const QString& archive, const QDate& today);

// Whether a chosen folder lies in an archive folder (that folder or one inside it): the archive
// folder is the folder named archiveName (in any letter case) in archiveParent. Both are judged
// by where they really are, links followed and ".." resolved.
bool isInArchive(const QString& chosen, const QString& archiveParent, const QString& archiveName);

} // namespace kilostan::backup
