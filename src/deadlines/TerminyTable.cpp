/*
 * Hands the creation of the Terminy table to the shared on-demand routine, supplying the table's
 * name and the messages for success and failure.
 */
#include "deadlines/TerminyTable.h"

#include "data/TableOnDemand.h"

namespace kilostan::deadlines {

bool TworzTabTerminy(db::Engine& engine, const QString& dataFolder, ui::Prompter& prompter) {
    return data::createTableOnDemand(engine, dataFolder, QStringLiteral("Terminy"), prompter,
                                     QStringLiteral("Tablica \"Terminy\" została utworzona"),
                                     QStringLiteral("Błąd tworzenia tablicy Terminy"));
}

} // namespace kilostan::deadlines
