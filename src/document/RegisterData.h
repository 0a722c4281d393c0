#pragma once

#include "platform/db/Table.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>

namespace kilostan::db {
class Engine;
}

namespace kilostan::doc {

// Which view shows the chosen period: the trip and cost filters follow it.
enum class PeriodView {
    None,    // nothing shows a period: trips and costs unfiltered
    Trips,   // the trips of the chosen months (the PRZEJAZDY page, a mileage printout)
    Costs,   // the costs of the chosen months (the KOSZTY page, a statement of expenses)
    Summary, // the trips and costs of the whole year (the ZESTAWIENIA page)
};

// The period the register works on.
struct RegisterPeriod {
    int vehicle = 0; // NrKol_Pojazdu of the active vehicle, 0 while none is active
    int year = 0;
    int month = 0; // 1..12; 0 the whole year ("Wszystko")
    PeriodView view = PeriodView::None;
    bool operator==(const RegisterPeriod&) const = default;
};

// The records a trip or cost view holds: everything, or months of one year.
struct PeriodBounds {
    bool all = true;
    int year = 0;
    int firstMonth = 1, lastMonth = 12;
    bool operator==(const PeriodBounds&) const = default;
};

// The bounds of the trip and cost views for a period; fromJanuary widens a month to January..month
// (the bounds of the year's running sums).
PeriodBounds tripBounds(const RegisterPeriod& period, bool fromJanuary);
PeriodBounds costBounds(const RegisterPeriod& period, bool fromJanuary);

// Whether a trip or cost record lies within the bounds.
bool withinBounds(db::Table& record, const PeriodBounds& bounds);
// The key ranges that hold the records within the bounds, so that a view reads only those.
QList<db::Table::KeyRange> boundsRanges(const PeriodBounds& bounds);
// Opens a view of the same table file as the page's view, linked to the same vehicle, on the
// records within the bounds and with the given fields only; the page's view is not touched.
void openWithin(db::Table& view, const db::Table& page, const PeriodBounds& bounds,
                const QStringList& fields);

// The date a new trip or cost proposes: today's day in the chosen month and year, the month's last
// day when the month is shorter (the 31st in a month of 30 days); none for the whole year.
std::optional<QDate> proposedEntryDate(const RegisterPeriod& period, const QDate& today);
// The date that stands for the chosen month: its period's date in the periods table when that lies
// in the month (the 15th of a month opened after another, the first period's own day), otherwise
// the proposed entry date; none for the whole year. The periods view's current record stays.
std::optional<QDate> monthDate(const db::Table& periods, const RegisterPeriod& period, const QDate& today);

// What the register offers to choose from: the years around the current year that have a period
// (as common::listedYears), and the months of the chosen year's periods in the periods table's
// order. The periods view's current record stays.
struct PeriodChoices {
    QList<int> years;
    QList<int> months;
};
PeriodChoices periodChoices(const db::Table& periods, int year, int currentYear);

// An expense kind handed over to the cost being entered.
struct ExpenseKindChoice {
    QVariant name;
    QVariant vatRate;
    bool vatPercentToo = false; // Koszty.db has its added VatProcent column
    bool fuel = false;
};

// The register's data: the views of the eight core tables, the drivers, owner and parameters
// tables, and the chosen period, which every window works on. The trip and cost views are details
// of the vehicle view, filtered to the period; a new period re-reads every view that depends on it.
class RegisterData : public QObject {
    Q_OBJECT
public:
    explicit RegisterData(db::Engine& engine, QObject* parent = nullptr);
    ~RegisterData() override;

    db::Table& TablePojazdy() { return *m_pojazdy; }
    db::Table& TablePrzejazdy() { return *m_przejazdy; }
    db::Table& TableKoszty() { return *m_koszty; }
    db::Table& TableOkresy() { return *m_okresy; }
    db::Table& TableStawki() { return *m_stawki; }
    db::Table& TableTrasy() { return *m_trasy; }
    db::Table& TableCelWyjazdu() { return *m_celWyjazdu; }
    db::Table& TableWydatki() { return *m_wydatki; }
    db::Table& TableKierowcy() { return *m_kierowcy; }
    db::Table& TableWlasciciel() { return *m_wlasciciel; }
    db::Table& TableParametry() { return *m_parametry; }
    // The view of a core table by its file name, or none.
    db::Table* coreTable(const QString& fileName);

    // Opens the eight core tables in their fixed order.
    void openTables();
    // Closes the eight core tables.
    void closeTables();
    // Closes every open view, for a backup or a restore to work on the files; reopenAllTables
    // opens again exactly those that were open.
    void closeAllTables();
    void reopenAllTables();

    // Makes the vehicle at a row of the vehicle view the active one; withWaitingNotice: whoever
    // works long on it may show a waiting notice (not when the vehicle grid merely loses focus).
    void activateVehicle(int row, bool withWaitingNotice = true);
    const RegisterPeriod& period() const { return m_period; }
    // Takes a new period; the trip and cost views whose records it changes are read again
    // (a view with a pending change keeps it). Whoever chooses it settles a pending entry first.
    void choosePeriod(const RegisterPeriod& period);
    // The trip, cost, periods and vehicle views that the pages show the period from are open.
    bool periodViewsOpen() const;
    // The date a trip or cost page shows once the period has changed from before, none to keep
    // its own: a page shown anew takes the month's date (monthDate); a shown page whose month
    // changed, the date of the record its view stands on, or the month's date when it stands on
    // none; a new year alone sets the month's first day. Nothing for the whole year.
    std::optional<QDate> dateAfterPeriodChange(PeriodView page, const RegisterPeriod& before,
                                               const QDate& today);
    // The dictionaries hand their chosen entry to the trip or cost being entered, which goes into
    // edit state unless it is already; the register's own save stores it.
    void handOverRoute(const QVariant& route, const QVariant& kilometres);
    // Without a description the trip's own stays.
    void handOverPurpose(const QVariant& purpose, const std::optional<QVariant>& description);
    void handOverExpenseKind(const ExpenseKindChoice& kind);
    // The names go into the trip as it stands: without a started entry the engine refuses them.
    // Empty names leave the trip's own.
    void handOverDriver(const QString& firstName, const QString& surname);
    // An expense kind looked at in its dictionary: the cost page shows its fuel controls or not.
    void showExpenseKind(bool fuel) { emit expenseKindShown(fuel); }
    // The purposes dictionary closes on the KOSZTY page.
    void askForCostsPage() { emit costsPageAsked(); }
    // A trip or cost page has stored its entry with every recomputation: whoever shows figures of
    // the period updates them.
    void announceTripSaved() { emit tripSaved(); }
    void announceCostSaved() { emit costSaved(); }
    // The counted VAT of the months (index 1..12) from January through the month the cost totals
    // were last worked out for; later months hold 0. The summary shows them.
    const std::array<double, 13>& countedVatOfMonths() const { return m_countedVatOfMonths; }
    void keepCountedVatOfMonths(const std::array<double, 13>& vat) { m_countedVatOfMonths = vat; }

signals:
    // The period is another one than before (the vehicle aside, which vehicleActivated announces).
    void periodChanged(const kilostan::doc::RegisterPeriod& before);
    void tripSaved();
    void costSaved();
    void vehicleActivated(bool withWaitingNotice);
    // A vehicle record was stored through the vehicle view.
    void vehiclePosted();
    void expenseKindShown(bool fuel);
    // An expense kind was handed over to the cost being entered.
    void expenseKindHandedOver(bool fuel);
    void costsPageAsked();

private:
    std::array<db::Table*, 8> coreViews();
    std::array<db::Table*, 11> allViews();
    void rereadIfChanged(db::Table& view, const PeriodBounds& before, const PeriodBounds& after);

    std::unique_ptr<db::Table> m_koszty, m_okresy, m_przejazdy, m_stawki, m_wydatki, m_trasy, m_pojazdy,
        m_celWyjazdu, m_kierowcy, m_wlasciciel, m_parametry;
    RegisterPeriod m_period;
    // The period of the read under way, worked out once as it starts (the views' range functions)
    // rather than for every record the filters see.
    PeriodBounds m_tripsRead, m_costsRead;
    QList<db::Table*> m_closedForBackup;
    std::array<double, 13> m_countedVatOfMonths{};
};

} // namespace kilostan::doc
