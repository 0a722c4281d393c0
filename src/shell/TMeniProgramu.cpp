/*
 * Gives the program its main window, with a row of speed buttons and a menu bar that lead to
 * largely the same handlers. Most handlers first open the tables they depend on and check that a
 * period exists, then pass control to a window held by Windows. Buttons that make sense only with
 * a period start disabled until the register is opened or a found record is chosen. Due reminders
 * are read either on the window's thread or on a second one, and are always shown on the window's.
 * Closing settles pending records first, and switching to another business goes through that same
 * closing path.
 */
#include "shell/TMeniProgramu.h"

#include "backup/TKopiujProgram.h"
#include "backup/TOdtwarzanieDanych.h"
#include "common/core/Routines.h"
#include "data/Fields.h"
#include "data/TParametry1.h"
#include "deadlines/TOpcjeDlaTerminow.h"
#include "deadlines/core/DueReminders.h"
#include "document/RegisterData.h"
#include "lumpsum/TRyczaltEwidencja.h"
#include "overview/TPrzeglad.h"
#include "platform/bind/TypingCommit.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/files/FolderLock.h"
#include "platform/ui/Context.h"
#include "platform/ui/Guard.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/LazyIcon.h"
#include "platform/ui/Prompter.h"
#include "reference/TPojazdy_firmy.h"
#include "reference/TStawki_poj.h"
#include "register/TEwidencja_przejazdow.h"
#include "register/TSzukaj.h"
#include "shell/BusinessWindow.h"
#include "shell/Businesses.h"
#include "shell/DataFolderCheck.h"
#include "shell/RemindersPanel.h"
#include "shell/TNowy_Okres.h"
#include "shell/TUstawieniaDrukarki.h"
#include "shell/TWybor_okresu.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace field = kilostan::data::field;

namespace kilostan::shell {
namespace {

// Also the fixed part of the title that setBusiness extends: alias ABC gives this text followed by
// " - ABC".
const QString kCaption = QStringLiteral("KILOSTAN WER.  6.22");

const QString kPrzegladHint =
    QStringLiteral("Kilometry, koszty i zużycie paliwa pojazdów w roku na wykresach i w tabeli");

// The message hasPeriod shows for lump sums, deadlines and the overview alike when the periods
// table has nothing to work on.
const QString kOpenPeriodFirst =
    QStringLiteral("Otwórz najpierw okres w formatce \"EWIDENCJA PRZEBIEGU POJAZDU\"");

} // namespace

// Keeps references only, so the context and the windows must outlive this object. The settings
// come from the engine's alias file and must be ready before buildMenu, which reads the reminders
// setting for its check mark.
TMeniProgramu::TMeniProgramu(ui::Context& context, Windows& windows, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_windows(windows), m_settings(context.engine.aliasFile()) {
    setObjectName(QStringLiteral("TMeniProgramu"));
    setWindowTitle(kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    buildSpeedButtons();
    buildMenu();
}

// Destroying a std::thread that is still joinable ends the process, so the reading is waited for
// here. The join also makes sure that the reading thread no longer uses this window when its
// members go.
TMeniProgramu::~TMeniProgramu() {
    if (m_remindersReading.joinable())
        m_remindersReading.join();
}

// Ends the program in a fixed order: take the value being typed, settle pending records, close the
// other windows, leave the event loop. A stop at the settling step leaves everything open.
void TMeniProgramu::closeEvent(QCloseEvent* event) {
    // Closing by the title bar or the keyboard presses no button: the value being typed is taken here.
    bind::commitFocusedTyping();
    // Stays false when settling is cut short by an error that ui::guarded reports, so a failure
    // keeps the program open just as a refusal by the user does.
    bool settled = false;
    ui::guarded(m_context.prompter, [this, &settled] { settled = m_windows.settleBeforeClosing(); });
    if (!settled) {
        // An ignored event makes close() return false, which is how switchBusiness learns that the
        // user stayed.
        event->ignore();
        return;
    }
    m_windows.closeAll();
    QMainWindow::closeEvent(event);
    // Only asks the event loop to end. Code that called close() still runs on afterwards, and
    // switchBusiness needs that to emit its signal.
    QCoreApplication::exit(0);
}

// Packs a member function into a callable without arguments, so one form fits both clicked(bool)
// and triggered(bool): Qt drops the argument the callable does not take. The inner lambda is what
// runs under the guard, so an engine error ends the command and not the program.
std::function<void()> TMeniProgramu::guardedHandler(void (TMeniProgramu::*handler)()) {
    return [this, handler] { ui::guarded(m_context.prompter, [this, handler] { (this->*handler)(); }); };
}

void TMeniProgramu::showModal(QDialog& window) {
    m_context.showModal(window);
}

// Describes the buttons in a local table and then builds them in one loop, so a new button needs
// one more row and no further code. The order of the rows is the order on screen, from left to
// right.
void TMeniProgramu::buildSpeedButtons() {
    // One row of the table. The enabled flag does double duty: false greys the button at the start
    // and also puts it among those that enablePeriodButtons turns on.
    struct Speed {
        const char* name;
        QString caption;
        QString hint;
        bool enabled;
        QStyle::StandardPixmap glyph;
        std::function<void()> action;
    };
    // The windows come into being after this one: each is looked up when its command runs.
    const auto show = [this](auto slot) { return [this, slot] { showModal(*(m_windows.*slot)); }; };
    // The dictionaries opened from here only maintain their lists: nothing is handed over.
    const auto dictionary = [this](void (Windows::*open)(bool)) {
        return [this, open] { ui::guarded(m_context.prompter, [this, open] { (m_windows.*open)(false); }); };
    };
    // Six rows start disabled: POJAZDY, TRASY, KOSZTY, CELE, STAWKI and NOWY ROK. The others can
    // be pressed at once, and those that need a period check for it in their handlers.
    const Speed speeds[] = {
        {"SpeedEwidencja", QStringLiteral("EWIDENCJA"),
         QStringLiteral("Główna formatka ewidencji  przebiegu i kosztów pojazdu"), true,
         QStyle::SP_FileDialogDetailedView, guardedHandler(&TMeniProgramu::SpeedEwidencjaClick)},
        {"SpeedButton4", QStringLiteral("TERMINY"),
         QStringLiteral("Wprowadzanie informacji o terminach przeglądów i opłatach za pojazdy"), true,
         QStyle::SP_FileDialogInfoView, guardedHandler(&TMeniProgramu::openDeadlines)},
        {"SpeedRyczalt", QStringLiteral("RYCZAŁT"),
         QStringLiteral("Wprowadzanie i obsługa przejazdów lokalnych"), true, QStyle::SP_FileDialogListView,
         guardedHandler(&TMeniProgramu::SpeedRyczaltClick)},
        {"SpeedPrzeglad", QStringLiteral("PRZEGLĄD"), kPrzegladHint, true, QStyle::SP_DesktopIcon,
         guardedHandler(&TMeniProgramu::openOverview)},
        {"SpeedPojazdy", QStringLiteral("POJAZDY"),
         QStringLiteral(
             "Wprowadzanie pojazdów firmowych, własciciela i pracowników, które nie są środkami trwałymi"),
         false, QStyle::SP_DriveHDIcon, guardedHandler(&TMeniProgramu::SpeedPojazdyClick)},
        {"SpeedTrasa", QStringLiteral("TRASY"), QStringLiteral("Wprowadzanie tras i ich długości"), false,
         QStyle::SP_ArrowRight, dictionary(&Windows::openRoutes)},
        {"SpeedWydatki", QStringLiteral("KOSZTY"),
         QStringLiteral("Wprowadzanie kosztów i wydatków związanych z pojazdami"), false, QStyle::SP_FileIcon,
         dictionary(&Windows::openExpenseKinds)},
        {"SpeedCele", QStringLiteral("CELE"), QStringLiteral("Wprowadzanie celów wyjazdów"), false,
         QStyle::SP_DirIcon, dictionary(&Windows::openPurposes)},
        {"SpeedStawki", QStringLiteral("STAWKI"),
         QStringLiteral("Stawki za 1 km dla pojazdów o różnej pojemności  oraz limit kilometrów"), false,
         QStyle::SP_FileDialogContentsView, show(&Windows::stawkiPoj)},
        {"SpeedOkres", QStringLiteral("NOWY ROK."),
         QStringLiteral("Wprowadzanie nowego okresu rozliczeniowego(miesiąc, rok)"), false,
         QStyle::SP_FileDialogNewFolder, guardedHandler(&TMeniProgramu::SpeedOkresClick)},
        {"SpeedButton2", QStringLiteral("KOPIA"), QStringLiteral("Tworzenie kopii danych programu KILOSTAN"),
         true, QStyle::SP_DialogSaveButton, guardedHandler(&TMeniProgramu::openBackup)},
        {"SpeedButton1", QStringLiteral("POMOC"), QStringLiteral("Pomoc dla programu KILOSTAN"), true,
         QStyle::SP_DialogHelpButton, [this] { m_context.help.showTopic(ui::kHelpFile, 1); }},
        {"SpeedSzukaj", QStringLiteral("SZUKAJ"),
         QStringLiteral(
             "Szukanie przejazdów i kosztów po tekście lub kwocie we wszystkich pojazdach i latach"),
         true, QStyle::SP_MessageBoxQuestion, guardedHandler(&TMeniProgramu::SpeedSzukajClick)},
        {"SpeedWyjscie", QStringLiteral("&WYJŚCIE"), QStringLiteral("Zakończenie pracy z programem "), true,
         QStyle::SP_DialogCloseButton, [this] { close(); }},
    };
    auto* panel = new QWidget(this);
    // Must stay a QVBoxLayout with the button row as its first item: remindersPanel casts the
    // panel's layout to this type and adds the reminders beneath the row.
    auto* column = new QVBoxLayout(panel);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    QFont small = font();
    // Four fifths of the window's font size: 10 points become 8. It is set before sizeSpeedButtons
    // measures the captions, so the common cell size follows the smaller font.
    small.setPointSizeF(small.pointSizeF() * 0.8);
    for (const Speed& speed : speeds) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(speed.name));
        button->setText(speed.caption);
        button->setToolTip(speed.hint);
        button->setIcon(ui::lazyStandardIcon(speed.glyph, button));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(small);
        button->setEnabled(speed.enabled);
        // Remembered apart from m_speedButtons, because enabling concerns this group while sizing
        // concerns every button.
        if (!speed.enabled)
            m_periodButtons << button;
        // The connection keeps its own copy of the action, so the local table may go when this
        // method returns.
        connect(button, &QToolButton::clicked, this, speed.action);
        row->addWidget(button);
        m_speedButtons << button;
    }
    // Takes up the spare width, so the buttons stay together at the left when the window is
    // widened.
    row->addStretch();
    setCentralWidget(panel);
}

// Returns the one panel, made on the first call and owned by the central widget. It creates
// widgets, so it may be called on the window's thread only; the reading thread gets here through a
// queued call.
RemindersPanel& TMeniProgramu::remindersPanel() {
    // Made with the first reminders read, under the speed buttons: the window shows without it.
    if (!m_przypomnienia) {
        m_przypomnienia = new RemindersPanel(centralWidget());
        // The cast is unchecked and relies on the QVBoxLayout that buildSpeedButtons gave the
        // central widget.
        static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(m_przypomnienia);
        connect(m_przypomnienia, &RemindersPanel::vehicleChosen, this, [this](int vehicle) {
            ui::guarded(m_context.prompter, [this, vehicle] { openDeadlinesOfVehicle(vehicle); });
        });
    }
    return *m_przypomnienia;
}

// What measures texts waits for the window's polish, just before it first shows: while the start
// checks the tables, the fonts are still being read (ui::FontsReadAhead).
bool TMeniProgramu::event(QEvent* event) {
    // The null status line marks the first polish, so the sizing and the hints are set up once
    // even if the event comes again. The base class still gets the event in either case.
    if (event->type() == QEvent::Polish && !m_statusLine) {
        sizeSpeedButtons();
        m_statusLine = statusBar();
        m_statusLine->setSizeGripEnabled(false);
        ui::installHints(*qApp, m_statusLine);
    }
    return QMainWindow::event(event);
}

// Needs two passes, as the largest hint is known only after every button has been asked. Width and
// height grow separately from the 76 by 64 minimum: hints of 90 by 60 and 70 by 70 give every
// button 90 by 70.
void TMeniProgramu::sizeSpeedButtons() {
    // All of one size, and large enough for every caption at the font the user chose.
    QSize cell(76, 64);
    for (const QToolButton* button : std::as_const(m_speedButtons))
        cell = cell.expandedTo(button->sizeHint());
    for (QToolButton* button : std::as_const(m_speedButtons))
        button->setFixedSize(cell);
}

// Runs after buildSpeedButtons and reuses its handlers, so a command behaves the same from either
// place where both name the same method.
void TMeniProgramu::buildMenu() {
    // Returns the new item so that the caller can go on to name it, hide it or give it a shortcut.
    // The hint is set as status tip and as tool tip.
    const auto add = [this](QMenu* menu, const QString& text, const QString& hint,
                            std::function<void()> action) {
        QAction* item = menu->addAction(text);
        item->setStatusTip(hint);
        item->setToolTip(hint);
        connect(item, &QAction::triggered, this, action);
        return item;
    };
    // The windows come into being after this one: each is looked up when its command runs.
    const auto show = [this](auto slot) { return [this, slot] { showModal(*(m_windows.*slot)); }; };
    const QString ewidencjaHint = QStringLiteral("Główna formatka ewidencji  przebiegu i kosztów pojazdu");
    const QString terminyHint =
        QStringLiteral("Ustawienie informacji o terminach przeglądów i opłatach za pojazdy");

    QMenu* system = menuBar()->addMenu(QStringLiteral("&System"));
    system->setObjectName(QStringLiteral("System"));
    system->menuAction()->setStatusTip(QStringLiteral("KILOSTAN, archiwizacja, ustawienie i wybór drukarki"));
    add(system, QStringLiteral("&Ewidencja"), ewidencjaHint,
        guardedHandler(&TMeniProgramu::SpeedEwidencjaClick));
    add(system, QStringLiteral("P&rzegląd"), kPrzegladHint, guardedHandler(&TMeniProgramu::openOverview))
        ->setObjectName(QStringLiteral("Przeglad"));
    QAction* search = add(system, QStringLiteral("S&zukaj"),
                          QStringLiteral("Szukanie przejazdów i kosztów po tekście lub kwocie"),
                          guardedHandler(&TMeniProgramu::SpeedSzukajClick));
    search->setObjectName(QStringLiteral("Szukaj"));
    add(system, QStringLiteral("&Parametry"), QString(), guardedHandler(&TMeniProgramu::openParameters));
    add(system, QStringLiteral("Właścicie&l"),
        QStringLiteral(
            "Otwiera formatkę z danymi podatnika prowadzącego działalność gospodarczą związaną z pojazdami"),
        [this] { ui::guarded(m_context.prompter, [this] { m_windows.openOwner(); }); });
    add(system, QStringLiteral("&Firma"),
        QStringLiteral("Firmy, których ewidencję prowadzi program: wybór firmy i założenie nowej"),
        guardedHandler(&TMeniProgramu::openBusinesses))
        ->setObjectName(QStringLiteral("Firma"));
    add(system, QStringLiteral("&Kierowcy"), QString(),
        [this] { ui::guarded(m_context.prompter, [this] { m_windows.openDrivers(false); }); });
    QMenu* archive = system->addMenu(QStringLiteral("&Archiwizacja"));
    archive->menuAction()->setStatusTip(QStringLiteral("Tworzenie kopii danych programu i ich idtwarzanie"));
    add(archive, QStringLiteral("&Kopia danych"), QStringLiteral("Tworzenie kopii danych programu"),
        show(&Windows::kopiujProgram));
    add(archive, QStringLiteral("&Odtwarzanie danych"),
        QStringLiteral("Odtwarzanie danych z archiwum do programu"), show(&Windows::odtwarzanieDanych));
    add(system, QStringLiteral("&Ustawienie terminów"), terminyHint,
        guardedHandler(&TMeniProgramu::openDeadlineKinds));
    // Built without the add helper because it is a switch: its toggled signal carries the new
    // state, which setRemindersAtStart needs.
    QAction* reminders = system->addAction(QStringLiteral("Przypomnienia przy starcie"));
    reminders->setObjectName(QStringLiteral("PrzypomnieniaPrzyStarcie"));
    reminders->setStatusTip(
        QStringLiteral("Pokazywanie w tym oknie terminów i serwisów, o których należy pamiętać"));
    reminders->setCheckable(true);
    // Set before the signal is connected. The other way round, a stored "on" would fire toggled
    // during construction, save the setting again and read the reminders before the window is up.
    reminders->setChecked(m_settings.remindersAtStart());
    connect(reminders, &QAction::toggled, this, &TMeniProgramu::setRemindersAtStart);
    QAction* printer = add(system, QStringLiteral("Ustawienie drukarki"),
                           QStringLiteral("Wybór drukarek, ustawienie pwarmetrów"),
                           [this] { m_windows.ustawieniaDrukarki->PrinterSetupDialog(this); });
    printer->setObjectName(QStringLiteral("UstawienieDrukarki"));
    printer->setVisible(false);
    // Goes through close(), so leaving by the menu or by Ctrl+W settles pending records exactly as
    // the title bar does.
    QAction* exit = add(system, QStringLiteral("&Wyjście z programu"), QString(), [this] { close(); });
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    // Sits on the menu bar as a plain action with no submenu, so one click opens the deadlines.
    QAction* terminy = menuBar()->addAction(QStringLiteral("&Terminy"));
    terminy->setStatusTip(terminyHint);
    connect(terminy, &QAction::triggered, this, guardedHandler(&TMeniProgramu::openDeadlines));

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Informacja"));
    info->menuAction()->setStatusTip(QStringLiteral("Informacje o programie"));
    add(info, QStringLiteral("&Pomoc"), QStringLiteral("Pomoc dla programu"),
        [this] { m_context.help.showTopic(ui::kHelpFile, 1); });
}

// Takes one of two ways by the current record of the periods table. A null month means there is no
// period yet, and the window for choosing the first one comes up; otherwise the period buttons are
// enabled and the register opens. SpeedRyczaltClick also calls this to bring the register up.
void TMeniProgramu::SpeedEwidencjaClick() {
    db::Table& okresy = m_windows.registerData.TableOkresy();
    okresy.open();
    if (okresy.field(field::Miesiac).isNull()) {
        // Fills in today's month and year before the window shows, so that values left from an
        // earlier showing are not offered.
        m_windows.wyborOkresu->prepare();
        showModal(*m_windows.wyborOkresu);
    } else {
        enablePeriodButtons();
        m_windows.openRegister();
    }
    m_windows.resetRegisterCostEntry();
}

// Works one way only: nothing here disables the buttons again, and calling it repeatedly does no
// harm.
void TMeniProgramu::enablePeriodButtons() {
    for (QToolButton* button : std::as_const(m_periodButtons))
        button->setEnabled(true);
}

// Shows the window without blocking this one, so the user can move between the results and the
// register. When it is already open, raising and activating bring it to the front.
void TMeniProgramu::SpeedSzukajClick() {
    reg::TSzukaj& window = *m_windows.szukaj;
    window.show();
    window.raise();
    window.activateWindow();
}

void TMeniProgramu::openFoundRecord(const reg::FoundRecord& record) {
    // A record found lies in a period: the register has one to open on.
    enablePeriodButtons();
    // When the register does not open, the cost entry is not reset and the record is not shown.
    if (!m_windows.openRegister())
        return;
    m_windows.resetRegisterCostEntry();
    reg::TEwidencja_przejazdow& ewidencja = *m_windows.ewidencja;
    ewidencja.showRecord(record);
    // Over the search window, which stays open for the next record.
    ewidencja.raise();
    ewidencja.activateWindow();
}

void TMeniProgramu::SpeedPojazdyClick() {
    m_windows.pojazdyFirmy->prepareAndShow();
}

// Tells whether the current record of the periods table has a value in the named field, and
// informs the user when it has none. The caller must open the table first and, on false, need only
// return, since the message has been given. Lump sums ask for the month, deadlines and the
// overview for the year.
bool TMeniProgramu::hasPeriod(const QString& name) {
    if (!m_windows.registerData.TableOkresy().field(name).isNull())
        return true;
    m_context.prompter.information(kOpenPeriodFirst);
    return false;
}

void TMeniProgramu::SpeedRyczaltClick() {
    // The lump sums are kept with the register out of sight, its vehicles narrowed to the
    // employees' cars: an entry being typed there is settled first.
    reg::TEwidencja_przejazdow& ewidencja = *m_windows.ewidencja;
    if (!ewidencja.settleBeforeHiding())
        return;
    // Brings up the register, or the choice of a first period on an empty table. In the second
    // case the user may cancel, which is why the period is checked again below.
    SpeedEwidencjaClick();
    // The register may be out of sight here, because the first-period way does not open it.
    if (ewidencja.isVisible())
        ewidencja.hide();
    // Makes sure that the three views are open whichever way was taken above, before the month is
    // read from the first of them.
    for (db::Table* view : {&m_windows.registerData.TableOkresy(), &m_windows.registerData.TablePojazdy(),
                            &m_windows.registerData.TableStawki()})
        view->open();
    if (!hasPeriod(field::Miesiac))
        return;
    m_windows.ryczaltEwidencja->pokaz(lumpSumPeriod());
}

// Translates the document's period, held as numbers, into the texts the lump-sum window works
// with. Year 2024 becomes "2024" and month 3 the name of the third month; a month number without a
// name becomes an empty text.
lumpsum::RegisterPeriod TMeniProgramu::lumpSumPeriod() {
    const doc::RegisterPeriod& chosen = m_windows.registerData.period();
    const doc::PeriodChoices choices =
        doc::periodChoices(m_windows.registerData.TableOkresy(), chosen.year, m_context.today().year());
    // Month 0 means that no single month is chosen and is tested first, as it gets kWszystko and
    // not a month's name. The lists of years and months start empty and are filled below in the
    // order periodChoices gives.
    lumpsum::RegisterPeriod period{
        {},
        {},
        QString::number(chosen.year),
        chosen.month == 0 ? common::kWszystko : common::NazwaMiesiaca(chosen.month).value_or(QString())};
    for (int year : choices.years)
        period.years << QString::number(year);
    for (int month : choices.months)
        period.months << common::NazwaMiesiaca(month).value_or(QString());
    return period;
}

// Opens both tables before the check, as hasPeriod reads the current record. On false the user has
// already been told why, so the callers leave without a word.
bool TMeniProgramu::deadlinesReady() {
    m_windows.registerData.TableOkresy().open();
    m_windows.registerData.TablePojazdy().open();
    return hasPeriod(field::Rok);
}

void TMeniProgramu::openDeadlines() {
    if (deadlinesReady())
        m_windows.opcjeDlaTerminow->OpcjeiTerminy1Click();
}

void TMeniProgramu::openDeadlineKinds() {
    if (deadlinesReady())
        m_windows.opcjeDlaTerminow->Opcje1Click();
}

void TMeniProgramu::openDeadlinesOfVehicle(int nrKolPojazdu) {
    // A double click also activates the line: the window it opened is already on that vehicle.
    if (m_windows.opcjeDlaTerminow->isVisible() || !deadlinesReady())
        return;
    // The vehicle is chosen before the window opens, so it comes up on the vehicle of the
    // reminder.
    m_windows.opcjeDlaTerminow->wybierzPojazd(nrKolPojazdu);
    m_windows.opcjeDlaTerminow->OpcjeiTerminy1Click();
}

namespace {

// The reminders read, none where a table cannot be read now: a reminder must never stand between
// the user and the program, and a table that cannot be read says so when the deadlines window
// opens it.
template <class Read> QList<deadlines::DueReminder> unlessUnreadable(Read read) {
    // Only db::DbError turns into an empty list; an exception of another kind passes on to the
    // caller.
    try {
        return read();
    } catch (const db::DbError&) {
        return {};
    }
}

} // namespace

// Reads on the calling thread with the program's own engine, so the window waits until the reading
// is done. With the setting off nothing is read, but the empty list still goes to the panel and
// clears what it showed.
void TMeniProgramu::showReminders() {
    // Taken once, so the choice of reminders and their display agree on the day even if midnight
    // passes in between.
    const QDate today = m_context.today();
    QList<deadlines::DueReminder> reminders;
    if (m_settings.remindersAtStart())
        reminders = unlessUnreadable(
            [&] { return deadlines::readDueReminders(m_context.engine, m_context.dataFolder, today); });
    remindersPanel().showReminders(reminders, today);
}

void TMeniProgramu::showRemindersWhenRead() {
    // With the setting off there is nothing to wait for, so the direct way is enough. A joinable
    // thread means that a reading was already started, finished or not; assigning a new thread
    // over it would end the process, so later calls read directly.
    if (!m_settings.remindersAtStart() || m_remindersReading.joinable()) {
        showReminders();
        return;
    }
    const QDate today = m_context.today();
    // The alias file, drive prefix and folder are captured as copies, and the thread builds an
    // engine from them. It therefore shares neither the context nor the engine with the window's
    // thread, which goes on using both.
    m_remindersReading =
        std::thread([this, aliasFile = m_context.engine.aliasFile(), drivePrefix = m_context.drivePrefix,
                     folder = m_context.dataFolder, today] {
            const QList<deadlines::DueReminder> reminders = unlessUnreadable([&] {
                db::Engine engine(aliasFile, drivePrefix);
                return deadlines::readDueReminders(engine, folder, today);
            });
            // Widgets may be touched on the window's thread only, so the list is copied into a
            // call queued for that thread. If the window is destroyed before the call is
            // delivered, Qt drops it.
            QMetaObject::invokeMethod(
                this, [this, reminders, today] { remindersPanel().showReminders(reminders, today); },
                Qt::QueuedConnection);
        });
}

// The setting is stored first because showReminders reads it back: switching off empties the panel
// at once, switching on fills it.
void TMeniProgramu::setRemindersAtStart(bool on) {
    m_settings.setRemindersAtStart(on);
    showReminders();
}

// Builds the title from the fixed caption each time, so a second call replaces the alias instead
// of adding another. The alias kept here is handed to BusinessWindow when openBusinesses makes it.
void TMeniProgramu::setBusiness(const QString& alias) {
    m_business = alias;
    setWindowTitle(kCaption + QStringLiteral(" - ") + alias);
}

void TMeniProgramu::openBusinesses() {
    // Made at the first use and kept afterwards. The signal is connected inside this branch, so
    // one choice is not handled several times after several openings.
    if (!m_firmy) {
        m_firmy =
            std::make_unique<BusinessWindow>(m_context, m_business, QCoreApplication::applicationDirPath());
        connect(m_firmy.get(), &BusinessWindow::businessChosen, this, [this](const QString& alias) {
            ui::guarded(m_context.prompter, [this, &alias] { switchBusiness(alias); });
        });
    }
    // Filled at every opening, as the window itself is reused.
    m_firmy->fillList();
    showModal(*m_firmy);
}

// Makes two checks that can end the switch with a message while everything is still open, and only
// then closes the program.
void TMeniProgramu::switchBusiness(const QString& alias) {
    const QString folder = businessFolder(m_context.engine, alias);
    // Compares folders and not aliases, since two aliases can point to the same data and switching
    // between them would change nothing.
    if (sameFolder(folder, m_context.dataFolder)) {
        m_context.prompter.information(
            QStringLiteral("Alias %1 wskazuje folder danych %2, na którym program już pracuje.")
                .arg(alias, QDir::toNativeSeparators(folder)),
            QStringLiteral("Informacja"));
        return;
    }
    // Asked before anything closes: the new run would only say so and end.
    if (files::FolderLock(folder).take() == files::FolderLock::Outcome::HeldByAnother) {
        m_context.prompter.information(QStringLiteral("Program KILOSTAN jest już uruchomiony na folderze "
                                                      "danych %1 firmy %2. Można pracować tylko w jednym "
                                                      "programie naraz.")
                                           .arg(QDir::toNativeSeparators(folder), alias));
        return;
    }
    // True only when closeEvent accepted the event, so the signal is not sent if the user chose to
    // stay. By then the other windows are closed and the event loop has been asked to end.
    if (close())
        emit businessSwitch(alias);
}

void TMeniProgramu::openOverview() {
    m_windows.registerData.TableOkresy().open();
    if (!hasPeriod(field::Rok))
        return;
    // Called ahead of showModal, which would otherwise put up the window without this preparation.
    m_windows.przeglad->pokaz();
    showModal(*m_windows.przeglad);
}

void TMeniProgramu::openBackup() {
    // The large message of an earlier backup is not shown again.
    if (auto* message = m_windows.kopiujProgram->findChild<QLabel*>(QStringLiteral("LabelKomunikat")))
        message->hide();
    showModal(*m_windows.kopiujProgram);
}

void TMeniProgramu::openParameters() {
    m_windows.parametry->SprawdzTablice();
    showModal(*m_windows.parametry);
}

// The window works out the period and shows itself, so showModal is not called here.
void TMeniProgramu::SpeedOkresClick() {
    m_windows.nowyOkres->showNextPeriod();
}

} // namespace kilostan::shell
