#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kilostan::db {
class Engine;
}
namespace kilostan::ui {
class Prompter;
}

namespace kilostan::shell {

// A business whose register the program keeps: an alias of the engine's alias file and the
// folder of its tables.
struct Business {
    QString alias;
    QString folder; // empty when the alias names no folder

    bool operator==(const Business&) const = default;
};

// Every alias of the alias file, in the file's order, with the folder it names.
QList<Business> registeredBusinesses(const db::Engine& engine);

// The data folder the program works on for a business: for the program's own alias the data
// folder on the drive, where its tables opened by path lie; for any other the alias's folder.
// DbError when the alias is not registered or names no folder.
QString businessFolder(const db::Engine& engine, const QString& alias);

// The folder proposed for a new business: a folder of its own beside the program's data folder,
// holding the business's data folder and, later, its archive.
QString proposedBusinessFolder(const QString& drivePrefix, const QString& alias);

// Why no new business can be made under this alias in this folder, as the user is told;
// nothing when it can. The alias must be a plain name not registered yet; the folder a full path
// without "." or ".." steps, empty or not there yet, apart from every other business's folder and
// not beside one (the archive is kept beside the data folder, and two businesses' would mix).
std::optional<QString> newBusinessRefusal(const db::Engine& engine, const QString& alias,
                                          const QString& folder);

// Registers the alias by the routine of AddAlias_kilostan, given that program's arguments, then
// makes the folder with the empty core tables by the routine of kilostan_setup; programFolder is
// the alias tool's base of an empty folder. DbError saying why when either fails.
void setUpBusiness(db::Engine& engine, const QStringList& aliasToolArguments, const QString& alias,
                   const QString& folder, const QString& programFolder);

// The business to work on at start: with more than one registered the user chooses, the one worked
// on last proposed first; nothing when the user cancels. With one or none, the program's own alias
// without asking. DbError when the alias file cannot be read.
std::optional<QString> chooseBusinessAtStart(const db::Engine& engine, ui::Prompter& prompter,
                                             const QString& lastUsed);

} // namespace kilostan::shell
