#pragma once

#include "platform/db/Schema.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

namespace kilostan::db {
class Engine;
}

namespace kilostan::data {

// One table of the data folder: its names, the layout it is created with, and the
// "Alter Table" statement that later versions of the program run on an existing file.
struct TableInfo {
    QString fileName; // as the program spells it when opening by alias: "Pojazdy.db", "Kierowcy.DB"
    QString bareName; // the table's name inside its file and when opened by path: "Pojazdy"
    db::TableLayout baseLayout;
    QString alterStatement;          // run verbatim through the engine; empty for tables never extended
    QList<db::FieldDef> addedFields; // the columns alterStatement adds, in its order
    // The columns of the tax rules in force today (a vehicle's tax status, the owner's
    // municipality), added after addedFields at every start to a table that lacks them.
    QString lawStatement;
    QList<db::FieldDef> lawFields;
};

// Every table of the data folder; the eight core tables come first.
const QList<TableInfo>& catalogue();

// The entry for a file name or bare name, in any letter case; DbError for a name not listed.
const TableInfo& tableInfo(const QString& name);

// The tables the program never creates itself: a new data folder must already hold them.
QList<const TableInfo*> coreTables();

// The layout of a table once its "Alter Table" statements have run.
db::TableLayout fullLayout(const TableInfo& table);

// Creates the folder if need be and, in their base layout, the core tables whose files are
// missing; a file already there is never touched, whatever it holds. Reports each table
// created (or that none was needed) on out and returns the created file names. DbError naming
// the folder or the file when a step fails.
QStringList createMissingCoreTables(db::Engine& engine, const QString& folder, QTextStream& out);

} // namespace kilostan::data
