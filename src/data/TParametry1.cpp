/*
 * Shows the dialog that brings the tables of a data folder to the layout the program expects, and
 * does the work behind its buttons. SprawdzTablice() reads the state of the folder into m_flags,
 * and from that state the step buttons are shown or hidden and the check boxes bound to fields of
 * Parametry. The extension buttons go through extend() and the two creations through create(),
 * each fed a small record of what differs; both store their result through setParametryFlags().
 * Parametry has to exist before a step can be recorded, so its own creation is handled separately.
 * addLawColumns() stores no flag and looks at the tables themselves instead.
 */
#include "data/TParametry1.h"

#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "data/Fields.h"
#include "platform/bind/BoundCheckBox.h"
#include "platform/bind/DataSource.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/Table.h"
#include "platform/ui/Context.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/Prompter.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace kilostan::data {

// The three extensions of the core tables and the one of Terminy.db differ only in these.
struct TParametry1::Extension {
    // Serves both as the key for tableInfo() and as the name given to m_closeView.
    QString fileName;
    QString parametryField;
    // A pointer to member, so that extend() can clear and set the right flag in m_flags without
    // knowing which table it works on.
    bool TableFlags::*flag;
    QPushButton* button;
    QString successMessage;
};

// The creations of Kierowcy.DB and Wlasciciel.DB.
struct TParametry1::Creation {
    QString bareName;
    // All of these are set in one edit of the Parametry record.
    QStringList parametryFields;
    QPushButton* button;
    db::Table* view;
    // When true, the button is hidden before the flags are stored, so it stays hidden even if
    // storing them fails; otherwise it goes only after they are stored.
    bool hideButtonFirst;
};

namespace {

// The box is read-only because it reports a stored flag: the steps change the flag, not the user.
bind::BoundCheckBox* flagBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new bind::BoundCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(caption);
    box->setReadOnly(true);
    return box;
}

// A step's message with what went wrong, so that a step failing again tells why.
QString withReason(const QString& message, const db::DbError& error) {
    // Both texts go into one arg() call, so a percent sign followed by a digit in the message is
    // not taken for a placeholder.
    return QStringLiteral("%1: %2").arg(message, error.message());
}

} // namespace

// No table is opened here. The address taken from the parameter is that of the table it refers to,
// not of a part of the parameter, so m_parametry stays valid after the constructor returns and is
// the same table as m_tables.parametry.
TParametry1::TParametry1(ui::Context& context, ParametryTables tables,
                         std::function<void(const QString&)> closeView, QWidget* parent)
    : QDialog(parent), m_context(context), m_closeView(std::move(closeView)), m_tables(tables),
      m_parametry(&tables.parametry) {
    setObjectName(QStringLiteral("TParametry1"));
    setWindowTitle(QStringLiteral("PARAMETRY"));
    m_parametrySource = new bind::DataSource(this);
    m_parametrySource->setTable(m_parametry);
    buildWindow();
}

TParametry1::~TParametry1() = default;

void TParametry1::buildWindow() {
    m_utworzParametry =
        ui::namedButton(this, "UtworzTabliceParametry", QStringLiteral("Utwórz Tablicę Parametrów"));
    m_rozszerzPrzejazdy =
        ui::namedButton(this, "RozszerzTablicePrzejazdy", QStringLiteral("Rozszerz Tablicę Przejazdów"));
    m_rozszerzKoszty =
        ui::namedButton(this, "RozszerzTabliceKoszty", QStringLiteral("Rozszerz Tablicę Kosztów"));
    m_rozszerzPojazdy =
        ui::namedButton(this, "RozszerzTablicePojazdy", QStringLiteral("Rozszerz Tablice Pojazdów"));
    m_utworzKierowcy =
        ui::namedButton(this, "UtworzTabliceKierowcy", QStringLiteral("Utwórz Tablicę Kierowców"));
    m_utworzWlasciciel =
        ui::namedButton(this, "UtworzTabliceWlasciciel", QStringLiteral("UtworzTabliceWlasciciel"));
    m_rozszerzTerminy =
        ui::namedButton(this, "RozszerzTabliceTerminy", QStringLiteral("RozszerzTabliceTerminy"));

    m_checkPanel = new QFrame(this);
    m_checkPanel->setObjectName(QStringLiteral("PanelZnacznikow"));
    m_checkPanel->setFrameShape(QFrame::StyledPanel);
    auto* checks = new QVBoxLayout(m_checkPanel);
    m_checkParametry =
        flagBox(m_checkPanel, "DBCheckUtwTabParametry", QStringLiteral("Utworzono Tab. Parametry"));
    m_checkPrzejazdy =
        flagBox(m_checkPanel, "DBCheckRozTabPrzejazdy", QStringLiteral("Rozsz. Tab. Przejazdy"));
    m_checkKoszty = flagBox(m_checkPanel, "DBCheckRozTabKoszty", QStringLiteral("Rozsz. Tab. Koszty"));
    m_checkPojazdy = flagBox(m_checkPanel, "DBCheckRozTabPojazdy", QStringLiteral("Rozsz. Tab. Pojazdy"));
    m_checkKierowcy =
        flagBox(m_checkPanel, "DBCheckUtwTabKierowcy", QStringLiteral("Urworzono Tab. Kierowcy"));
    m_checkWlasciciel =
        flagBox(m_checkPanel, "DBCheckBoxUtwTabWlasciciel", QStringLiteral("Utworzono Tab. Wlaściciel"));
    m_checkTerminy = flagBox(m_checkPanel, "DBCheckRozTabTerminy", QStringLiteral("Rozsz. Tab. Terminy"));
    for (auto* box : {m_checkParametry, m_checkPrzejazdy, m_checkKoszty, m_checkPojazdy, m_checkKierowcy,
                      m_checkWlasciciel, m_checkTerminy})
        checks->addWidget(box);
    // These boxes wait here for their style sheet until event() sees the first Polish.
    m_framedFlags = {m_checkParametry, m_checkPrzejazdy, m_checkKoszty};

    auto* zamknij = ui::namedButton(this, "zamknij", QStringLiteral("Wyjście"));
    connect(zamknij, &QPushButton::clicked, this, &QDialog::close);

    auto* grid = new QGridLayout(this);
    int row = 0;
    for (auto* button : {m_utworzParametry, m_rozszerzPrzejazdy, m_rozszerzKoszty, m_rozszerzPojazdy,
                         m_utworzKierowcy, m_utworzWlasciciel, m_rozszerzTerminy})
        grid->addWidget(button, row++, 0);
    // After the loop row equals the number of buttons: seven buttons take rows 0 to 6, the panel
    // spans those 7 rows beside them, and the exit button lands in row 7 below. A button added to
    // the list above moves both along.
    grid->addWidget(m_checkPanel, 0, 1, row, 1);
    grid->addWidget(zamknij, row, 1, Qt::AlignRight);

    // Each button is paired with the public method that the start-up sequence can also call, so a
    // click and a start run the same code.
    const std::pair<QPushButton*, void (TParametry1::*)()> handlers[] = {
        {m_utworzParametry, &TParametry1::UtworzTabliceParametryClick},
        {m_rozszerzPrzejazdy, &TParametry1::RozszerzTablicePrzejazdyClick},
        {m_rozszerzKoszty, &TParametry1::RozszerzTabliceKosztyClick},
        {m_rozszerzPojazdy, &TParametry1::RozszerzTablicePojazdyClick},
        {m_utworzKierowcy, &TParametry1::UtworzTabliceKierowcyClick},
        {m_utworzWlasciciel, &TParametry1::UtworzTabliceWlascicielClick},
        {m_rozszerzTerminy, &TParametry1::RozszerzTabliceTerminyClick}};
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
}

// Read from the context at each call, so a step works on the folder that is current when it runs.
QString TParametry1::folder() const {
    return m_context.dataFolder;
}

// A table that is already open is left as it is, even if the data folder has changed since; a
// caller that needs a fresh view closes it first.
void TParametry1::openParametry() {
    if (m_parametry->isOpen())
        return;
    m_parametry->setDatabaseName(folder());
    m_parametry->setTableName(QStringLiteral("Parametry"));
    m_parametry->open();
}

// std::exchange empties the list before the loop runs, so a later Polish event finds nothing left
// to style. The event is passed on to QDialog in either case.
bool TParametry1::event(QEvent* event) {
    // A style sheet costs the start, which builds this window for its steps but never shows it.
    if (event->type() == QEvent::Polish)
        for (QCheckBox* box : std::exchange(m_framedFlags, {}))
            box->setStyleSheet(QStringLiteral("QCheckBox::indicator { border: 1px solid gray; }"));
    return QDialog::event(event);
}

// Sets the given fields to true in the current Parametry record, opening the table if needed. The
// write is skipped only if all of them are already true: with one of two set, both are written
// again in a single post. An empty table has no record to test, so it goes straight to the edit.
void TParametry1::setParametryFlags(const QStringList& fields) {
    openParametry();
    // The start sets the deadlines flag every time: a flag already set costs no committed write.
    if (!m_parametry->isEmpty() && std::all_of(fields.begin(), fields.end(), [this](const QString& field) {
            return m_parametry->value(field).toBool();
        }))
        return;
    m_parametry->edit();
    for (const QString& field : fields)
        m_parametry->setValue(field, true);
    m_parametry->post();
}

void TParametry1::SprawdzTablice() {
    const QString dataFolder = folder();
    if (m_context.engine.tableExists(dataFolder, QStringLiteral("Parametry.db"))) {
        // Closed first because openParametry() does nothing on an open table, which could still
        // show another folder or an older state.
        m_parametry->close();
        openParametry();
        // Terminy.db has no creation step in this window, so its presence is recorded here, when
        // the file is found.
        if (m_context.engine.tableExists(dataFolder, QStringLiteral("Terminy.db")))
            setParametryFlags({field::JestTabTerminy});
    }
    // Read after the deadlines flag has been stored, so that m_flags reflects the folder as this
    // check leaves it.
    m_flags = readTableFlags(m_context.engine, dataFolder);
    m_utworzParametry->setVisible(!m_flags.parametryExists);
    // Without Parametry there is no record to keep a step's flag in, so these steps are not
    // offered and no box is bound.
    if (!m_flags.parametryExists) {
        for (auto* button : {m_rozszerzPrzejazdy, m_rozszerzKoszty, m_rozszerzPojazdy, m_utworzKierowcy})
            button->hide();
        return;
    }
    // A button is visible exactly while its step is still to be done.
    const std::pair<QPushButton*, bool> steps[] = {
        {m_rozszerzPrzejazdy, m_flags.tripsExtended},   {m_rozszerzKoszty, m_flags.costsExtended},
        {m_rozszerzPojazdy, m_flags.vehiclesExtended},  {m_utworzKierowcy, m_flags.driversTableExists},
        {m_utworzWlasciciel, m_flags.ownerTableExists}, {m_rozszerzTerminy, m_flags.deadlinesExtended}};
    for (const auto& [button, done] : steps)
        button->setVisible(!done);
    PowiazZnacznikiParametrow();
}

// Relies on m_flags being current, so it runs after they are read or changed. The box for
// Parametry itself is bound as soon as that table exists; each of the others is bound only while
// its flag is set, and unbound otherwise so that it drops a binding from an earlier check.
void TParametry1::PowiazZnacznikiParametrow() {
    if (!m_flags.parametryExists)
        return;
    m_checkParametry->bind(m_parametrySource, field::JestTabParametry);
    const std::tuple<bind::BoundCheckBox*, bool, QString> boxes[] = {
        {m_checkPrzejazdy, m_flags.tripsExtended, field::RozszerzonoTabPrzejazdy},
        {m_checkKoszty, m_flags.costsExtended, field::RozszerzonoTabKoszty},
        {m_checkPojazdy, m_flags.vehiclesExtended, field::RozszerzonoTabPojazdy},
        {m_checkKierowcy, m_flags.driversTableExists, field::JestTabKierowcy},
        {m_checkWlasciciel, m_flags.ownerTableExists, field::JestTabWlasciciel},
        {m_checkTerminy, m_flags.deadlinesExtended, field::RozszerzonoTabTerminy}};
    for (const auto& [box, flag, parametryField] : boxes) {
        if (flag)
            box->bind(m_parametrySource, parametryField);
        else
            box->unbind();
    }
}

void TParametry1::UtworzTabliceParametryClick() {
    try {
        const TableInfo& parametry = tableInfo(QStringLiteral("Parametry"));
        // The view must be closed before the file is created; it also makes openParametry() below
        // open the new table instead of returning at once.
        m_parametry->close();
        m_context.engine.createTable(folder(), parametry.fileName, parametry.baseLayout);
        m_context.prompter.information(QStringLiteral("Tablica \"Parametry\" została utworzona"));
        m_utworzParametry->hide();
        openParametry();
        m_parametry->edit();
        m_parametry->setValue(field::JestTabParametry, true);
        // Set before PowiazZnacznikiParametrow() is called, which returns without binding anything
        // while this is false.
        m_flags.parametryExists = true;
        m_parametry->post();
        m_parametry->flush();
        m_checkPanel->show();
        for (auto* button : {m_rozszerzPrzejazdy, m_rozszerzKoszty, m_rozszerzPojazdy})
            button->show();
        PowiazZnacznikiParametrow();
    } catch (const db::DbError& error) {
        m_context.prompter.information(withReason(QStringLiteral("Błąd tworzenia tablicy Parametry"), error));
    }
}

// Runs one extension so that it can be repeated after a failure at any point: the columns are
// added first, then the flag is stored in Parametry, and only then is the step marked done in
// m_flags and its button hidden. A second run finds the columns in place and goes straight on to
// the flag.
void TParametry1::extend(const Extension& step) {
    // Cleared at the start, so that each early return below leaves the step marked as not done.
    m_flags.*step.flag = false;
    // The program's view of the table is closed before its file is altered.
    m_closeView(step.fileName);
    try {
        const QString statement = tableInfo(step.fileName).alterStatement;
        // Columns already there as the statement would make them (a step cut short before its
        // flag was stored): the step is done and only its flag is missing.
        if (!m_context.engine.holdsColumnsOf(kDataAlias, statement))
            m_context.engine.executeSql(kDataAlias, statement);
    } catch (const db::DbError& error) {
        m_context.prompter.information(withReason(QStringLiteral("Błąd tworzenia pól"), error));
        return;
    }
    // The columns are in place by now, but there is no record to hold the flag. The button stays,
    // and a later run, once Parametry exists, only has to store the flag.
    if (!m_flags.parametryExists)
        return;
    setParametryFlags({step.parametryField});
    m_flags.*step.flag = true;
    m_context.prompter.information(step.successMessage);
    step.button->hide();
}

void TParametry1::RozszerzTablicePrzejazdyClick() {
    extend({QStringLiteral("Przejazdy.db"), field::RozszerzonoTabPrzejazdy, &TableFlags::tripsExtended,
            m_rozszerzPrzejazdy, QStringLiteral("TABLICA Przejazdów ZOSTAŁA ROZSZERZONA POPRAWNIE")});
}

void TParametry1::RozszerzTabliceKosztyClick() {
    extend({QStringLiteral("Koszty.db"), field::RozszerzonoTabKoszty, &TableFlags::costsExtended,
            m_rozszerzKoszty, QStringLiteral("TABLICA Kosztów ZOSTAŁA ROZSZERZONA POPRAWNIE")});
}

void TParametry1::RozszerzTablicePojazdyClick() {
    extend({QStringLiteral("Pojazdy.db"), field::RozszerzonoTabPojazdy, &TableFlags::vehiclesExtended,
            m_rozszerzPojazdy, QStringLiteral("TABLICA Pojazdów ZOSTAŁA ROZSZERZONA POPRAWNIE")});
}

void TParametry1::RozszerzTabliceTerminyClick() {
    // This window does not create Terminy.db, so the user is sent to the one that does before any
    // view is closed or flag cleared.
    if (!m_context.engine.tableExists(folder(), QStringLiteral("Terminy.db"))) {
        m_context.prompter.information(
            QStringLiteral("Utwórz najpierw tablice TERMINY w Formatce TERMINY I KOSZTY POJAZDÓW"));
        return;
    }
    extend({QStringLiteral("Terminy.db"), field::RozszerzonoTabTerminy, &TableFlags::deadlinesExtended,
            m_rozszerzTerminy, QStringLiteral("TABLICA Terminow ZOSTAŁA ROZSZERZONA POPRAWNIE")});
}

// Tables with an empty law statement have nothing to add. Errors are caught per table in
// addLawColumnsTo(), so one table that fails is reported and the loop goes on to the next.
void TParametry1::addLawColumns() {
    for (const TableInfo& table : catalogue())
        if (!table.lawStatement.isEmpty())
            addLawColumnsTo(table);
}

void TParametry1::addLawColumnsTo(const TableInfo& table) {
    db::Engine& engine = m_context.engine;
    try {
        // Asks the table itself rather than a flag, so on a folder that is up to date no view is
        // closed and nothing is altered.
        if (!lawColumnsMissing(engine, folder(), table))
            return;
        // The owner's table is this window's own view; the others are the register's.
        db::Table& owner = m_tables.wlasciciel;
        const bool ownerView = table.bareName == QLatin1String("Wlasciciel");
        // Remembered before the close, so that a view which was closed beforehand is not opened as
        // a side effect. Views closed through m_closeView are not reopened here.
        const bool reopen = ownerView && owner.isOpen();
        if (ownerView)
            owner.close();
        else
            m_closeView(table.fileName);
        engine.executeSql(kDataAlias, table.lawStatement);
        if (reopen)
            owner.open();
    } catch (const db::DbError& error) {
        m_context.prompter.information(withReason(QStringLiteral("Błąd tworzenia pól"), error));
    }
}

// Creates the table only if its file is missing, then opens the view on it and stores the flags.
// The whole sequence is in one try, so an error while opening the view or storing the flags is
// reported with the same message as a failed creation.
void TParametry1::create(const Creation& step) {
    try {
        const TableInfo& table = tableInfo(step.bareName);
        // A table left from an earlier installation keeps its records: only the flags are set.
        if (!m_context.engine.tableExists(folder(), table.fileName)) {
            step.view->close();
            m_context.engine.createTable(folder(), table.fileName, table.baseLayout);
            m_context.prompter.information(
                QStringLiteral("Tablica \"%1\" została utworzona").arg(step.bareName));
        }
        // Needed as well when the file already existed and the branch above was skipped: the view
        // may still be open, perhaps on another folder, and is pointed at this one next.
        step.view->close();
        step.view->setDatabaseName(folder());
        step.view->setTableName(step.bareName);
        step.view->open();
        if (step.hideButtonFirst)
            step.button->hide();
        setParametryFlags(step.parametryFields);
        step.button->hide();
    } catch (const db::DbError& error) {
        m_context.prompter.information(
            withReason(QStringLiteral("Błąd tworzenia tablicy %1").arg(step.bareName), error));
    }
}

void TParametry1::UtworzTabliceKierowcyClick() {
    create({QStringLiteral("Kierowcy"),
            {field::UtworzonoTabKierowcy, field::JestTabKierowcy},
            m_utworzKierowcy,
            &m_tables.kierowcy,
            false});
}

void TParametry1::UtworzTabliceWlascicielClick() {
    create({QStringLiteral("Wlasciciel"),
            {field::JestTabWlasciciel, field::UtworzonoTabWlasciciel},
            m_utworzWlasciciel,
            &m_tables.wlasciciel,
            true});
}

} // namespace kilostan::data
