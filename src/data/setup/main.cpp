// kilostan_setup: prepares the data folder of a new installation with the empty core tables
// that the program expects to find there.

#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!kilostan::files::homeFolderKnown()) {
        err << kilostan::files::unknownHomeMessage() << Qt::endl;
        return 1;
    }
    const QString drivePrefix = kilostan::files::drivePrefix();
    const QString folder = kilostan::data::dataFolder(drivePrefix);
    try {
        kilostan::db::Engine engine(kilostan::db::Engine::defaultAliasFile(), drivePrefix);
        kilostan::data::createMissingCoreTables(engine, folder, out);
    } catch (const kilostan::db::DbError& error) {
        err << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
