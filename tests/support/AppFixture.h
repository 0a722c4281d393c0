#pragma once

#include "platform/ui/Context.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Prompter.h"
#include "support/DataFolder.h"

#include <QDialog>

namespace kilostan::test {

// A data folder as kilostan_setup leaves it, the alias registered for it, and the context the
// program's windows are built with: scripted message boxes, a fixed day, modal windows that
// only show themselves.
struct AppFixture : DataFolder {
    ui::ScriptedPrompter prompter;
    // The topics shipped with the program, wherever the test binary lies.
    ui::HelpViewer help{{QStringLiteral(KILOSTAN_SOURCE_DIR "/help")}};
    QDate today{2006, 3, 17};
    QList<QDialog*> modalShown;
    ui::Context context{env.engine,
                        prompter,
                        help,
                        env.prefix,
                        env.folder,
                        [this] { return today; },
                        [this](QDialog& window) {
                            modalShown << &window;
                            window.show();
                        }};

    explicit AppFixture(bool withCoreTables = true) : DataFolder(withCoreTables) {}
};

} // namespace kilostan::test
