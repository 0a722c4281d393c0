/*
 * Turns the lines of a CSV file into trips or bills of one vehicle and hands back a preview of
 * what was stored. importCsv sorts the lines by date and passes them to an Importer, which opens
 * the tables, selects the vehicle and then works through the lines inside one batch. For a line,
 * storeTrip or storeBill first moves the chosen period to the line's month, then fills a new
 * record and lets TripStore or CostStore save it. A problem travels as a thrown LineRefused up to
 * run, which cancels the pending record and goes on. Text cuts signalled by the tables during a
 * save gather in m_cut, which belongs to the current line.
 */
#include "register/core/CsvImport.h"

#include "common/core/Routines.h"
#include "data/Fields.h"
#include "data/ParametryFlags.h"
#include "document/RegisterData.h"
#include "document/TableSheets.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/NumberText.h"
#include "register/core/CostStore.h"
#include "register/core/TripStore.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

using text::NumberKind;

// A refusal of a line, its reason for the list the user corrects the file by.
struct LineRefused {
    QString reason;
};

// Unpacks a checked cell and turns its refusal into an exception, so the callers can read cells
// inside larger expressions. An empty optional is a value here, not a refusal, and passes through.
// Value must not be QString, as the two alternatives could then not be told apart by type.
template <class Value> Value taken(const std::variant<Value, QString>& cell) {
    if (const auto* refusal = std::get_if<QString>(&cell))
        throw LineRefused{*refusal};
    return std::get<Value>(cell);
}

// The caption names the column for the refusal, unlike whole, whose last argument is the complete
// message.
std::optional<double> number(const ImportLine& line, ImportField field, const QString& caption) {
    return taken(cellNumber(line.text(field), caption));
}

std::optional<int> whole(const ImportLine& line, ImportField field, const QString& notWhole) {
    return taken(cellInteger(line.text(field), notWhole));
}

// A missing number becomes a null QVariant instead of 0, so the saves can still tell "not given"
// from a typed zero.
QVariant variantOf(const std::optional<int>& value) {
    return value ? QVariant(*value) : QVariant();
}

QVariant variantOf(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}

QString shown(const QVariant& value, NumberKind kind) {
    return text::numberText(value, kind);
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// "Jan Kowalski": the first word is the first name, the rest the surname.
std::pair<QString, QString> splitName(const QString& name) {
    // Outer blanks go and inner runs shrink to one, so the first blank found really separates two
    // words.
    const QString simple = name.simplified();
    const qsizetype blank = simple.indexOf(QLatin1Char(' '));
    // A single word counts as the surname; an empty text gives two empty names.
    if (blank < 0)
        return {QString(), simple};
    return {simple.left(blank), simple.mid(blank + 1)};
}

// The defaults, a null rate and no fuel, also stand for a name that the expense dictionary does
// not hold.
struct ExpenseKind {
    QVariant vatRate;
    bool fuel = false;
};

// Serves a single run: m_outcome grows over the lines and is not reset between runs.
class Importer {
public:
    // The order matters: the tables must be open before the vehicle is looked up, and the lookup
    // leaves the vehicle's row current for activateVehicle. An unknown vehicle number throws here,
    // before any batch exists, so the caller gets an exception and no outcome.
    Importer(db::Engine& engine, const QString& dataFolder, const ImportChoices& choices)
        : m_data(engine), m_choices(choices), m_flags(data::readTableFlags(engine, dataFolder)) {
        m_data.openTables();
        db::Table& vehicles = m_data.TablePojazdy();
        if (!vehicles.locate(field::NrKol_Pojazdu, {choices.vehicle}))
            throw db::DbError(QStringLiteral("Nie ma pojazdu numer %1").arg(choices.vehicle));
        m_data.activateVehicle(vehicles.currentRow(), false);
        // The open months are gathered once, before the first line, so enterMonth can check a date
        // with a set lookup.
        db::Table& periods = m_data.TableOkresy();
        for (int row = 0; row < periods.recordCount(); ++row)
            m_periods.insert(monthKey(periods.rowValue(row, periods.fieldIndex(field::Rok)).toInt(),
                                      periods.rowValue(row, periods.fieldIndex(field::Miesiac)).toInt()));
    }

    // A refused line does not stop the loop, so the user gets the reasons of the later lines as
    // well, although nothing can be committed any more. Exceptions other than the two caught below
    // leave before the commit.
    ImportOutcome run(const QList<ImportLine>& lines, bool commit) {
        db::Table::Batch batch({&m_data.TablePrzejazdy(), &m_data.TableKoszty(), &m_data.TablePojazdy()});
        for (db::Table* view : {&m_data.TablePrzejazdy(), &m_data.TableKoszty()})
            QObject::connect(view, &db::Table::textCut, view,
                             [this](const QString& fieldName, int size) { m_cut[fieldName] = size; });
        for (const ImportLine& line : lines) {
            // Cuts left by the previous line, stored or refused, must not be reported for this one
            // or shorten its preview texts.
            m_cut.clear();
            try {
                // If the save throws, nothing is appended to stored and the loop over the cuts is
                // skipped, so a refused line appears in refused alone. A field cut more than once
                // in a line is reported once, with the last size.
                m_outcome.stored << (m_choices.kind == ImportKind::Trips ? storeTrip(line) : storeBill(line));
                for (auto each = m_cut.cbegin(); each != m_cut.cend(); ++each)
                    m_outcome.cut << RefusedLine{line.number(),
                                                 QStringLiteral("Tekst w polu „%1” skrócono do %2 znaków")
                                                     .arg(fieldCaption(each.key()))
                                                     .arg(each.value())};
            } catch (const LineRefused& refused) {
                // The half-filled record has to go before the next line changes the period and
                // starts its own record.
                dropPending();
                m_outcome.refused << RefusedLine{line.number(), refused.reason};
            } catch (const db::ConversionError& error) {
                dropPending();
                m_outcome.refused << RefusedLine{line.number(), error.message()};
            }
        }
        // Without commit the outcome still carries the full stored list, which serves as the
        // preview; committed tells the caller which of the two happened.
        if (commit && m_outcome.refused.isEmpty()) {
            batch.commit();
            m_outcome.committed = true;
        }
        return m_outcome;
    }

private:
    // Year and month in one sortable number: March 2024 gives 2024 * 100 + 3 = 202403. Months stay
    // below 100, so two different months cannot share a key.
    static int monthKey(int year, int month) { return year * 100 + month; }

    static QString fieldCaption(const QString& fieldName) {
        using namespace doc::title;
        static const QMap<QString, QString> captions{{field::Trasa, kRoute},
                                                     {field::Cel_Wyj, kPurpose},
                                                     {field::Imie, kFirstName},
                                                     {field::Nazwisko, kSurname},
                                                     {field::Uwagi, kRemarks},
                                                     {field::Nr_Rachunku, kDocumentNumber},
                                                     {field::Rodzaj_Wyd, doc::kCostKindTitle}};
        // A field without an entry in the map is shown under its own database name.
        return captions.value(fieldName, fieldName);
    }

    // A text as its field keeps it: cut to the field's size where the save cut it.
    QString kept(const QString& text, const QString& fieldName) const {
        // Gives the right text only after the line's save, since that is when m_cut is filled.
        return m_cut.contains(fieldName) ? text.left(m_cut.value(fieldName)) : text;
    }

    // Either table may hold the pending record, depending on the kind of import, and neither may
    // if the line failed before its insert, hence the test before cancelling.
    void dropPending() {
        for (db::Table* view : {&m_data.TablePrzejazdy(), &m_data.TableKoszty()})
            if (view->isEditing())
                view->cancel();
    }

    // The line's date, in a month the register offers; the register's chosen period moves to it.
    std::optional<QDate> enterMonth(const ImportLine& line, doc::PeriodView view) {
        // An empty date cell changes no period and returns nothing; the callers then pass an
        // invalid QDate to the save, while an unreadable date is refused at once.
        const std::optional<QDate> date = taken(cellDate(line.text(ImportField::Date)));
        if (!date)
            return std::nullopt;
        // Tested before choosePeriod, so the register is never moved to a month it does not have.
        if (!m_periods.contains(monthKey(date->year(), date->month())))
            throw LineRefused{QStringLiteral("Okres %1 %2 nie został otwarty w ewidencji - użyj przycisku "
                                             "\"Dodaj nowy okres\"")
                                  .arg(common::NazwaMiesiaca(date->month()).value_or(QString()))
                                  .arg(date->year())};
        m_data.choosePeriod({m_choices.vehicle, date->year(), date->month(), view});
        return date;
    }

    QString route(const ImportLine& line) const {
        // A route column wins over the two places. Without it, "Kraków" and "Tarnów" give "Kraków
        // - Tarnów", and one place alone stands without the dash.
        if (line.has(ImportField::Route) || !(line.has(ImportField::From) || line.has(ImportField::To)))
            return line.text(ImportField::Route);
        QStringList places;
        for (ImportField place : {ImportField::From, ImportField::To})
            if (line.has(place))
                places << line.text(place);
        return places.join(QStringLiteral(" - "));
    }

    // A rate from the file is parsed and written out again in the register's form; the chosen rate
    // is passed on as it was entered.
    QString rateText(const ImportLine& line) const {
        const std::optional<double> rate = number(line, ImportField::Rate, doc::title::kRate);
        return rate ? text::rateText(*rate) : m_choices.rateText;
    }

    QStringList storeTrip(const ImportLine& line) {
        // Has to come first: the period and the bounds given to TripStore below are read from
        // m_data after this call has moved it.
        const std::optional<QDate> date = enterMonth(line, doc::PeriodView::Trips);
        const TripPeriod period{m_data.period().year, m_data.period().month};
        TripStore store(m_data.TablePrzejazdy(), m_data.TableKoszty(), m_data.TablePojazdy(),
                        doc::tripBounds(m_data.period(), true));
        const std::optional<int> start = whole(line, ImportField::StartReading, kEndReadingNotInteger);
        const std::optional<int> end = whole(line, ImportField::EndReading, kEndReadingNotInteger);
        const std::optional<int> km = whole(line, ImportField::Kilometres, kKilometresNotInteger);
        TripValues trip;
        trip.date = date.value_or(QDate());
        trip.route = route(line);
        trip.purpose = line.text(ImportField::Purpose);
        std::tie(trip.firstName, trip.surname) = splitName(line.text(ImportField::Driver));
        // One of the two separate name columns is enough to replace both halves of the split
        // driver name, so names from different columns are not mixed.
        if (line.has(ImportField::FirstName) || line.has(ImportField::Surname)) {
            trip.firstName = line.text(ImportField::FirstName);
            trip.surname = line.text(ImportField::Surname);
        }
        trip.remarks = line.text(ImportField::Remarks);
        // As "Nowy przejazd" proposes it: where the last trip ended.
        trip.startReading = start  ? QVariant(*start)
                            : date ? QVariant(store.proposedStartReading(period))
                                   : QVariant();
        // A given end reading decides the way of entry, even if the kilometres are given too;
        // without it the trip rests on its kilometres.
        trip.entry = end ? TripEntry::Odometer : TripEntry::Kilometres;
        trip.endReading = variantOf(end);
        // When the file gives all three figures, they must agree: 1000 to 1250 with 240 km is
        // refused, because the readings make 250.
        trip.kilometres = variantOf(km);
        // The register's own check of the readings speaks first.
        if (start && end && km && !readingsRefusal(TripEntry::Odometer, {*start, *end, *km}) &&
            *end - *start != *km)
            throw LineRefused{QStringLiteral("Ilość km (%1) nie zgadza się ze stanami licznika (%2 - %3)")
                                  .arg(*km)
                                  .arg(*start)
                                  .arg(*end)};
        trip.rateText = rateText(line);
        trip.newTripStarted = true;
        trip.period = period;
        trip.extended = m_flags.tripsExtended;

        db::Table& trips = m_data.TablePrzejazdy();
        // The new record must be pending when save is called, as after the button on the page. A
        // refusal leaves it pending, and run cancels it.
        trips.last();
        trips.insert();
        const auto outcome = store.save(trip);
        if (const auto* refusal = std::get_if<TripRefusal>(&outcome))
            throw LineRefused{refusal->text};
        // Works out the readings for the preview from the same values the save was given; a
        // missing reading enters as 0, and trip.entry tells which ones count.
        const TripReadings readings = completedReadings(
            trip.entry, {trip.startReading.toInt(), trip.endReading.toInt(), trip.kilometres.toInt()});
        bool isRate = false;
        const double rate = text::textToFloat(trip.rateText, &isRate);
        const QString driver =
            QStringList{kept(trip.firstName, field::Imie), kept(trip.surname, field::Nazwisko)}
                .join(QLatin1Char(' '))
                .trimmed();
        // The order and number of these ten texts must match the trip captions in previewCaptions.
        return {QString::number(line.number()),
                dateText(trip.date),
                kept(trip.route, field::Trasa),
                kept(trip.purpose, field::Cel_Wyj),
                driver,
                shown(readings.start, NumberKind::Kilometres),
                shown(readings.end, NumberKind::Kilometres),
                shown(readings.km, NumberKind::Kilometres),
                shown(rate, NumberKind::Rate),
                shown(tripValue(rate, readings.km), NumberKind::Money)};
    }

    ExpenseKind expenseKind(const QString& name) {
        db::Table& kinds = m_data.TableWydatki();
        const int nameField = kinds.fieldIndex(field::Wydatek);
        // The first match wins, ignoring case. Rows are read by index, so the dictionary's current
        // row is not needed.
        for (int row = 0; row < kinds.recordCount(); ++row)
            if (kinds.rowValue(row, nameField).toString().compare(name, Qt::CaseInsensitive) == 0)
                return {kinds.rowValue(row, kinds.fieldIndex(field::Pom3)),
                        kinds.rowValue(row, kinds.fieldIndex(field::CzyPaliwo)).toBool()};
        return {};
    }

    // The net value the register is typed: given, or worked back from the gross value.
    static std::optional<double> netValue(std::optional<double> net, std::optional<double> gross,
                                          std::optional<double> vat, const QVariant& rate) {
        // Half a grosz of tolerance lets the noise of binary fractions pass, while a difference of
        // a whole grosz is refused. Without a known rate the two values cannot be compared.
        if (net && gross && !rate.isNull() &&
            std::abs(common::grossValue(*net, rate.toInt()) - *gross) >= 0.005)
            throw LineRefused{QStringLiteral("Wartość brutto %1 nie zgadza się z wartością netto %2 i stawką "
                                             "VAT %3%")
                                  .arg(text::moneyText(*gross), text::moneyText(*net))
                                  .arg(rate.toInt())};
        // Covers two cases: a given net value is used as it stands, and with neither value the
        // result is empty, which leaves the judgement to the save.
        if (net || !gross)
            return net;
        // The file's own VAT amount goes before the rate, since subtracting it needs no
        // percentage: 123.00 - 23.00 gives 100.00.
        if (vat)
            return common::ZaokraglijDoGroszy(*gross - *vat);
        // At 23%, a gross of 123.00 gives 123 * 100 / 123 = 100.00, rounded to the grosz.
        if (!rate.isNull())
            return common::ZaokraglijDoGroszy(*gross * 100 / (100 + rate.toInt()));
        // With neither a VAT amount nor a rate there is no tax to take off, so the gross value
        // serves as the net one.
        return gross;
    }

    // The share of the VAT counted into costs: as the file's counted VAT makes it, or as chosen.
    int sharePercent(std::optional<double> net, std::optional<double> counted, const QVariant& rate) const {
        // A missing net value or rate makes the full VAT 0, which leads to the chosen share below
        // and keeps the division from meeting a zero.
        const double fullVat = net && !rate.isNull() ? *net * rate.toInt() / 100 : 0;
        if (!counted || fullVat == 0)
            return m_choices.sharePercent;
        // Net 200 at 23% has a full VAT of 46, so a counted VAT of 23 gives 50. Rounding absorbs
        // amounts already rounded to the grosz: 11.51 of 23.023 is 49.99 and becomes 50. A counted
        // VAT of 0 gives a share of 0, not the chosen one.
        return static_cast<int>(std::lround(*counted * 100 / fullVat));
    }

    QStringList storeBill(const ImportLine& line) {
        using namespace doc::title;
        // Moves the register to the bill's month before the cost is appended and before costBounds
        // reads the period.
        const std::optional<QDate> date = enterMonth(line, doc::PeriodView::Costs);
        const QString kindName =
            line.has(ImportField::ExpenseKind) ? line.text(ImportField::ExpenseKind) : m_choices.expenseKind;
        const ExpenseKind kind = expenseKind(kindName);
        const std::optional<int> fileRate =
            whole(line, ImportField::VatRate, QStringLiteral("Stawka VAT musi być liczbą całkowitą"));
        // The file's rate overrides the dictionary's; it stays null when neither has one.
        const QVariant rate = fileRate ? QVariant(*fileRate) : kind.vatRate;
        const std::optional<double> net =
            netValue(number(line, ImportField::Net, kNet), number(line, ImportField::Gross, kGross),
                     number(line, ImportField::VatAmount, kVatAmount), rate);
        const std::optional<double> litres = number(line, ImportField::Litres, kLitres);
        const std::optional<int> start = whole(line, ImportField::StartReading, kEndReadingNotInteger);
        const std::optional<int> end = whole(line, ImportField::EndReading, kEndReadingNotInteger);
        const std::optional<int> km = whole(line, ImportField::Kilometres, kKilometresNotInteger);

        CostEntry entry;
        entry.started = true;
        entry.date = date.value_or(QDate());
        entry.documentNumber = line.text(ImportField::DocumentNumber);
        entry.expenseName = kindName;
        entry.value = variantOf(net);
        entry.litres = variantOf(litres);
        entry.startReading = variantOf(start);
        // The automatic mode knows just 0, 50 and 100%, whereas the share worked out from the file
        // can be another whole percentage, so it is passed as typed text.
        entry.vatMode = VatMode::Manual;
        const int share = sharePercent(net, number(line, ImportField::CountedVat, kCountedVat), rate);
        entry.typedSharePercent = QString::number(share);
        // Kilometres count as the entry when they are given without a start reading; in the other
        // cases the odometer text is used.
        entry.fuelEntry = start || !km ? FuelEntry::Odometer : FuelEntry::Kilometres;
        entry.endReadingText = end ? QString::number(*end) : QString();
        entry.kilometresText = km ? QString::number(*km) : QString();
        entry.extended = m_flags.costsExtended;

        db::Table& costs = m_data.TableKoszty();
        // The sequence is fixed: append makes the pending cost, the hand-over puts the expense
        // kind and VAT rate into it, and save completes that same record. Litres in the line mark
        // the cost as fuel even if the dictionary does not.
        costs.append();
        // As the expense kinds' window hands its kind over; a kind it does not know is typed.
        m_data.handOverExpenseKind(
            {kindName, rate, costs.fieldIndex(field::VatProcent) >= 0, kind.fuel || litres.has_value()});
        CostStore store(costs, m_data.TablePojazdy(), doc::costBounds(m_data.period(), true));
        const auto outcome = store.save(entry);
        if (const auto* refused = std::get_if<CostRefused>(&outcome))
            throw LineRefused{refused->text};
        const CostSaved& saved = std::get<CostSaved>(outcome);
        // Without a VAT result the net value itself is shown as booked, and the gross column stays
        // empty.
        const double booked = saved.vat ? saved.vat->booked : net.value_or(0);
        // These ten texts follow the order of the bill captions in previewCaptions.
        return {QString::number(line.number()),
                dateText(entry.date),
                kept(entry.documentNumber, field::Nr_Rachunku),
                kept(kindName, field::Rodzaj_Wyd),
                shown(variantOf(net), NumberKind::Money),
                rate.isNull() ? QString() : QString::number(rate.toInt()),
                saved.vat ? shown(saved.vat->gross, NumberKind::Money) : QString(),
                shown(booked, NumberKind::Money),
                shown(variantOf(litres), NumberKind::Litres),
                shown(variantOf(end), NumberKind::Kilometres)};
    }

    doc::RegisterData m_data;
    ImportChoices m_choices;
    data::TableFlags m_flags;
    // Keys made by monthKey, filled by the constructor and not changed afterwards.
    QSet<int> m_periods;
    ImportOutcome m_outcome;
    // The fields whose text the line's save cut, with their size.
    QMap<QString, int> m_cut;
};

} // namespace

// The captions pair by position with the rows built in storeTrip and storeBill, so a column added,
// removed or moved here needs the same change there.
QStringList previewCaptions(ImportKind kind) {
    using namespace doc::title;
    const QString line = QStringLiteral("Wiersz");
    if (kind == ImportKind::Trips)
        return {line,          kDate,       kRoute,      kPurpose, QStringLiteral("Kierowca"),
                kStartReading, kEndReading, kKilometres, kRate,    kTripValue};
    return {line,    kDate,      kDocumentNumber, doc::kCostKindTitle,
            kNet,    kVatRate,   kGross,          doc::kBookedValueTitle,
            kLitres, kEndReading};
}

ImportOutcome importCsv(db::Engine& engine, const QString& dataFolder, const exporting::CsvTable& table,
                        const ColumnMapping& mapping, const ImportChoices& choices, bool commit) {
    // Typed in the order of their dates, as the register's months and odometer run; a date that
    // cannot be read sorts first and is refused there.
    QList<std::pair<QDate, ImportLine>> dated;
    for (const exporting::CsvTable::Line& line : table.lines) {
        // The line keeps its number from the file, so messages still point to the right place
        // after sorting.
        const ImportLine imported(line.number, line.fields, mapping);
        const CellDate date = cellDate(imported.text(ImportField::Date));
        // The pointer is null for an unreadable date, and the optional is empty for a blank cell.
        // Both take a null QDate, which compares lower than a real date.
        const auto* read = std::get_if<std::optional<QDate>>(&date);
        dated.append({read && *read ? **read : QDate(), imported});
    }
    // The sort must be stable: lines of the same day keep their order in the file, on which the
    // proposed start readings of trips depend.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<ImportLine> lines;
    for (const auto& [date, line] : dated)
        lines << line;
    return Importer(engine, dataFolder, choices).run(lines, commit);
}

} // namespace kilostan::reg
