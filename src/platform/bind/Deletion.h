#pragma once

class QString;

namespace kilostan::db {
class Table;
}

namespace kilostan::ui {
class Prompter;
}

namespace kilostan::bind {

// Deletes the current record after the user has said Yes; returns whether it was deleted.
bool removeAfterConfirmation(db::Table& table, ui::Prompter& prompter);

// The data pages' delete button: on an empty view says `nothingToDelete` (caption
// "Informacja"); otherwise asks `question` (caption "WYBIERZ") and deletes the current record on
// Yes, or drops a pending edit on No. Returns whether a record was deleted.
bool removeCurrentOrSayNothing(db::Table& table, ui::Prompter& prompter, const QString& nothingToDelete,
                               const QString& question);

} // namespace kilostan::bind
