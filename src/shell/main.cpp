#include "data/DataLocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"
#include "platform/ui/Prompter.h"
#include "shell/DataFolderCheck.h"
#include "shell/MenuProgramu.h"

#include <QApplication>

using namespace kilostan;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KILOSTAN"));

    const QString drivePrefix = files::drivePrefix();
    db::Engine engine(db::Engine::defaultAliasFile(), drivePrefix);
    shell::TMeniProgramu mainWindow;
    ui::WidgetPrompter widgetPrompter(&mainWindow);
    ui::Prompter& prompter = widgetPrompter;
    mainWindow.move(0, 0);
    mainWindow.show();

    try {
        if (const auto mismatch = shell::dataFolderMismatch(engine, data::dataFolder(drivePrefix)))
            prompter.information(*mismatch);
    } catch (const db::DbError& error) {
        prompter.standardError(error.message());
    }
    return app.exec();
}
