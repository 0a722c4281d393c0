/*
 * Converts a folder of Paradox tables into the program's own SQLite tables and can first check
 * whether that would succeed. The check and the conversion read through the same readTable() and
 * differ in the sink that receives the records, so both refuse the same values. The new tables are
 * built in a sibling folder, which gets a ready mark once complete; then the original is renamed
 * to the archive and the new folder to the original's name. Until those renames the original is
 * only read. finishInterruptedConversion() uses the mark to settle a switch that was cut short,
 * and each conversion calls it first.
 */
#include "data/paradox/ParadoxImport.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Values.h"
#include "platform/paradox/ParadoxTable.h"
#include "platform/text/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace kilostan::data {

namespace {

using db::FieldDef;
using db::FieldType;
using paradox::ParadoxField;
using paradox::ParadoxType;

// Written into the folder being built once every table in it is complete; holds the archive
// folder the original goes to, so that an interrupted switch can be undone.
const QString kReadyMark = QStringLiteral(".konwersja_gotowa");

// The result lies beside the folder, not in it: "/dane/kil/" gives "/dane/kil.konwersja".
// cleanPath() drops the trailing slash, without which the suffix would become a name inside the
// folder. Sharing the parent lets a plain rename put the new folder in place.
QString buildingFolder(const QString& folder) {
    return QDir::cleanPath(folder) + QStringLiteral(".konwersja");
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The catalogue's tables present in the folder, with the file each one is in.
QList<std::pair<QString, const TableInfo*>> tableFiles(const QString& folder) {
    // The result follows the order of the catalogue and holds at most one file per table. Names
    // are compared without regard to case, and where two entries differ only in case, the first in
    // name order is taken. Files that match no table are left out.
    QList<std::pair<QString, const TableInfo*>> found;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const TableInfo& table : catalogue())
        for (const QString& entry : entries)
            if (entry.compare(table.fileName, Qt::CaseInsensitive) == 0) {
                found.append({entry, &table});
                break;
            }
    return found;
}

// The wording used by carriedValue() when it refuses a value, which is why several types share one
// name.
QString typeName(FieldType type) {
    switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::SmallInt:
        return QStringLiteral("liczba całkowita");
    case FieldType::Float:
        return QStringLiteral("liczba");
    case FieldType::String:
    case FieldType::Memo:
        return QStringLiteral("tekst");
    case FieldType::Date:
        return QStringLiteral("data");
    case FieldType::DateTime:
        return QStringLiteral("data i czas");
    case FieldType::Boolean:
        return QStringLiteral("wartość logiczna");
    }
    return {};
}

// A value read from the old table as the program's field holds it; the reason in Polish when
// it cannot be carried over without changing it.
QVariant carriedValue(const FieldDef& target, const QVariant& value) {
    // Null fits every type, so it passes before any check.
    if (value.isNull())
        return {};
    const auto refuse = [&](const QString& reason) -> QVariant { throw db::ConversionError(reason); };
    const int type = value.typeId();
    switch (target.type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::SmallInt:
        // A break in this switch means that the type does not match and leads to the refusal at
        // the end; each accepted value returns on the spot.
        if (type == QMetaType::Int)
            return value;
        if (type == QMetaType::Double) {
            const double number = value.toDouble();
            // Only a whole number within the range of int passes: 12.0 becomes 12, while 12.5 and
            // 3000000000.0 are refused. The range is tested before the cast because converting a
            // double that does not fit an int is undefined.
            if (std::floor(number) == number && std::abs(number) <= 2147483647.0)
                return static_cast<int>(number);
            return refuse(QStringLiteral("wartość %1 nie jest liczbą całkowitą").arg(number));
        }
        break;
    case FieldType::Float:
        if (type == QMetaType::Int || type == QMetaType::Double)
            return value.toDouble();
        break;
    case FieldType::Boolean:
        if (type == QMetaType::Bool)
            return value;
        break;
    case FieldType::String:
    case FieldType::Memo:
        if (type == QMetaType::QString) {
            const QString text = value.toString();
            // Text is refused rather than cut: with a size of 10, a text of 11 characters stops
            // the conversion. A Memo has no limit here.
            if (target.type == FieldType::String && text.size() > target.size)
                return refuse(
                    QStringLiteral("tekst \"%1\" jest dłuższy niż %2 znaków").arg(text).arg(target.size));
            return text;
        }
        break;
    case FieldType::Date:
        if (type == QMetaType::QDate)
            return value;
        // A time of day other than midnight would be lost in a date field, so such a value is
        // refused. The opposite direction loses nothing and gets midnight.
        if (type == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
            return value.toDateTime().date();
        break;
    case FieldType::DateTime:
        if (type == QMetaType::QDateTime)
            return value;
        if (type == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        break;
    }
    return refuse(QStringLiteral("wartość nie pasuje do pola programu (%1)").arg(typeName(target.type)));
}

using RecordSink = std::function<void(const QVariantList&)>;

bool hasField(const paradox::ParadoxTable& old, const QString& name) {
    return std::any_of(old.fields().begin(), old.fields().end(), [&](const ParadoxField& field) {
        return field.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// The catalogue's layout that the old table had reached: a table that never got the columns of
// its "Alter Table" statement keeps its base layout, so that the start-up check adds them and
// records it, exactly as for an old folder of the program's own tables.
db::TableLayout convertedLayout(const TableInfo& info, const paradox::ParadoxTable& old) {
    // One added column is enough to count as extended. Should others be missing from the old
    // table, they exist in the new one and readTable() fills them with nulls.
    const bool extended = std::any_of(info.addedFields.begin(), info.addedFields.end(),
                                      [&](const FieldDef& field) { return hasField(old, field.name); });
    return extended ? fullLayout(info) : info.baseLayout;
}

// Reads one old table into its layout in the program, record by record.
ParadoxTableCheck readTable(paradox::ParadoxTable& old, const TableInfo& info, const db::TableLayout& layout,
                            const RecordSink& sink) {
    const QList<FieldDef>& targets = layout.fields;
    // Worked out once per table, so the loop over the records needs no comparison of names. With
    // targets A, B, C and old fields C, A this gives 1, -1, 0, and B is filled with nulls.
    QList<int> sources; // per target field, the old field it comes from, or -1
    for (const FieldDef& target : targets) {
        int source = -1;
        for (int i = 0; i < old.fields().size(); ++i)
            if (old.fields().at(i).name.compare(target.name, Qt::CaseInsensitive) == 0)
                source = i;
        sources.append(source);
    }
    ParadoxTableCheck check{QFileInfo(old.file()).fileName(), &info, old.recordCount(), {}};
    for (int i = 0; i < old.fields().size(); ++i)
        if (!sources.contains(i))
            check.skippedFields.append(old.fields().at(i).name);
    for (int record = 0; record < old.recordCount(); ++record) {
        const QList<QVariant> values = old.record(record);
        QVariantList carried;
        carried.reserve(targets.size());
        for (int t = 0; t < targets.size(); ++t) {
            if (sources.at(t) < 0) {
                carried.append(QVariant());
                continue;
            }
            try {
                carried.append(carriedValue(targets.at(t), values.at(sources.at(t))));
            } catch (const db::DbError& error) {
                throw paradox::ParadoxError(QStringLiteral("Plik %1, rekord %2, pole %3: %4")
                                                .arg(native(old.file()))
                                                .arg(record + 1)
                                                .arg(targets.at(t).name, error.message()));
            }
        }
        // Called outside the try above, so an error in writing a record is not reported as a bad
        // value of a field.
        sink(carried);
    }
    return check;
}

// Writes the converted records into a new table file of the program and returns how many
// records the file holds afterwards.
ParadoxTableCheck writeTable(db::Engine& engine, const QString& source, const QString& target,
                             const QString& file, const TableInfo& info) {
    // The whole table goes in as one batch, committed after the last record and rolled back on any
    // exception. The count is then read back from the new file and compared with the old table's,
    // so a difference fails the conversion instead of passing unnoticed.
    paradox::ParadoxTable old(QDir(source).filePath(file));
    const db::TableLayout layout = convertedLayout(info, old);
    engine.createTable(target, info.fileName, layout);
    const auto connection = engine.connection(engine.tableFile(target, info.fileName));
    QStringList names, marks;
    // Names, marks and the values from readTable() all follow the order of layout.fields; the
    // insert depends on that.
    for (const FieldDef& field : layout.fields) {
        names << db::quoteName(field.name);
        marks << QStringLiteral("?");
    }
    const QString table = db::quoteName(connection->tableName());
    // The records come in the order of their keys, so each index grows at its end and a small
    // page cache does: the conversion's memory stays the same however many records there are.
    connection->exec(QStringLiteral("PRAGMA cache_size=-2048"));
    connection->beginBatch();
    ParadoxTableCheck check;
    try {
        db::Statement insert(connection->handle(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                       .arg(table, names.join(QStringLiteral(", ")),
                                                            marks.join(QStringLiteral(", "))));
        check = readTable(old, info, layout, [&](const QVariantList& values) {
            // SQL parameters are numbered from 1, the values from 0. The reset after the step lets
            // the one prepared statement serve the next record.
            for (int i = 0; i < values.size(); ++i)
                insert.bind(i + 1, db::toStored(layout.fields.at(i), values.at(i)));
            insert.step();
            insert.reset();
        });
        connection->commitBatch();
    } catch (const db::DbError& error) {
        // Adds the name of the file, which a database error raised while inserting need not carry.
        // Exceptions of other types are rethrown unchanged below.
        connection->rollbackBatch();
        throw db::DbError(
            QStringLiteral("Plik %1: %2").arg(native(QDir(source).filePath(file)), error.message()));
    } catch (...) {
        connection->rollbackBatch();
        throw;
    }
    db::Statement count(connection->handle(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    count.step();
    const int written = count.column(0).toInt();
    if (written != check.records)
        throw db::DbError(
            QStringLiteral("Plik %1: przeniesiono %2 z %3")
                .arg(native(QDir(source).filePath(file)), text::countText(written, text::kRecords))
                .arg(check.records));
    return check;
}

void rename(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            error);
    if (error)
        throw db::DbError(
            QStringLiteral("Nie można przenieść folderu %1 do %2: %3")
                .arg(native(from), native(to), QString::fromLocal8Bit(error.message().c_str())));
}

void writeReadyMark(const QString& building, const QString& archiveFolder) {
    // QSaveFile puts the file in place only at commit(), so after an interruption the mark is
    // either complete or absent, never half a path.
    QSaveFile mark(QDir(building).filePath(kReadyMark));
    if (!mark.open(QIODevice::WriteOnly) || mark.write(archiveFolder.toUtf8()) < 0 || !mark.commit())
        throw db::DbError(QStringLiteral("Nie można zapisać pliku %1").arg(native(mark.fileName())));
}

// A table file of the program itself, such as kilostan_setup creates where a core table is
// missing: it is carried over as it is.
bool isOwnTable(const QString& path) {
    QFile file(path);
    // The signature that opens an SQLite 3 file is 16 bytes long including its closing zero byte,
    // so the length is given explicitly. A file that is shorter or cannot be opened counts as not
    // the program's own.
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

int ownRecordCount(db::Engine& engine, const QString& path) {
    const auto connection = engine.connection(path);
    db::Statement count(
        connection->handle(),
        QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoteName(connection->tableName())));
    count.step();
    return count.column(0).toInt();
}

ParadoxTableCheck checkOwnTable(const QString& folder, const QString& file, const TableInfo& info) {
    // A separate engine that lives only for this call, so it is gone before copyOwnTable() copies
    // the file.
    db::Engine engine{QString(), QString()};
    try {
        return ParadoxTableCheck{file, &info, ownRecordCount(engine, QDir(folder).filePath(file)), {}, true};
    } catch (const db::DbError& error) {
        // Rethrown as the type that checkParadoxFolder() collects, so a damaged file becomes one
        // of its problems instead of ending the check.
        throw paradox::ParadoxError(
            QStringLiteral("Plik %1: %2").arg(native(QDir(folder).filePath(file)), error.message()));
    }
}

ParadoxTableCheck copyOwnTable(db::Engine& engine, const QString& source, const QString& target,
                               const QString& file, const TableInfo& info) {
    const ParadoxTableCheck check = checkOwnTable(source, file, info);
    const QString copy = QDir(target).filePath(file);
    // QFile::copy() does not overwrite, so a file already present under this name counts as a
    // failure. The records are counted again in the copy, which shows that it can be opened and is
    // complete.
    if (!QFile::copy(QDir(source).filePath(file), copy) || ownRecordCount(engine, copy) != check.records)
        throw db::DbError(
            QStringLiteral("Nie można skopiować tablicy %1").arg(native(QDir(source).filePath(file))));
    return check;
}

} // namespace

QStringList ParadoxFolderCheck::describe() const {
    QStringList lines;
    for (const ParadoxTableCheck& table : tables) {
        lines << QStringLiteral("%1: %2%3")
                     .arg(table.file, text::countText(table.records, text::kRecords))
                     .arg(table.alreadyOwn ? QStringLiteral(" (już w formacie programu, bez zmian)")
                                           : QString());
        if (!table.skippedFields.isEmpty())
            lines << QStringLiteral("  pola pominięte (program ich nie używa): %1")
                         .arg(table.skippedFields.join(QStringLiteral(", ")));
    }
    for (const QString& problem : problems)
        lines << QStringLiteral("Błąd: %1").arg(problem);
    return lines;
}

// One Paradox file is enough. A folder with nothing but the program's own tables gives false, and
// convertParadoxFolder() then refuses it.
bool holdsParadoxTables(const QString& folder) {
    for (const auto& [file, table] : tableFiles(folder))
        if (paradox::isParadoxTable(QDir(folder).filePath(file)))
            return true;
    return false;
}

// A trial run that writes nothing. Errors are caught per file, so the result can name problems in
// several files, but only the first one in each, as readTable() stops there.
ParadoxFolderCheck checkParadoxFolder(const QString& folder) {
    ParadoxFolderCheck check;
    for (const auto& [file, table] : tableFiles(folder)) {
        try {
            if (isOwnTable(QDir(folder).filePath(file))) {
                check.tables.append(checkOwnTable(folder, file, *table));
                continue;
            }
            paradox::ParadoxTable old(QDir(folder).filePath(file));
            // The sink ignores the records; each value still passes through carriedValue(), which
            // is what is being tested.
            check.tables.append(
                readTable(old, *table, convertedLayout(*table, old), [](const QVariantList&) {}));
        } catch (const paradox::ParadoxError& error) {
            check.problems << error.message();
        }
    }
    // An empty result would look like a success, so a folder without any known table is reported
    // as a problem.
    if (check.tables.isEmpty() && check.problems.isEmpty())
        check.problems << QStringLiteral("Folder %1 nie zawiera tablic programu").arg(native(folder));
    return check;
}

QString paradoxArchiveRoot(const QString& drivePrefix) {
    return QDir::cleanPath(QDir(drivePrefix).filePath(QStringLiteral("kilostan/Archiwum.Kil")));
}

QString paradoxArchiveFolder(const QString& archiveRoot, const QDate& day) {
    const QString base =
        QDir(archiveRoot).filePath(QStringLiteral("Paradox_") + day.toString(QStringLiteral("dd_MM_yyyy")));
    QString candidate = base;
    // The first conversion of a day gets the plain name, the next ones get "_2", "_3" and so on,
    // so an earlier archive is not reused.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + QStringLiteral("_%1").arg(n);
    return candidate;
}

ParadoxFolderCheck convertParadoxFolder(const QString& folder, const QString& archiveFolder) {
    // Comes before everything else: it may move the original back into place, and it clears a
    // building folder left over, whose files would get in the way of the new ones.
    finishInterruptedConversion(folder);
    const QString source = QDir::cleanPath(folder);
    const QString building = buildingFolder(source);
    // The original is renamed to this path, so nothing may be there yet.
    if (QFileInfo::exists(archiveFolder))
        throw db::DbError(QStringLiteral("Folder archiwum %1 już istnieje").arg(native(archiveFolder)));
    if (!holdsParadoxTables(source))
        throw db::DbError(QStringLiteral("Folder %1 nie zawiera tablic Paradox").arg(native(source)));
    // Only these files are carried over; anything else in the folder goes to the archive with the
    // original.
    const auto files = tableFiles(source);
    ParadoxFolderCheck done;
    try {
        if (!QDir().mkpath(building))
            throw db::DbError(QStringLiteral("Nie można utworzyć folderu %1").arg(native(building)));
        {
            // The engine is confined to this block so that it is destroyed before the folder
            // holding its files is renamed.
            db::Engine engine{QString(), QString()};
            for (const auto& [file, table] : files)
                done.tables.append(isOwnTable(QDir(source).filePath(file))
                                       ? copyOwnTable(engine, source, building, file, *table)
                                       : writeTable(engine, source, building, file, *table));
        }
        // Written after the last table, since its presence declares all of them complete.
        writeReadyMark(building, archiveFolder);
        // Only the parent is created: the archive folder itself comes into being through the
        // rename.
        if (!QDir().mkpath(QFileInfo(archiveFolder).absolutePath()))
            throw db::DbError(QStringLiteral("Nie można utworzyć folderu %1").arg(native(archiveFolder)));
    } catch (const paradox::ParadoxError& error) {
        // The original has not been touched at this point, so discarding the copy restores the
        // starting state. Callers get a DbError for a bad Paradox file too.
        QDir(building).removeRecursively();
        throw db::DbError(error.message());
    } catch (...) {
        QDir(building).removeRecursively();
        throw;
    }
    // The two renames are the switch; finishInterruptedConversion undoes a switch cut in half.
    try {
        rename(source, archiveFolder);
    } catch (...) {
        QDir(building).removeRecursively();
        throw;
    }
    try {
        rename(building, source);
    } catch (...) {
        // The original goes back before the copy is removed. If this rename fails as well, its
        // exception leaves at once and the building folder survives with its mark, from which
        // finishInterruptedConversion() can try again.
        rename(archiveFolder, source);
        QDir(building).removeRecursively();
        throw;
    }
    // The mark has served its purpose. If it stays behind, the next finishInterruptedConversion()
    // removes it.
    QFile::remove(QDir(source).filePath(kReadyMark));
    return done;
}

// Tells from what exists where the work stopped: no building folder means there is nothing to
// settle, and both folders present means that the switch had not begun. If only the building
// folder exists, its mark decides. Calling it on a folder in good order changes nothing.
void finishInterruptedConversion(const QString& folder) {
    const QString source = QDir::cleanPath(folder);
    const QString building = buildingFolder(source);
    QFile::remove(QDir(source).filePath(kReadyMark)); // the switch was done, only the mark was left
    if (!QFileInfo::exists(building))
        return;
    if (QFileInfo::exists(source)) {
        // Killed before the switch: the original is untouched, the half-built copy goes.
        QDir(building).removeRecursively();
        return;
    }
    QFile mark(QDir(building).filePath(kReadyMark));
    const QString archiveFolder =
        mark.open(QIODevice::ReadOnly) ? QString::fromUtf8(mark.readAll()) : QString();
    // Closed now because the folder that contains it is about to be renamed or removed.
    mark.close();
    if (!archiveFolder.isEmpty() && QFileInfo(archiveFolder).isDir()) {
        // Killed between the two renames: the original goes back to its place.
        rename(archiveFolder, source);
        QDir(building).removeRecursively();
    } else if (!archiveFolder.isEmpty()) {
        // The original is gone from the archive: the complete conversion is all there is.
        rename(building, source);
        QFile::remove(QDir(source).filePath(kReadyMark));
    } else {
        // Without a mark the tables here are not known to be complete, so they are not put in the
        // original's place.
        QDir(building).removeRecursively();
    }
}

} // namespace kilostan::data
