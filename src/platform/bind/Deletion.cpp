/*
 * Both functions call remove() only after the prompter's question returned true, and leave
 * anything it throws to the caller.
 */
#include "platform/bind/Deletion.h"

#include "platform/db/Table.h"
#include "platform/ui/Prompter.h"

namespace kilostan::bind {

bool removeAfterConfirmation(db::Table& table, ui::Prompter& prompter) {
    if (!prompter.question(QStringLiteral("Usunąć zaznaczony rekord?"), QStringLiteral("WYBIERZ")))
        return false;
    table.remove();
    return true;
}

bool removeCurrentOrSayNothing(db::Table& table, ui::Prompter& prompter, const QString& nothingToDelete,
                               const QString& question) {
    // Checked first, so the question is never put when there is no record.
    if (table.isEmpty()) {
        prompter.information(nothingToDelete, QStringLiteral("Informacja"));
        return false;
    }
    if (!prompter.question(question, QStringLiteral("WYBIERZ"))) {
        // Unlike removeAfterConfirmation, which leaves the table untouched on No.
        table.cancel();
        return false;
    }
    table.remove();
    return true;
}

} // namespace kilostan::bind
