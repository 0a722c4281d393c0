#include "platform/db/JournalRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace kilostan::db {

namespace {

const QLatin1String kJournalSuffix("-journal");

// The engine names a super-journal after the first file of the commit: "Przejazdy.db-mj1A2B3C94F".
bool isSuperJournal(const QString& fileName) {
    static const QRegularExpression name(QStringLiteral("-mj[0-9A-F]{6}9[0-9A-F]{2}$"));
    return name.match(fileName).hasMatch();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Any read of the file makes the engine play back its hot journal first.
void playBackJournal(const QString& tableFile) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(tableFile).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The engine plays a journal back only once its header is complete and on disk; before that the
// commit has not touched its table yet, and the engine ignores the file (empty, or starting with a
// zero byte) until its next commit there.
bool wasNeverCompleted(const QString& journal) {
    QFile file(journal);
    char first = 0;
    return file.open(QIODevice::ReadOnly) && (!file.getChar(&first) || first == 0);
}

// A super-journal lists the journals of its commit, each name ended by a zero byte; while one of
// them is still there, that journal's playback needs it.
bool namesAJournalStillThere(const QString& superJournal) {
    QFile file(superJournal);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    for (const QByteArray& journal : file.readAll().split('\0'))
        if (!journal.isEmpty() && QFileInfo::exists(QFile::decodeName(journal)))
            return true;
    return false;
}

} // namespace

bool isJournalFile(const QString& fileName) {
    return fileName.endsWith(kJournalSuffix, Qt::CaseInsensitive) || isSuperJournal(fileName);
}

void recoverJournals(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : entries(folder)) {
        if (!name.endsWith(kJournalSuffix))
            continue;
        const QString tableFile = dir.filePath(name.chopped(kJournalSuffix.size()));
        if (QFileInfo(tableFile).isFile())
            playBackJournal(tableFile);
    }
    // Such a journal would keep its commit's super-journal from ever going.
    for (const QString& name : entries(folder))
        if (name.endsWith(kJournalSuffix) && wasNeverCompleted(dir.filePath(name)))
            QFile::remove(dir.filePath(name));
    // Only now: a journal whose super-journal is gone counts as committed and is not played back.
    for (const QString& name : entries(folder))
        if (isSuperJournal(name) && !namesAJournalStillThere(dir.filePath(name)))
            QFile::remove(dir.filePath(name));
}

} // namespace kilostan::db
