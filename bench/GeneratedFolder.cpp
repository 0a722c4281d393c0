/*
 * Builds a data folder whose figures are computed from vehicle, year, month and index rather than
 * drawn at random. The constructor registers the alias, creates the tables and then fills them, in
 * that order, because RowWriter finds its files through the alias and its fields in the table
 * layouts. For each vehicle and year, fill makes the rows in memory, has the register rules sum
 * them and writes rows and sums together. Two results pass between steps: the odometers, which run
 * on from year to year into the vehicles table, and the month totals of the trips, which the costs
 * need.
 */
#include "GeneratedFolder.h"

#include "common/core/Routines.h"
#include "data/Catalogue.h"
#include "data/DataLocation.h"
#include "data/TParametry1.h"
#include "document/RegisterData.h"
#include "platform/db/AliasConfig.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Values.h"
#include "register/core/CostRules.h"
#include "register/core/TripRules.h"
#include "shell/Startup.h"

#include <QDialog>
#include <QDir>
#include <QTextStream>
#include <memory>
#include <vector>

namespace kilostan::bench {
namespace {

const QString kAlias = QStringLiteral("dane_kil");

// Appends rows to one table file in a single transaction, through the engine's connection and its
// conversions of values, so the rows are stored exactly as the program stores them. A writer that
// is not committed leaves the file as it was.
class RowWriter {
public:
    // The batch is opened last. An unknown field or a statement that cannot be prepared throws
    // before that, when the destructor would not run and could not roll back.
    RowWriter(db::Engine& engine, const QString& fileName, const QStringList& fields)
        : m_connection(engine.connection(engine.tableFile(kAlias, fileName))) {
        const db::TableLayout layout = m_connection->layout();
        QStringList names, marks;
        for (const QString& name : fields) {
            m_fields << fieldNamed(layout, name);
            names << db::quoteName(name);
            marks << QStringLiteral("?");
        }
        m_insert = std::make_unique<db::Statement>(m_connection->handle(),
                                                   QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                       .arg(db::quoteName(m_connection->tableName()),
                                                            names.join(QStringLiteral(", ")),
                                                            marks.join(QStringLiteral(", "))));
        m_connection->beginBatch();
    }
    // The statement is freed before the transaction ends, here as in commit, so that it is no
    // longer open on the connection at that point.
    ~RowWriter() {
        m_insert.reset();
        if (!m_committed)
            m_connection->rollbackBatch();
    }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // Values go by position, in the order of the constructor's field list. The loop runs over the
    // fields, so there must be a value for each; values beyond them are ignored.
    void add(const QVariantList& values) {
        for (int i = 0; i < m_fields.size(); ++i)
            m_insert->bind(i + 1, db::toStored(m_fields[i], db::toFieldValue(m_fields[i], values[i])));
        m_insert->step();
        m_insert->reset();
    }
    // m_committed is set only after commitBatch has returned, so if that throws, the destructor
    // still rolls back.
    void commit() {
        m_insert.reset();
        m_connection->commitBatch();
        m_committed = true;
    }

private:
    // The comparison is exact, case included, so a name such as StanPoczLIcznika has to be spelled
    // as in the table's layout.
    static db::FieldDef fieldNamed(const db::TableLayout& layout, const QString& name) {
        for (const db::FieldDef& field : layout.fields)
            if (field.name == name)
                return field;
        throw db::DbError(QStringLiteral("Brak pola %1").arg(name));
    }

    std::shared_ptr<db::Connection> m_connection;
    QList<db::FieldDef> m_fields;
    std::unique_ptr<db::Statement> m_insert;
    bool m_committed = false;
};

// Spreads n records over the days of a month, the first on the 1st.
QDate dayOf(int year, int month, int record, int records) {
    // Multiplies before dividing, as record / records alone would be 0. record must be below
    // records, which keeps the day inside the month: of 42 records in January, number 1 gives 31 /
    // 42 = 0 and stays on the 1st, while number 41 gives 1271 / 42 = 30 and falls on the 31st. The
    // days never go back as record grows, so the rows come out in date order.
    return QDate(year, month, 1 + record * common::DniWMiesiacu(year, month) / records);
}

// How many of a year's records fall in a month: the remainder goes to the first months.
int recordsInMonth(int perYear, int month) {
    // 500 a year make 41 a month with 8 left over, so January to August get 42 and the other
    // months 41. With fewer than 12 a year, the last months get none.
    return perYear / 12 + (month <= perYear % 12 ? 1 : 0);
}

// Odd and even vehicles have different rates. writeRates stores the same two through this function
// and writeVehicles gives even vehicles the larger Pojemnosc, so the three have to change
// together.
double rateOf(int vehicle) {
    return vehicle % 2 == 0 ? 0.8358 : 0.5214;
}

// start is the odometer before the trip; the reading after it is start + row.km.
struct Trip {
    reg::TripRow row;
    int start = 0;
};

// One vehicle's trips of one year, in date order, continuing its odometer.
std::vector<Trip> yearOfTrips(int vehicle, int year, int perYear, int& odometer) {
    std::vector<Trip> trips;
    for (int month = 1; month <= 12; ++month) {
        const int count = recordsInMonth(perYear, month);
        for (int i = 0; i < count; ++i) {
            // From 15 to 134 km. Vehicle 1 in January 2006 begins with 7 + 6018 + 11 + 0 = 6036,
            // which leaves 36 and gives 51 km; its next trip gets 64.
            const int km = 15 + (vehicle * 7 + year * 3 + month * 11 + i * 13) % 120;
            trips.push_back(
                {{dayOf(year, month, i, count), km, reg::tripValue(rateOf(vehicle), km)}, odometer});
            // Added after the trip is stored, so that start holds the reading before it: from
            // 10000, the first two trips of that example start at 10000 and 10051. The variable is
            // the caller's, so the next year goes on from here.
            odometer += km;
        }
    }
    return trips;
}

// Writes the trips and gives the month totals they store, January first.
std::array<double, 12> writeTrips(RowWriter& writer, int vehicle, const std::vector<Trip>& trips) {
    std::vector<reg::TripRow> rows;
    for (const Trip& trip : trips)
        rows.push_back(trip.row);
    // Both results are read by the index of the trip, so they must hold one entry per row in the
    // same order.
    const std::vector<reg::TripMonthSums> month = reg::tripMonthSums(rows);
    const std::vector<reg::TripTotals> year = reg::tripYearSums(rows);
    for (std::size_t i = 0; i < trips.size(); ++i) {
        const reg::TripRow& r = rows[i];
        // The size is tested first, so rows[i + 1] is not read past the end. Comparing months
        // alone is enough because the rows are of one year. With 42 trips in January, only the one
        // at index 41 carries the month's kilometres in the last field; the others leave it null.
        const bool lastOfMonth = i + 1 == rows.size() || rows[i + 1].date.month() != r.date.month();
        writer.add({vehicle,
                    r.date.year(),
                    r.date.month(),
                    r.date,
                    QStringLiteral("Auto %1").arg(vehicle),
                    QStringLiteral("Kraków - Tarnów"),
                    QStringLiteral("Spotkanie z klientem"),
                    r.km,
                    month[i].running.km,
                    year[i].km,
                    month[i].month.km,
                    rateOf(vehicle),
                    r.value,
                    month[i].running.value,
                    year[i].value,
                    month[i].month.value,
                    QStringLiteral("Jan"),
                    QStringLiteral("Kowalski"),
                    trips[i].start,
                    trips[i].start + r.km,
                    lastOfMonth ? QVariant(month[i].month.km) : QVariant()});
    }
    // A month without trips keeps 0. Each row overwrites the entry of its month, so the last one
    // decides.
    std::array<double, 12> totals{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        totals[rows[i].date.month() - 1] = month[i].month.value;
    return totals;
}

// Pairs by position with the values writeTrips passes to add. A name moved here without its value
// would put figures under the wrong field.
const QStringList kTripFields = {"NrKol_Pojazdu",
                                 "Rok",
                                 "Miesiac",
                                 "Data",
                                 "Pojazd",
                                 "Trasa",
                                 "Cel_Wyj",
                                 "Kilometry",
                                 "Kilometry_Narastajaca",
                                 "Kilometry_NarastajacaRok",
                                 "KilometrySuma",
                                 "Stawka",
                                 "Wartosc",
                                 "Wartosc_Narastajaco",
                                 "Wartosc_NarastajacoRok",
                                 "WartoscSuma",
                                 "Imie",
                                 "Nazwisko",
                                 "StanLicznikaPrzed",
                                 "StanLicznikaPo",
                                 "IloscPrzejKilometrow"};

// Keeps the full VAT result beside the row, which takes only the booked value and the counted VAT
// from it, because writeCosts stores the other parts as well.
struct Cost {
    reg::CostRow row;
    reg::CostVat vat;
};

// One vehicle's costs of one year, in date order: every other one a refuelling.
std::vector<Cost> yearOfCosts(int vehicle, int year, int perYear) {
    std::vector<Cost> costs;
    for (int month = 1; month <= 12; ++month) {
        const int count = recordsInMonth(perYear, month);
        for (int i = 0; i < count; ++i) {
            // The index starts again each month. With 21 costs in a month, the last, at index 20,
            // and the first of the next month are both refuellings.
            const bool fuel = i % 2 == 0;
            const int litres = 30 + (vehicle + i * 7) % 20;
            // Vehicle 1 begins a month with 31 litres, 127.1 net before the rounding call. Its
            // next cost in January is no fuel and comes to 20 + 18 = 38.
            const double net = fuel ? common::ZaokraglijDoGroszy(litres * 4.1) : 20 + (i * 17 + month) % 200;
            // writeCosts stores 22 and 50 again as literals, so a change here has to be made there
            // too.
            const reg::CostVat vat = reg::costVat(net, 22, 50);
            reg::CostRow row{
                dayOf(year, month, i, count), vat.booked, vat.countedVat, fuel, std::nullopt, {}};
            if (fuel) {
                row.litres = litres;
                row.kmText = QString::number(400 + (vehicle * 13 + i) % 200);
            }
            costs.push_back({row, vat});
        }
    }
    return costs;
}

// tripTotals must come from the same vehicle and year as the costs, January first, as writeTrips
// returns it.
void writeCosts(RowWriter& writer, int vehicle, const std::vector<Cost>& costs,
                const std::array<double, 12>& tripTotals) {
    std::vector<reg::CostRow> rows;
    for (const Cost& cost : costs)
        rows.push_back(cost.row);
    const std::vector<reg::CostMonthSums> month = reg::costMonthSums(rows);
    const std::vector<double> year = reg::costYearSums(rows);
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const reg::CostRow& r = rows[i];
        const reg::CostVat& vat = costs[i].vat;
        // Sets the cost total of the month beside the trip total of the same month, which is 0
        // when there were no trips.
        const double deductible = reg::deductibleValue(month[i].month.value, tripTotals[r.date.month() - 1]);
        // The number in Nr_Rachunku counts on through the year instead of restarting each month.
        // The counted VAT goes in twice, from the row into Pom2 and from vat into VatZaliczony;
        // yearOfCosts made the two equal.
        writer.add({vehicle,
                    r.date.year(),
                    r.date.month(),
                    r.date,
                    QStringLiteral("Auto %1").arg(vehicle),
                    QStringLiteral("FV %1/%2").arg(i + 1).arg(r.date.year()),
                    r.fuel ? QStringLiteral("Paliwo") : QStringLiteral("Myjnia"),
                    r.value,
                    month[i].running,
                    year[i],
                    month[i].month.value,
                    month[i].month.fuelValue,
                    month[i].month.fuelLitres,
                    r.litres ? QVariant(*r.litres) : QVariant(),
                    deductible,
                    r.fuel,
                    r.kmText,
                    r.countedVat,
                    22,
                    22,
                    50,
                    vat.notCountedVat,
                    vat.fullVat,
                    vat.countedVat,
                    vat.gross});
    }
}

// Has to keep the order of the values in writeCosts, where several neighbours are plain numbers
// that would change places without being noticed.
const QStringList kCostFields = {"NrKol_Pojazdu",
                                 "Rok",
                                 "Miesiac",
                                 "Data",
                                 "Pojazd",
                                 "Nr_Rachunku",
                                 "Rodzaj_Wyd",
                                 "Wartosc",
                                 "Wartosc_Narastajaca",
                                 "Wartosc_NarastajacaRok",
                                 "WartoscSuma",
                                 "SumaWartPaliwo",
                                 "SumaIloscPaliwo",
                                 "IloscPaliwa",
                                 "Wartosc_Zaliczona",
                                 "CzyPaliwo",
                                 "Pom1",
                                 "Pom2",
                                 "Pom3",
                                 "VatProcent",
                                 "VatZaliczonyProcent",
                                 "VatNieZaliczony",
                                 "VatWartosc",
                                 "VatZaliczony",
                                 "WartBrutto"};

// Adds all twelve months of each year in the shape, even those that get no trips or costs because
// the yearly count is below 12.
void writePeriods(db::Engine& engine, const FolderShape& shape) {
    RowWriter periods(engine, QStringLiteral("Okresy.db"), {"Rok", "Miesiac", "Data"});
    for (int year = shape.firstYear; year <= shape.lastYear; ++year)
        for (int month = 1; month <= 12; ++month)
            periods.add({year, month, QDate(year, month, 15)});
    periods.commit();
}

void writeRates(db::Engine& engine) {
    RowWriter rates(engine, QStringLiteral("Stawki.db"), {"Data", "Stawka_do_900", "Stawka_po_900"});
    rates.add({QDate(2006, 1, 1), rateOf(1), rateOf(2)});
    rates.commit();
}

// Needs the odometers as the last trips left them, hence its place at the end of fill. The opening
// reading of 10000 is also where fill starts the odometers; if the two differed, the first trip
// would not continue from it.
void writeVehicles(db::Engine& engine, const std::vector<int>& odometers) {
    RowWriter vehicles(engine, QStringLiteral("Pojazdy.db"),
                       {"NrKol_Pojazdu", "Nazwa_Poj", "Marka_Poj", "Nr_rej", "Dane_Poj_Wszystko",
                        "Wlasciciel", "Pojemnosc", "Pojazd_Wlasc", "Uzywany", "StanPoczLIcznika",
                        "StanAktLicznika"});
    for (int vehicle = 1; vehicle <= static_cast<int>(odometers.size()); ++vehicle)
        vehicles.add({vehicle, QStringLiteral("Auto %1").arg(vehicle), QStringLiteral("Skoda"),
                      QStringLiteral("KR %1").arg(10000 + vehicle),
                      QStringLiteral("Skoda Octavia, auto %1").arg(vehicle), QStringLiteral("Jan Kowalski"),
                      vehicle % 2 == 0 ? 1600 : 900, true, true, 10000, odometers[vehicle - 1]});
    vehicles.commit();
}

} // namespace

// Members are built in the order the class declares them, so m_engine receives a finished
// m_aliasFile and m_context finished members. drivePrefix is put before config without a
// separator, so it has to bring its own. The context gets a date function that returns one fixed
// day whatever the real date, and a dialog function that does nothing.
GeneratedFolder::GeneratedFolder(const QString& drivePrefix, const FolderShape& shape)
    : m_shape(shape), m_folder(data::dataFolder(drivePrefix)),
      m_aliasFile(drivePrefix + QStringLiteral("config/kilostan/aliases.cfg")),
      m_engine(m_aliasFile, drivePrefix), m_context{m_engine,       m_prompter,
                                                    m_help,         drivePrefix,
                                                    m_folder,       [] { return QDate(2006, 12, 31); },
                                                    [](QDialog&) {}} {
    QDir().mkpath(m_folder);
    registerAlias();
    createTables();
    fill();
}

// The engine object exists already, but the constructor first works with it in createTables, after
// the alias has been saved.
void GeneratedFolder::registerAlias() const {
    db::AliasConfig aliases(m_aliasFile);
    aliases.add(kAlias, QStringLiteral("PARADOX"), QStringLiteral("PATH:\"%1\"").arg(m_folder));
    aliases.save();
}

// The core tables as a new installation has them, then the start-up steps that extend them and
// create the program's other tables, as on the program's first start.
void GeneratedFolder::createTables() {
    // Takes up the report of the table creation, which is then dropped instead of mixing with the
    // benchmark output.
    QString report;
    QTextStream out(&report);
    data::createMissingCoreTables(m_engine, m_folder, out);
    // Declared before parametry, which is built on its tables, so that it is destroyed after it.
    doc::RegisterData tables(m_engine);
    data::TParametry1 parametry(m_context,
                                {tables.TableParametry(), tables.TableKierowcy(), tables.TableWlasciciel()},
                                [](const QString&) {});
    shell::runStartupTableSteps(parametry, m_context);
}

void GeneratedFolder::fill() {
    writePeriods(m_engine, m_shape);
    writeRates(m_engine);
    // Both writers stay open over the whole loop, each with one transaction on its own file, so an
    // exception on the way rolls back all trips and costs. Periods and rates are committed by then
    // and stay.
    RowWriter trips(m_engine, QStringLiteral("Przejazdy.db"), kTripFields);
    RowWriter costs(m_engine, QStringLiteral("Koszty.db"), kCostFields);
    // Year after year for the whole fleet, as the records come in over time, so that a vehicle's
    // records lie spread over the files rather than side by side.
    std::vector<int> odometers(m_shape.vehicles, 10000);
    for (int year = m_shape.firstYear; year <= m_shape.lastYear; ++year)
        for (int vehicle = 1; vehicle <= m_shape.vehicles; ++vehicle) {
            // Comes before the costs because it yields the month totals they need. Making the
            // trips also moves this vehicle's odometer on.
            const std::array<double, 12> tripTotals = writeTrips(
                trips, vehicle, yearOfTrips(vehicle, year, m_shape.tripsPerYear, odometers[vehicle - 1]));
            writeCosts(costs, vehicle, yearOfCosts(vehicle, year, m_shape.costsPerYear), tripTotals);
        }
    // Two separate commits: if the second fails, the trips remain without their costs.
    trips.commit();
    costs.commit();
    writeVehicles(m_engine, odometers);
}

} // namespace kilostan::bench
