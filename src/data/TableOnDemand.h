#pragma once

#include <QString>

namespace kilostan::db {
class Engine;
}
namespace kilostan::ui {
class Prompter;
}

namespace kilostan::data {

// Creates a table of the catalogue in the data folder in its base layout, for the windows that
// create their table when the user first asks for it, and tells the user how it went: `created`
// on success, `failed` on any error, which leaves the folder as it was. Returns whether the
// table was created.
bool createTableOnDemand(db::Engine& engine, const QString& dataFolder, const QString& bareName,
                         ui::Prompter& prompter, const QString& created, const QString& failed);

} // namespace kilostan::data
