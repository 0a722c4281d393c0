#include "deadlines/TerminyTable.h"

#include "data/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/ui/Prompter.h"

namespace kilostan::deadlines {

bool TworzTabTerminy(db::Engine& engine, const QString& dataFolder, ui::Prompter& prompter) {
    try {
        const data::TableInfo& terminy = data::tableInfo(QStringLiteral("Terminy"));
        engine.createTable(dataFolder, terminy.fileName, terminy.baseLayout);
    } catch (const db::DbError&) {
        prompter.information(QStringLiteral("Błąd tworzenia tablicy Terminy"));
        return false;
    }
    prompter.information(QStringLiteral("Tablica \"Terminy\" została utworzona"));
    return true;
}

} // namespace kilostan::deadlines
