// kilostan_import: converts a data folder of Paradox tables into the program's tables, all or
// nothing, or with --check only reports what it would convert.

#include "data/paradox/ParadoxImport.h"
#include "platform/db/DbError.h"
#include "platform/files/Drive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using namespace kilostan;

namespace {

void print(QTextStream& out, const QStringList& lines) {
    for (const QString& line : lines)
        out << line << Qt::endl;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments().mid(1);
    const bool checkOnly = arguments.removeAll(QStringLiteral("--check")) > 0;
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        err << "Użycie: kilostan_import <folder> [--check]" << Qt::endl;
        return 2;
    }
    const QString folder = QDir::cleanPath(QFileInfo(arguments.first()).absoluteFilePath());
    try {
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
        const data::ParadoxFolderCheck check = data::checkParadoxFolder(folder);
        print(out, check.describe());
        if (!check.convertible())
            return 1;
        if (checkOnly)
            return 0;
        const QString archive =
            data::paradoxArchiveFolder(data::paradoxArchiveRoot(files::drivePrefix()), QDate::currentDate());
        data::convertParadoxFolder(folder, archive);
        out << QStringLiteral("Przeniesiono tablice folderu %1; oryginalne pliki są w folderze %2")
                   .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(archive))
            << Qt::endl;
    } catch (const db::DbError& error) {
        err << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
