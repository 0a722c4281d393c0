// kilostan_setup: prepares the data folder of a new installation with the empty core tables
// that the program expects to find there.

#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "platform/cli/CommandLine.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace kilostan;

namespace {

// Gives no options and no argument counts, so the defaults of cli::Usage hold for them.
const cli::Usage kUsage{
    .program = QStringLiteral("kilostan_setup"),
    .synopsis = QStringLiteral("[opcje]"),
    .description = QStringLiteral(
        "Tworzy folder danych programu kilostan, ~/kilostan/dane_kilostan, i te z ośmiu tablic\n"
        "podstawowych, których w nim brak. Istniejącej tablicy nigdy nie zmienia. Wypisuje każdą\n"
        "utworzoną tablicę.")};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The work is passed as a lambda whose result becomes the exit code, the same shape as the
    // import program's convert. The command line parameter is unnamed because nothing is read from
    // it.
    return cli::runProgram(argc, argv, kUsage,
                           [](const cli::CommandLine&, QTextStream& out, QTextStream& err) {
                               // Tested before the drive prefix is asked for, since the data
                               // folder lies under the home folder and could not be placed without
                               // it.
                               if (!files::homeFolderKnown()) {
                                   err << files::unknownHomeMessage() << Qt::endl;
                                   return 1;
                               }
                               const QString drivePrefix = files::drivePrefix();
                               try {
                                   // The engine is built inside the try block too, so a DbError
                                   // from its alias file or from creating a table is reported
                                   // alike and gives exit code 1.
                                   db::Engine engine(db::Engine::defaultAliasFile(), drivePrefix);
                                   data::createMissingCoreTables(engine, data::dataFolder(drivePrefix), out);
                               } catch (const db::DbError& error) {
                                   err << error.message() << Qt::endl;
                                   return 1;
                               }
                               return 0;
                           });
}
