#pragma once

#include <QString>

namespace kilostan::db {
class Engine;
}
namespace kilostan::ui {
class Prompter;
}

namespace kilostan::deadlines {

// Creates Terminy.db in the data folder with its creation fields and indexes (the newer columns
// come from its extension step) and says so; on failure says "Błąd tworzenia tablicy Terminy"
// and leaves the folder as it was. Returns whether the table was created.
bool TworzTabTerminy(db::Engine& engine, const QString& dataFolder, ui::Prompter& prompter);

} // namespace kilostan::deadlines
