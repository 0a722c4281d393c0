/*
 * Keeps the register's table views on the chosen period and the active vehicle. A period becomes
 * bounds of one year and a span of months; the trip and cost views take these as key ranges when a
 * read starts and test the records against them in their filters. Choosing a period stores it
 * first, re-reads the views whose bounds changed and then announces it by signal. The
 * dictionaries' choices are written into the current trip or cost record, which is not posted
 * here.
 */
#include "document/RegisterData.h"

#include "common/core/Periods.h"
#include "common/core/Routines.h"
#include "data/DataLocation.h"
#include "data/Fields.h"

namespace field = kilostan::data::field;

namespace kilostan::doc {

namespace {

PeriodBounds monthBounds(const RegisterPeriod& period, bool fromJanuary) {
    PeriodBounds bounds{false, period.year, 1, 12};
    std::tie(bounds.firstMonth, bounds.lastMonth) = common::ZakresMiesiecy(period.month);
    if (fromJanuary)
        bounds.firstMonth = 1;
    return bounds;
}

// The summary takes the whole year for both views, whatever month is chosen. Otherwise only the
// view that shows the period is limited: while the trips page is up, the cost view gets default
// bounds, whose all flag lets every record through.
PeriodBounds boundsFor(PeriodView view, const RegisterPeriod& period, bool fromJanuary) {
    if (period.view == PeriodView::Summary)
        return {false, period.year, 1, 12};
    if (period.view != view)
        return {};
    return monthBounds(period, fromJanuary);
}

// The calculated gross value WartoscBrutto of a cost view that is still closed: from the booked
// value (Wartosc), the counted VAT (Pom2) and the rate (Pom3), whatever share the cost was saved with.
void addGrossValue(db::Table& costs) {
    costs.addCalculatedField({field::WartoscBrutto, db::FieldType::Float});
    costs.setCalcFieldsHook([](db::Table& cost) {
        const db::Field rate = cost.field(field::Pom3);
        const db::Field counted = cost.field(field::Pom2);
        if (rate.isNull() || counted.isNull())
            return;
        // Taking the counted VAT off the booked value leaves the net amount: 111.50 booked with
        // 11.50 counted is 100 net, which goes to grossValue with the rate.
        const double booked = cost.field(field::Wartosc).asFloat();
        cost.setValue(field::WartoscBrutto, common::grossValue(booked - counted.asFloat(), rate.asInteger()));
    });
}

} // namespace

PeriodBounds tripBounds(const RegisterPeriod& period, bool fromJanuary) {
    return boundsFor(PeriodView::Trips, period, fromJanuary);
}

PeriodBounds costBounds(const RegisterPeriod& period, bool fromJanuary) {
    return boundsFor(PeriodView::Costs, period, fromJanuary);
}

bool withinBounds(db::Table& record, const PeriodBounds& bounds) {
    if (bounds.all)
        return true;
    const int month = record.field(field::Miesiac).asInteger();
    return record.field(field::Rok).asInteger() == bounds.year && bounds.firstMonth <= month &&
           month <= bounds.lastMonth;
}

// An empty list sets no key limit, matching the all flag in withinBounds. Both functions must
// describe the same records, or the filter never sees what the range left out.
QList<db::Table::KeyRange> boundsRanges(const PeriodBounds& bounds) {
    if (bounds.all)
        return {};
    return {{field::Rok, bounds.year, bounds.year}, {field::Miesiac, bounds.firstMonth, bounds.lastMonth}};
}

void openWithin(db::Table& view, const db::Table& page, const PeriodBounds& bounds,
                const QStringList& fields) {
    view.selectLike(page);
    view.limitFields(fields);
    // The lambdas hold their own copy of the bounds, because the view calls them on later reads,
    // when the caller's object may be gone.
    view.setFilterFunction([bounds](db::Table& record) { return withinBounds(record, bounds); });
    view.setRangeFunction([bounds] { return boundsRanges(bounds); });
    view.setFiltered(true);
    view.open();
}

std::optional<QDate> proposedEntryDate(const RegisterPeriod& period, const QDate& today) {
    if (period.month < 1 || period.month > 12)
        return std::nullopt;
    const QDate date = common::firstPeriodDate(period.year, period.month, today);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> monthDate(const db::Table& periods, const RegisterPeriod& period, const QDate& today) {
    if (period.month < 1 || period.month > 12)
        return std::nullopt;
    // A closed periods table is no error: the date is then proposed from today's day.
    if (periods.isOpen()) {
        const int yearField = periods.fieldIndex(field::Rok);
        const int monthField = periods.fieldIndex(field::Miesiac);
        const int dateField = periods.fieldIndex(field::Data);
        for (int row = 0; row < periods.recordCount(); ++row) {
            const QDate date = periods.rowValue(row, dateField).toDate();
            // The stored date must itself lie in the chosen month; a March row dated 2 April is
            // passed over and the search goes on.
            if (periods.rowValue(row, yearField).toInt() == period.year &&
                periods.rowValue(row, monthField).toInt() == period.month && date.year() == period.year &&
                date.month() == period.month)
                return date;
        }
    }
    return proposedEntryDate(period, today);
}

RegisterData::RegisterData(db::Engine& engine, QObject* parent) : QObject(parent) {
    const char* files[] = {"Koszty.db",  "Okresy.db", "Przejazdy.db", "Stawki.db",
                           "Wydatki.db", "Trasy.db",  "Pojazdy.db",   "Cel_Wyj.db"};
    // Runs parallel to the file names: entry i of one array belongs to entry i of the other, so a
    // table must be added to both at the same place.
    std::unique_ptr<db::Table>* owned[] = {&m_koszty,  &m_okresy, &m_przejazdy, &m_stawki,
                                           &m_wydatki, &m_trasy,  &m_pojazdy,   &m_celWyjazdu};
    for (std::size_t i = 0; i < std::size(owned); ++i) {
        *owned[i] = std::make_unique<db::Table>(engine);
        (*owned[i])->setDatabaseName(data::kDataAlias);
        (*owned[i])->setTableName(QString::fromLatin1(files[i]));
    }
    m_kierowcy = std::make_unique<db::Table>(engine);
    m_kierowcy->setDatabaseName(data::kDataAlias);
    m_kierowcy->setTableName(QStringLiteral("Kierowcy.DB"));
    m_wlasciciel = std::make_unique<db::Table>(engine);
    m_wlasciciel->setDatabaseName(data::kDataAlias);
    m_wlasciciel->setTableName(QStringLiteral("Wlasciciel.DB"));
    // Parametry.db is found by the data folder's path when the table steps open it.
    m_parametry = std::make_unique<db::Table>(engine);

    const QString link = field::NrKol_Pojazdu;
    const QString index = QStringLiteral("NrKol_Pojazdu_DataInd");
    m_przejazdy->setMaster(m_pojazdy.get(), link, index);
    m_koszty->setMaster(m_pojazdy.get(), link, index);
    m_przejazdy->setFilterFunction([this](db::Table& trip) { return withinBounds(trip, m_tripsRead); });
    m_koszty->setFilterFunction([this](db::Table& cost) { return withinBounds(cost, m_costsRead); });
    // The period filters name their period, so only its records are read from the files.
    m_przejazdy->setRangeFunction([this] {
        // The filter tests m_tripsRead, so it must be worked out here before records are tested;
        // assigning m_period alone leaves the filter on the old bounds until the next read.
        m_tripsRead = tripBounds(m_period, false);
        return boundsRanges(m_tripsRead);
    });
    m_koszty->setRangeFunction([this] {
        m_costsRead = costBounds(m_period, false);
        return boundsRanges(m_costsRead);
    });
    m_przejazdy->setFiltered(true);
    m_koszty->setFiltered(true);
    addGrossValue(*m_koszty);

    m_pojazdy->addCalculatedField({field::Inform_samochod, db::FieldType::String, 3});
    m_pojazdy->addCalculatedField({field::UzywanyString, db::FieldType::String, 3});
    // The first text is the reverse of its flag: the owner's own vehicle shows Nie, another's Tak.
    m_pojazdy->setCalcFieldsHook([](db::Table& vehicle) {
        vehicle.setValue(field::Inform_samochod, vehicle.field(field::Pojazd_Wlasc).asBoolean()
                                                     ? QStringLiteral("Nie")
                                                     : QStringLiteral("Tak"));
        vehicle.setValue(field::UzywanyString, vehicle.field(field::Uzywany).asBoolean()
                                                   ? QStringLiteral("TAK")
                                                   : QStringLiteral("NIE"));
    });
    // The lump-sum window filters the vehicles while it is shown: a lump sum is paid only for
    // cars that are not the owner's own.
    m_pojazdy->setFilterFunction(
        [](db::Table& vehicle) { return !vehicle.field(field::Pojazd_Wlasc).asBoolean(); });
    m_pojazdy->setAfterPost([this](db::Table&) { emit vehiclePosted(); });
}

RegisterData::~RegisterData() = default;

// This order is also the opening order: the cost and trip views come before the vehicle view they
// are linked to.
std::array<db::Table*, 8> RegisterData::coreViews() {
    return {m_koszty.get(),  m_okresy.get(), m_przejazdy.get(), m_stawki.get(),
            m_wydatki.get(), m_trasy.get(),  m_pojazdy.get(),   m_celWyjazdu.get()};
}

std::array<db::Table*, 11> RegisterData::allViews() {
    const auto core = coreViews();
    return {core[0],          core[1], core[2], core[3],          core[4],
            core[5],          core[6], core[7], m_kierowcy.get(), m_wlasciciel.get(),
            m_parametry.get()};
}

db::Table* RegisterData::coreTable(const QString& fileName) {
    for (db::Table* view : coreViews())
        if (view->tableName().compare(fileName, Qt::CaseInsensitive) == 0)
            return view;
    return nullptr;
}

void RegisterData::openTables() {
    for (db::Table* view : coreViews())
        view->open();
}

void RegisterData::closeTables() {
    for (db::Table* view : coreViews())
        view->close();
}

// Starts a new list of open views each time, so a second call before reopenAllTables would find
// them closed and forget which to open again.
void RegisterData::closeAllTables() {
    m_closedForBackup.clear();
    for (db::Table* view : allViews())
        if (view->isOpen()) {
            m_closedForBackup << view;
            view->close();
        }
}

void RegisterData::reopenAllTables() {
    // In the fixed order of openTables.
    for (db::Table* view : allViews())
        if (m_closedForBackup.contains(view))
            view->open();
    m_closedForBackup.clear();
}

// A period whose month is outside 1..12 still contributes its year, but no month. Repeated years
// go to listedYears as they are.
PeriodChoices periodChoices(const db::Table& periods, int year, int currentYear) {
    PeriodChoices choices;
    QList<int> years;
    const int yearField = periods.fieldIndex(field::Rok);
    const int monthField = periods.fieldIndex(field::Miesiac);
    for (int row = 0; row < periods.recordCount(); ++row) {
        const int rowYear = periods.rowValue(row, yearField).toInt();
        years << rowYear;
        const int month = periods.rowValue(row, monthField).toInt();
        if (rowYear == year && month >= 1 && month <= 12)
            choices.months << month;
    }
    choices.years = common::listedYears(years, currentYear);
    return choices;
}

// With the vehicle view closed or empty, the vehicle number becomes 0. The period keeps its year
// and month, and the signal goes out even when the same vehicle is chosen again.
void RegisterData::activateVehicle(int row, bool withWaitingNotice) {
    if (m_pojazdy->isOpen())
        m_pojazdy->moveTo(row);
    m_period.vehicle =
        !m_pojazdy->isOpen() || m_pojazdy->isEmpty() ? 0 : m_pojazdy->field(field::NrKol_Pojazdu).asInteger();
    emit vehicleActivated(withWaitingNotice);
}

void RegisterData::choosePeriod(const RegisterPeriod& period) {
    if (period == m_period)
        return;
    const RegisterPeriod before = m_period;
    // The new period must be in place before the re-reads, because the range functions work from
    // m_period. The signal comes last, so its receivers find the new period and the re-reads done.
    m_period = period;
    rereadIfChanged(*m_przejazdy, tripBounds(before, false), tripBounds(period, false));
    rereadIfChanged(*m_koszty, costBounds(before, false), costBounds(period, false));
    emit periodChanged(before);
}

bool RegisterData::periodViewsOpen() const {
    return m_przejazdy->isOpen() && m_koszty->isOpen() && m_okresy->isOpen() && m_pojazdy->isOpen();
}

std::optional<QDate> RegisterData::dateAfterPeriodChange(PeriodView page, const RegisterPeriod& before,
                                                         const QDate& today) {
    const RegisterPeriod& now = m_period;
    if (now.month < 1 || now.month > 12)
        return std::nullopt;
    if (now.view == page && before.view != page)
        return monthDate(*m_okresy, now, today);
    if (now.view == page && before.month != now.month) {
        db::Table& view = page == PeriodView::Trips ? *m_przejazdy : *m_koszty;
        const QDate own = view.isOpen() && !view.isEmpty() ? view.field(field::Data).asDate() : QDate();
        // The record can lie outside the month, since a view with a pending change is not re-read;
        // then the month's date is used.
        const bool inMonth = own.isValid() && own.year() == now.year && own.month() == now.month;
        return inMonth ? own : monthDate(*m_okresy, now, today);
    }
    // Reached with an unchanged month or for a page that is not shown: March 2005 to March 2006
    // gives 1 March 2006.
    if (before.year != now.year)
        return QDate(now.year, now.month, 1);
    return std::nullopt;
}

// Compares bounds, not periods, so another month chosen on the summary, which covers the whole
// year, causes no read. A closed view works out its bounds when it is opened.
void RegisterData::rereadIfChanged(db::Table& view, const PeriodBounds& before, const PeriodBounds& after) {
    // A pending change is never stored unchecked by a new period: its page's own save does that.
    if (before != after && view.isOpen() && !view.isEditing())
        view.refresh();
}

void RegisterData::handOverRoute(const QVariant& route, const QVariant& kilometres) {
    m_przejazdy->edit();
    m_przejazdy->setValue(field::Trasa, route);
    m_przejazdy->setValue(field::Kilometry, kilometres);
}

// An absent description leaves the field alone, while a present but null one is still written.
void RegisterData::handOverPurpose(const QVariant& purpose, const std::optional<QVariant>& description) {
    m_przejazdy->edit();
    m_przejazdy->setValue(field::Cel_Wyj, purpose);
    if (description)
        m_przejazdy->setValue(field::Pom1, *description);
}

void RegisterData::handOverExpenseKind(const ExpenseKindChoice& kind) {
    m_koszty->edit();
    m_koszty->setValue(field::Rodzaj_Wyd, kind.name);
    m_koszty->setValue(field::Pom3, kind.vatRate);
    if (kind.vatPercentToo)
        m_koszty->setValue(field::VatProcent, kind.vatRate);
    // An expense kind without the fuel flag makes the cost explicitly not fuel.
    m_koszty->setValue(field::CzyPaliwo, kind.fuel);
    // Sent after the fields are set, so receivers can read the new values from the cost record.
    emit expenseKindHandedOver(kind.fuel);
}

// Each name is handled on its own: a surname without a first name changes only the surname.
void RegisterData::handOverDriver(const QString& firstName, const QString& surname) {
    const std::pair<QString, QString> names[] = {{field::Imie, firstName}, {field::Nazwisko, surname}};
    for (const auto& [field, value] : names)
        if (!value.isEmpty())
            m_przejazdy->setValue(field, value);
}

} // namespace kilostan::doc
