/*
 * Command-line entry point that registers a database alias: it hands the positional arguments and
 * two locations, the default alias file and the program's own folder, to runAliasTool. An unknown
 * home folder ends the run with a message and exit code 1 before anything is registered. Past that
 * check the exit code is 0 even when the alias was refused.
 */
#include "aliastool/AliasTool.h"
#include "platform/cli/CommandLine.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <limits>

using namespace kilostan;

namespace {

const cli::Usage kUsage{
    .program = QStringLiteral("AddAlias_kilostan"),
    .synopsis = QStringLiteral("[opcje] [[-]alias] [folder] [sterownik]"),
    .description = QStringLiteral(
        "Rejestruje alias bazy danych, pod którym program kilostan otwiera swój folder danych, w pliku\n"
        "aliasów ~/.config/kilostan/aliases.cfg. Domyślnie: alias dane_kil, folder "
        "\\kilostan\\dane_kilostan\n"
        "(w folderze domowym), sterownik PARADOX; dalsze argumenty są pomijane.\n"
        "Alias poprzedzony jednym znakiem „-” zastępuje istniejący alias o tej nazwie\n"
        "(AddAlias_kilostan -dane_kil); bez niego istniejący alias pozostaje bez zmian. Pusty folder (\"\")\n"
        "oznacza folder programu z dopiskiem „Data”. Argument zaczynający się od „--” jest opcją: alias o "
        "takiej\n"
        "nazwie podaje się po „--” (AddAlias_kilostan -- --alias zastępuje alias „-alias”).\n"
        "Program niczego nie wypisuje; alias, którego nie da się zarejestrować, nie zmienia pliku."),
    // Further arguments are ignored, as they always were.
    .maxArguments = std::numeric_limits<int>::max()};

} // namespace

int main(int argc, char* argv[]) {
    // The application object has to exist before applicationDirPath() is called in the handler
    // below.
    QCoreApplication app(argc, argv);
    return cli::runProgram(
        argc, argv, kUsage, [](const cli::CommandLine& line, QTextStream&, QTextStream& err) {
            // The alias file would otherwise be written below the root of the file system.
            if (!files::homeFolderKnown()) {
                err << files::unknownHomeMessage() << Qt::endl;
                return 1;
            }
            // The separator is added here because applicationDirPath() ends without one and
            // runAliasTool appends "Data" directly: /opt/kil becomes /opt/kil/ and then
            // /opt/kil/Data.
            const QString programFolder =
                QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
            return aliastool::runAliasTool(line.arguments, db::Engine::defaultAliasFile(), programFolder);
        });
}
