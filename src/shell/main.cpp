#include "data/DataLocation.h"
#include "data/ParametryUnit.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"
#include "platform/files/FolderLock.h"
#include "platform/ui/Context.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/PolishTexts.h"
#include "platform/ui/Prompter.h"
#include "register/core/RegisterData.h"
#include "shell/DataFolderCheck.h"
#include "shell/MenuProgramu.h"
#include "shell/ParadoxOffer.h"
#include "shell/Startup.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

using namespace kilostan;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::kApplicationTitle);
    ui::usePolishToolkitTexts(app);

    const QString drivePrefix = files::drivePrefix();
    db::Engine engine(db::Engine::defaultAliasFile(), drivePrefix);
    ui::WidgetPrompter prompter;
    ui::HelpViewer help;
    ui::Context context{engine,
                        prompter,
                        help,
                        drivePrefix,
                        [] { return QDate::currentDate(); },
                        [](QDialog& window) { window.exec(); }};

    // Two programs on one data folder would each store running sums that miss the other's trips,
    // and a second start would tidy away what the first is in the middle of.
    files::FolderLock lock(data::dataFolder(drivePrefix));
    if (!shell::claimDataFolder(lock, prompter))
        return 1;
    if (!shell::offerParadoxConversion(context))
        return 0;
    // The conversion puts a new folder in the data folder's place, or makes the first one.
    if (!shell::claimDataFolder(lock, prompter))
        return 1;

    reg::RegisterData registerData(engine);
    shell::Windows windows(context, registerData, lock);
    windows.meniProgramu->move(0, 0);
    try {
        if (const auto mismatch = shell::dataFolderMismatch(engine, data::dataFolder(drivePrefix)))
            prompter.information(*mismatch);
    } catch (const db::DbError& error) {
        prompter.standardError(error.message());
    }
    shell::runStartupTableSteps(*windows.parametry, context);
    windows.meniProgramu->show();
    // The reminders are read once the main window is up, so that they never delay it.
    QTimer::singleShot(0, windows.meniProgramu.get(), &shell::TMeniProgramu::PokazPrzypomnienia);
    return app.exec();
}
