#include "aliastool/AliasTool.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The alias file would otherwise be written below the root of the file system.
    if (!kilostan::files::homeFolderKnown()) {
        QTextStream(stderr) << kilostan::files::unknownHomeMessage() << Qt::endl;
        return 1;
    }
    const QString programFolder =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    return kilostan::aliastool::runAliasTool(QCoreApplication::arguments().mid(1),
                                             kilostan::db::Engine::defaultAliasFile(), programFolder);
}
