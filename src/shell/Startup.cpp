/*
 * Readies the data folder for a run. claimDataFolder takes the lock and repairs what an
 * interrupted restore or commit left behind; runStartupTableSteps then checks the tables and
 * creates or extends those that need it. The claim has to come first, since the table steps work
 * on files that the repair may still change.
 */
#include "shell/Startup.h"

#include "backup/core/Restore.h"
#include "data/TParametry1.h"
#include "deadlines/TerminyTable.h"
#include "platform/db/JournalRecovery.h"
#include "platform/files/FolderLock.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompter.h"

#include <QDir>
#include <algorithm>
#include <iterator>
#include <utility>

namespace kilostan::shell {

void runStartupTableSteps(data::TParametry1& parametry, ui::Context& context) {
    // Each handler runs in a guard of its own, with the context's prompter.
    const auto step = [&](void (data::TParametry1::*handler)()) {
        ui::guarded(context.prompter, [&] { (parametry.*handler)(); });
    };
    step(&data::TParametry1::SprawdzTablice);
    // Taken after SprawdzTablice and kept as a copy, so the choices below rest on what that check
    // found, even if a later step changes the flags.
    const data::TableFlags found = parametry.flags();
    // Each pair holds whether the step is done and the handler that does it, in the order they
    // run. With costsExtended alone false, only RozszerzTabliceKosztyClick is called.
    const std::pair<bool, void (data::TParametry1::*)()> steps[] = {
        {found.parametryExists, &data::TParametry1::UtworzTabliceParametryClick},
        {found.tripsExtended, &data::TParametry1::RozszerzTablicePrzejazdyClick},
        {found.costsExtended, &data::TParametry1::RozszerzTabliceKosztyClick},
        {found.vehiclesExtended, &data::TParametry1::RozszerzTablicePojazdyClick},
        {found.driversTableExists, &data::TParametry1::UtworzTabliceKierowcyClick},
        {found.ownerTableExists, &data::TParametry1::UtworzTabliceWlascicielClick}};
    // A set-up cut short (a full disk, a killed program) goes on at the next start from the first
    // step not recorded as done, up to and including the deadlines table.
    const bool finished =
        std::all_of(std::begin(steps), std::end(steps), [](const auto& s) { return s.first; });
    if (!finished) {
        for (const auto& [done, handler] : steps)
            if (!done)
                step(handler);
        // The table is made only when it is neither there nor recorded as extended; a new one then
        // goes through the extension below, like an existing one.
        if (!found.terminyExists && !found.deadlinesExtended)
            deadlines::TworzTabTerminy(context.engine, context.dataFolder, context.prompter);
        if (!found.deadlinesExtended)
            step(&data::TParametry1::RozszerzTabliceTerminyClick);
    } else if (found.terminyExists && !found.deadlinesExtended) {
        // With all six steps done, a missing deadlines table is not created here; only an existing
        // one is extended.
        step(&data::TParametry1::RozszerzTabliceTerminyClick);
    }
    // Runs at every start, whichever branch was taken, and so after the tables have been created
    // or extended.
    step(&data::TParametry1::addLawColumns);
}

bool claimDataFolder(files::FolderLock& lock, ui::Prompter& prompter) {
    switch (lock.take()) {
    case files::FolderLock::Outcome::HeldByAnother:
        prompter.information(QStringLiteral("Program KILOSTAN jest już uruchomiony na folderze danych %1. "
                                            "Można pracować tylko w jednym programie naraz.")
                                 .arg(QDir::toNativeSeparators(lock.folder())));
        return false;
    case files::FolderLock::Outcome::Unusable:
        prompter.information(QStringLiteral("Program nie może zablokować folderu danych %1: pod nazwą "
                                            "%2 jest tam coś innego niż plik blokady programu. Usuń %3 "
                                            "i uruchom program ponownie.")
                                 .arg(QDir::toNativeSeparators(lock.folder()), files::FolderLock::fileName(),
                                      QDir::toNativeSeparators(lock.lockFilePath())),
                             QStringLiteral("Błąd"));
        return false;
    case files::FolderLock::Outcome::Taken:
    case files::FolderLock::Outcome::NotPossible:
        break;
    }
    // The restore is settled before the journals, so that the recovery works on the table files
    // that the restore leaves in the folder.
    backup::finishInterruptedRestore(lock.folder());
    db::recoverJournals(lock.folder());
    return true;
}

} // namespace kilostan::shell
