#pragma once

namespace kilostan::db {
class Table;
}

namespace kilostan::ui {
class Prompter;
}

namespace kilostan::bind {

// Deletes the current record after the user has said Yes; returns whether it was deleted.
bool removeAfterConfirmation(db::Table& table, ui::Prompter& prompter);

} // namespace kilostan::bind
