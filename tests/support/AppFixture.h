#pragma once

#include "data/Catalogue.h"
#include "platform/db/AliasConfig.h"
#include "platform/ui/Context.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Prompter.h"
#include "support/TempEngine.h"

#include <QDialog>
#include <QTextStream>

namespace kilostan::test {

// A data folder as kilostan_setup leaves it, the alias registered for it, and the context the
// program's windows are built with: scripted message boxes, a fixed day, modal windows that
// only show themselves.
struct AppFixture {
    TempEngine env;
    ui::ScriptedPrompter prompter;
    ui::HelpViewer help;
    QDate today{2006, 3, 17};
    QList<QDialog*> modalShown;
    ui::Context context{env.engine,
                        prompter,
                        help,
                        env.prefix,
                        [this] { return today; },
                        [this](QDialog& window) {
                            modalShown << &window;
                            window.show();
                        }};

    explicit AppFixture(bool withCoreTables = true) {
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
