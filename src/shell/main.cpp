#include "data/DataLocation.h"
#include "data/ParametryFlags.h"
#include "data/TParametry1.h"
#include "document/RegisterData.h"
#include "platform/cli/CommandLine.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/files/Drive.h"
#include "platform/files/FolderLock.h"
#include "platform/ui/Context.h"
#include "platform/ui/FontsReadAhead.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/PolishTexts.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/Prompter.h"
#include "shell/Businesses.h"
#include "shell/DataFolderCheck.h"
#include "shell/FirstStart.h"
#include "shell/ParadoxOffer.h"
#include "shell/ProgramIcon.h"
#include "shell/Startup.h"
#include "shell/TMeniProgramu.h"
#include "shell/Windows.h"
#include "shell/core/ProgramSettings.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <optional>

using namespace kilostan;

namespace {

const cli::Usage kUsage{
    .program = QStringLiteral("kilostan"),
    .synopsis = QStringLiteral("[opcje] [firma]"),
    .description = QStringLiteral(
        "Ewidencja przebiegu pojazdów i kosztów ich używania. Otwiera okno programu; tablice leżą\n"
        "w folderze danych ~/kilostan/dane_kilostan, który wskazuje alias dane_kil. Przy pierwszym\n"
        "uruchomieniu na koncie program pyta, czy zarejestrować alias i utworzyć folder danych.\n"
        "Gdy zarejestrowano więcej aliasów (firm), program pyta, na danych której firmy pracować;\n"
        "argument firma, nazwa aliasu, wybiera ją bez pytania."),
    .maxArguments = 1};

// The business named on the command line, else the one the user chooses when there are several;
// nothing when the program must end, with status 0 when the user chose none and 1 after an error.
std::optional<QString> businessToWorkOn(const QStringList& arguments, const db::Engine& engine,
                                        ui::Prompter& prompter, int& status) {
    status = 1;
    try {
        if (arguments.isEmpty()) {
            status = 0;
            return shell::chooseBusinessAtStart(engine, prompter,
                                                shell::ProgramSettings(engine.aliasFile()).lastBusiness());
        }
        const QString alias = arguments.first();
        const auto registered = shell::registeredBusinesses(engine);
        if (std::none_of(registered.begin(), registered.end(), [&](const shell::Business& business) {
                return business.alias.compare(alias, Qt::CaseInsensitive) == 0;
            })) {
            prompter.information(
                QStringLiteral("Alias %1 nie jest zarejestrowany. Program KILOSTAN kończy pracę.").arg(alias),
                QStringLiteral("Błąd"));
            return std::nullopt;
        }
        return alias;
    } catch (const db::DbError& error) {
        status = 1;
        prompter.information(error.message() + QStringLiteral("\n\nProgram KILOSTAN kończy pracę."),
                             QStringLiteral("Błąd"));
        return std::nullopt;
    }
}

// Whether the table steps have anything to do; a table that cannot be read leaves it to the steps
// to say what is wrong.
bool tableStepsPending(db::Engine& engine, const QString& folder) {
    try {
        return data::tableStepsPending(engine, folder);
    } catch (const db::DbError&) {
        return true;
    }
}

// Runs the program on one business's data; nextBusiness: the alias the user switched to, if any.
int runOnBusiness(QApplication& app, const QStringList& arguments, QString& nextBusiness) {
    const ui::FontsReadAhead fonts;
    const QString drivePrefix = files::drivePrefix();
    db::Engine engine(db::Engine::defaultAliasFile(), drivePrefix);
    ui::WidgetPrompter prompter;
    ui::HelpViewer help;
    int refusedStatus = 0;
    const std::optional<QString> business = businessToWorkOn(arguments, engine, prompter, refusedStatus);
    if (!business)
        return refusedStatus;
    const bool ownAlias = business->compare(data::kDataAlias, Qt::CaseInsensitive) == 0;
    QString folder = data::dataFolder(drivePrefix);
    if (!ownAlias) {
        // The windows speak of the program's one alias; in this run it reaches this business.
        engine.standIn(data::kDataAlias, *business);
        try {
            folder = shell::businessFolder(engine, *business);
        } catch (const db::DbError& error) {
            prompter.information(error.message(), QStringLiteral("Błąd"));
            return 1;
        }
    }
    ui::Context context{engine,
                        prompter,
                        help,
                        drivePrefix,
                        folder,
                        [] { return QDate::currentDate(); },
                        [](QDialog& window) { window.exec(); }};

    // Two programs on one data folder would each store running sums that miss the other's trips,
    // and a second start would tidy away what the first is in the middle of.
    files::FolderLock lock(folder);
    if (!shell::claimDataFolder(lock, prompter))
        return 1;
    if (!shell::offerParadoxConversion(context))
        return 0;
    if (ownAlias && !shell::offerFirstSetUp(context, QCoreApplication::applicationDirPath()))
        return 0;
    // The conversion puts a new folder in the data folder's place, or makes the first one; so does
    // the set-up of a first start. The folder still held is the one claimed above.
    if (!lock.holds() && !shell::claimDataFolder(lock, prompter))
        return 1;
    shell::ProgramSettings(engine.aliasFile()).setLastBusiness(*business);

    doc::RegisterData registerData(engine);
    shell::Windows windows(context, registerData, lock);
    windows.meniProgramu->move(0, 0);
    windows.meniProgramu->setBusiness(*business);
    QObject::connect(windows.meniProgramu.get(), &shell::TMeniProgramu::businessSwitch,
                     [&nextBusiness](const QString& alias) { nextBusiness = alias; });
    try {
        if (const auto mismatch = shell::dataFolderMismatch(engine, folder))
            prompter.information(*mismatch);
    } catch (const db::DbError& error) {
        prompter.standardError(error.message());
    }
    // Usually the table steps have nothing to do, and then their window is not built.
    if (tableStepsPending(engine, folder))
        shell::runStartupTableSteps(*windows.parametry, context);
    // The reminders are read on another thread while the main window shows, so that they never
    // delay it.
    windows.meniProgramu->showRemindersWhenRead();
    windows.meniProgramu->show();
    // bench/ measures the start up to here: with this variable set the program ends once its main
    // window is shown.
    if (qEnvironmentVariableIsSet("KILOSTAN_BENCH_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

int startProgram(int& argc, char* argv[], const QStringList& arguments) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::kApplicationTitle);
    QApplication::setWindowIcon(shell::programIcon());
    ui::usePolishToolkitTexts(app);
    ui::useProgramStyle();

    QString nextBusiness;
    const int status = runOnBusiness(app, arguments, nextBusiness);
    // Every window, table and the old folder's lock are gone: a fresh run takes the other
    // business's folder, as a start naming it would.
    if (!nextBusiness.isEmpty() && !QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                                            {QStringLiteral("--"), nextBusiness}))
        ui::WidgetPrompter().information(
            QStringLiteral("Nie udało się uruchomić programu KILOSTAN na danych firmy %1. Uruchom go "
                           "poleceniem: kilostan -- %1")
                .arg(nextBusiness),
            QStringLiteral("Błąd"));
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    // The command line is read before the application exists, which needs a display: --help works
    // on any terminal.
    return cli::runProgram(argc, argv, kUsage, [&](const cli::CommandLine& line, QTextStream&, QTextStream&) {
        return startProgram(argc, argv, line.arguments);
    });
}
