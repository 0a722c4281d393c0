// Converts a Paradox data folder (argument 1) into the program's tables, its originals going to
// the archive folder (argument 2); prints "start" first. The crash test kills it at random moments.
#include "data/paradox/ParadoxImport.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 3)
        return 2;
    std::puts("start");
    std::fflush(stdout);
    try {
        kilostan::data::convertParadoxFolder(app.arguments().at(1), app.arguments().at(2));
    } catch (const kilostan::db::DbError& error) {
        std::fputs(error.message().toUtf8().constData(), stderr);
        return 1;
    }
    std::puts("done");
    return 0;
}
