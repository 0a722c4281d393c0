#include "aliastool/AliasTool.h"
#include "platform/db/Engine.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString programFolder =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    return kilostan::aliastool::runAliasTool(QCoreApplication::arguments().mid(1),
                                             kilostan::db::Engine::defaultAliasFile(), programFolder);
}
