#pragma once

#include "data/Catalogue.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kilostan::data {

// One table of the catalogue found in Paradox form.
struct ParadoxTableCheck {
    QString file; // the file's name in the folder
    const TableInfo* table = nullptr;
    int records = 0;
    QStringList skippedFields; // fields of the old table that the program's layout lacks
    bool alreadyOwn = false;   // a table of the program's own among the old ones, copied as it is
};

// What reading a whole folder of Paradox tables found; nothing is written to find it.
struct ParadoxFolderCheck {
    QList<ParadoxTableCheck> tables;
    QStringList problems; // each names the file and the reason it cannot be converted
    bool convertible() const { return problems.isEmpty() && !tables.isEmpty(); }
    // The tables with their record counts, the skipped fields and the problems, one a line.
    QStringList describe() const;
};

// Whether the folder's table files (the catalogue's names, judged by their headers) are
// Paradox tables: such a folder must be converted before the program may open it.
bool holdsParadoxTables(const QString& folder);

// Reads every record of every catalogue table in the folder as the conversion would.
ParadoxFolderCheck checkParadoxFolder(const QString& folder);

// Where the original files of converted folders are kept: "kilostan/Archiwum.Kil" under the
// drive prefix, beside the data folder.
QString paradoxArchiveRoot(const QString& drivePrefix);

// The dated folder "Paradox_dd_mm_yyyy" in the archive that a conversion on that day would use;
// a second conversion on one day gets "_2", "_3"... rather than mixing two folders' files.
QString paradoxArchiveFolder(const QString& archiveRoot, const QDate& day);

// Converts the folder all or nothing: every catalogue table becomes a table of the program with
// the catalogue's layout (the full one where the old table had the added columns, else the base
// one, which the start-up check then extends), records and record numbers kept, built in a folder beside it;
// only when every table is complete are the folders switched by renaming, the original moved whole into
// archiveFolder. Returns the check it converted. DbError naming the file and the reason when
// anything fails; the folder is then as it was.
ParadoxFolderCheck convertParadoxFolder(const QString& folder, const QString& archiveFolder);

// Brings a folder whose conversion was interrupted (a killed process, a power cut) back to one
// whole state: the original folder where the switch had not finished, and no leftovers. Run
// before the folder is looked at.
void finishInterruptedConversion(const QString& folder);

} // namespace kilostan::data
