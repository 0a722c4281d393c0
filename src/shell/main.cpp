#include "data/DataLocation.h"
#include "data/TParametry1.h"
#include "document/RegisterData.h"
#include "platform/cli/CommandLine.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"
#include "platform/files/FolderLock.h"
#include "platform/ui/Context.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/PolishTexts.h"
#include "platform/ui/Prompter.h"
#include "shell/DataFolderCheck.h"
#include "shell/FirstStart.h"
#include "shell/ParadoxOffer.h"
#include "shell/ProgramIcon.h"
#include "shell/Startup.h"
#include "shell/TMeniProgramu.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QDialog>
#include <QTextStream>
#include <QTimer>

using namespace kilostan;

namespace {

const cli::Usage kUsage{
    .program = QStringLiteral("kilostan"),
    .synopsis = QStringLiteral("[opcje]"),
    .description = QStringLiteral(
        "Ewidencja przebiegu pojazdów i kosztów ich używania. Otwiera okno programu; tablice leżą\n"
        "w folderze danych ~/kilostan/dane_kilostan, który wskazuje alias dane_kil. Przy pierwszym\n"
        "uruchomieniu na koncie program pyta, czy zarejestrować alias i utworzyć folder danych.")};

int startProgram(int& argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::kApplicationTitle);
    QApplication::setWindowIcon(shell::programIcon());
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
    if (!shell::offerFirstSetUp(context, QCoreApplication::applicationDirPath()))
        return 0;
    // The conversion puts a new folder in the data folder's place, or makes the first one; so does
    // the set-up of a first start.
    if (!shell::claimDataFolder(lock, prompter))
        return 1;

    doc::RegisterData registerData(engine);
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
    QTimer::singleShot(0, windows.meniProgramu.get(), &shell::TMeniProgramu::showReminders);
    // bench/ measures the start up to here: with this variable set the program ends once its main
    // window is shown.
    if (qEnvironmentVariableIsSet("KILOSTAN_BENCH_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    // The command line is read before the application exists, which needs a display: --help works
    // on any terminal.
    return cli::runProgram(argc, argv, kUsage, [&](const cli::CommandLine&, QTextStream&, QTextStream&) {
        return startProgram(argc, argv);
    });
}
