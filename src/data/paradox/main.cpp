// kilostan_import: converts a data folder of Paradox tables into the program's tables, all or
// nothing, or with --check only reports what it would convert.

#include "data/paradox/ParadoxImport.h"
#include "platform/cli/CommandLine.h"
#include "platform/db/DbError.h"
#include "platform/files/Drive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using namespace kilostan;

namespace {

// Has to stand before kUsage, which copies it: constants at namespace scope in one source file are
// initialised in the order they are written.
const QString kCheck = QStringLiteral("--check");

const cli::Usage kUsage{
    .program = QStringLiteral("kilostan_import"),
    .synopsis = QStringLiteral("[--check] <folder>"),
    .description = QStringLiteral(
        "Przenosi folder danych z tablicami w dawnym formacie Paradox do formatu programu kilostan,\n"
        "wszystkie tablice albo żadną. Oryginalne pliki trafiają bez zmian do folderu\n"
        "~/kilostan/Archiwum.Kil/Paradox_dd_mm_rrrr. Kod wyjścia: 0 gdy się udało, 1 przy błędzie,\n"
        "2 przy błędnych argumentach."),
    .options = {{kCheck, QStringLiteral("tylko sprawdza i wypisuje tablice, liczby rekordów i problemy, "
                                        "niczego nie zapisując")}},
    .minArguments = 1,
    .maxArguments = 1};

void print(QTextStream& out, const QStringList& lines) {
    for (const QString& line : lines)
        out << line << Qt::endl;
}

// Works through recovery, checks, report and conversion in that order and returns the process exit
// code: 1 as soon as a step refuses or a DbError arrives, 0 otherwise.
int convert(const cli::CommandLine& given, QTextStream& out, QTextStream& err) {
    const bool checkOnly = given.has(kCheck);
    // Resolves a relative argument against the working directory and drops a trailing slash, so
    // "dane/" given in /srv becomes "/srv/dane".
    const QString folder = QDir::cleanPath(QFileInfo(given.arguments.first()).absoluteFilePath());
    try {
        // Recovery precedes the isDir test because a switch cut off between its renames may have
        // left nothing under the folder's own name. It changes files, so --check skips it.
        if (!checkOnly)
            data::finishInterruptedConversion(folder);
        if (!QFileInfo(folder).isDir()) {
            err << QStringLiteral("Folder %1 nie istnieje").arg(QDir::toNativeSeparators(folder)) << Qt::endl;
            return 1;
        }
        if (!data::holdsParadoxTables(folder)) {
            err << QStringLiteral("Folder %1 nie zawiera tablic Paradox")
                       .arg(QDir::toNativeSeparators(folder))
                << Qt::endl;
            return 1;
        }
        // The report is printed before its verdict is used, so a folder that cannot be converted
        // still shows the user the reasons.
        const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
        print(out, check.describe());
        if (!check.convertible())
            return 1;
        // A successful check ends here, before an archive folder is chosen or a file is moved.
        if (checkOnly)
            return 0;
        const QString archive =
            data::paradoxArchiveFolder(data::paradoxArchiveRoot(files::drivePrefix()), QDate::currentDate());
        data::convertParadoxFolder(folder, archive);
        out << QStringLiteral("Przeniesiono tablice folderu %1; oryginalne pliki są w folderze %2")
                   .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(archive))
            << Qt::endl;
    } catch (const db::DbError& error) {
        // DbError from recovery, check or conversion ends here, as a message on the error stream
        // and exit code 1.
        err << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return cli::runProgram(argc, argv, kUsage, convert);
}
