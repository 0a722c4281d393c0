#pragma once

#include "data/Catalogue.h"
#include "platform/db/AliasConfig.h"
#include "support/TempEngine.h"

#include <QTextStream>

namespace kilostan::test {

// A data folder as kilostan_setup leaves it, with the alias registered for it.
struct DataFolder {
    TempEngine env;

    explicit DataFolder(bool withCoreTables = true) {
        db::AliasConfig aliases(env.aliasFile);
        aliases.load();
        aliases.add(QStringLiteral("dane_kil"), QStringLiteral("PARADOX"),
                    QStringLiteral("PATH:\"%1\"").arg(env.folder));
        aliases.save();
        if (withCoreTables) {
            QString report;
            QTextStream out(&report);
            data::createMissingCoreTables(env.engine, env.folder, out);
        }
    }
};

} // namespace kilostan::test
