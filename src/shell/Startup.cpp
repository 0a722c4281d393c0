#include "shell/Startup.h"

#include "data/DataLocation.h"
#include "data/ParametryUnit.h"
#include "deadlines/TerminyTable.h"
#include "platform/files/FolderLock.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompter.h"

#include <QDir>

namespace kilostan::shell {

void runStartupTableSteps(data::TParametry1& parametry, ui::Context& context) {
    const auto step = [&](void (data::TParametry1::*handler)()) {
        ui::guarded(context.prompter, [&] { (parametry.*handler)(); });
    };
    step(&data::TParametry1::SprawdzTablice);
    const data::TableFlags found = parametry.flags();
    if (!found.parametryExists) {
        for (auto handler :
             {&data::TParametry1::UtworzTabliceParametryClick,
              &data::TParametry1::RozszerzTablicePrzejazdyClick,
              &data::TParametry1::RozszerzTabliceKosztyClick, &data::TParametry1::RozszerzTablicePojazdyClick,
              &data::TParametry1::UtworzTabliceKierowcyClick,
              &data::TParametry1::UtworzTabliceWlascicielClick})
            step(handler);
        if (!found.terminyExists)
            deadlines::TworzTabTerminy(context.engine, data::dataFolder(context.drivePrefix),
                                       context.prompter);
        step(&data::TParametry1::RozszerzTabliceTerminyClick);
    } else if (found.terminyExists && !found.deadlinesExtended) {
        step(&data::TParametry1::RozszerzTabliceTerminyClick);
    }
}

bool claimDataFolder(files::FolderLock& lock, ui::Prompter& prompter) {
    if (lock.take() != files::FolderLock::Outcome::HeldByAnother)
        return true;
    prompter.information(QStringLiteral("Program KILOSTAN jest już uruchomiony na folderze danych %1. "
                                        "Można pracować tylko w jednym programie naraz.")
                             .arg(QDir::toNativeSeparators(lock.folder())));
    return false;
}

} // namespace kilostan::shell
