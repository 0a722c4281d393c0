/*
 * Checks whether the data alias is registered and the data folder exists and, when either is
 * lacking, asks the user and has both made by setUpBusiness. True means that nothing was missing
 * or that the set-up ran through; false comes after a message to the user. A DbError from reading
 * the aliases or from the set-up ends in such a message too, so it does not reach the caller.
 */
#include "shell/FirstStart.h"

#include "data/DataLocation.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"
#include "platform/ui/Context.h"
#include "platform/ui/Prompter.h"
#include "shell/Businesses.h"

#include <QDir>
#include <QFileInfo>

namespace kilostan::shell {

namespace {

const QString kCaption = QStringLiteral("Pierwsze uruchomienie");

// Loads the alias file anew at each call and looks the alias up there.
bool aliasRegistered(const db::Engine& engine) {
    db::AliasConfig aliases(engine.aliasFile());
    aliases.load();
    return aliases.contains(data::kDataAlias);
}

// Names just what is missing, so with the alias registered and no folder the list has one entry.
// The final arg call fills both places in one pass, so a percent sign in the folder's path is not
// taken for a placeholder.
QString question(bool aliasMissing, bool folderMissing, const QString& folder) {
    QStringList missing;
    if (aliasMissing)
        missing << QStringLiteral("nie zarejestrowano aliasu bazy danych %1").arg(data::kDataAlias);
    if (folderMissing)
        missing << QStringLiteral("nie ma folderu danych %1").arg(QDir::toNativeSeparators(folder));
    return QStringLiteral("Program KILOSTAN nie jest jeszcze przygotowany do pracy na tym koncie: %1.\n\n"
                          "Czy przygotować go teraz? Program zarejestruje alias %2 i utworzy folder danych "
                          "z pustymi tablicami, tak jak polecenia AddAlias_kilostan i kilostan_setup; "
                          "istniejących plików nie zmieni.")
        .arg(missing.join(QStringLiteral(", ")), data::kDataAlias);
}

} // namespace

bool offerFirstSetUp(ui::Context& context, const QString& programFolder) {
    const QString folder = context.dataFolder;
    try {
        const bool aliasMissing = !aliasRegistered(context.engine);
        // A plain file under the folder's name counts as missing too, as isDir is true for a
        // directory alone.
        const bool folderMissing = !QFileInfo(folder).isDir();
        if (!aliasMissing && !folderMissing)
            return true;
        // Without a home folder everything would be written below the root of the file system.
        if (!files::homeFolderKnown()) {
            context.prompter.information(files::unknownHomeMessage(), QStringLiteral("Błąd"));
            return false;
        }
        if (!context.prompter.question(question(aliasMissing, folderMissing, folder), kCaption)) {
            context.prompter.information(
                QStringLiteral("Program KILOSTAN kończy pracę. Przygotuj go poleceniami AddAlias_kilostan "
                               "i kilostan_setup, a potem uruchom ponownie."));
            return false;
        }
        // The two set-up programs' routines, as they run without arguments.
        setUpBusiness(context.engine, {}, data::kDataAlias, folder, programFolder);
        return true;
    } catch (const db::DbError& error) {
        context.prompter.information(error.message() + QStringLiteral("\n\nProgram KILOSTAN kończy pracę."),
                                     QStringLiteral("Błąd"));
        return false;
    }
}

} // namespace kilostan::shell
