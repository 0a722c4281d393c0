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

} // namespace kilostan::bind
