#pragma once

#include <QString>

namespace kilostan::db {
class Engine;
}
namespace kilostan::ui {
class Prompter;
}

namespace kilostan::lumpsum {

// Creates Ryczalt.db in the data folder with its fields and indexes and says so; on failure
// says "Błąd tworzenia tablicy dla Ryczałtu" and leaves the folder as it was. Returns whether
// the table was created.
bool TworzTabRyczalt(db::Engine& engine, const QString& dataFolder, ui::Prompter& prompter);

} // namespace kilostan::lumpsum
