/*
 * Creates the lump-sum table on demand by handing its name and the two messages for the user to
 * the shared creation routine, whose result is returned unchanged.
 */
#include "lumpsum/RyczaltTable.h"

#include "data/TableOnDemand.h"

namespace kilostan::lumpsum {

bool TworzTabRyczalt(db::Engine& engine, const QString& dataFolder, ui::Prompter& prompter) {
    return data::createTableOnDemand(engine, dataFolder, QStringLiteral("Ryczalt"), prompter,
                                     QStringLiteral("Tablica \"Ryczałt\" została utworzona"),
                                     QStringLiteral("Błąd tworzenia tablicy dla Ryczałtu"));
}

} // namespace kilostan::lumpsum
