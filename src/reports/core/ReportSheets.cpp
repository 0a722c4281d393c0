/*
 * Turns views of trips and costs into sheets for export, with totals or statement figures in rows
 * below the records. doc::recordSheet makes the sheet from the records, and the helpers here then
 * find columns by title, so a column and the figure meant for it must use the same title string.
 * Sums are read back from the sheet's own rows, which is why they have to be taken before anything
 * is appended below the records.
 */
#include "reports/core/ReportSheets.h"

#include "data/Fields.h"
#include "document/TableSheets.h"
#include "platform/db/Table.h"
#include "reports/core/AcceptedCosts.h"
#include "reports/core/VatFigures.h"

namespace field = kilostan::data::field;

namespace kilostan::reports {
namespace {

using doc::fieldColumn;
using doc::RecordColumn;
using doc::SheetRecord;
using exporting::Sheet;
using text::NumberKind;

// The number comes from the record's position and not from a field: row 0 gives 1.
RecordColumn runningNumber(const QString& title) {
    return {exporting::integerColumn(title),
            [](const SheetRecord& record) { return QVariant(qint64(record.row() + 1)); }};
}

// The first match wins, so titles should be unique within a sheet. addRow and columnSum use the
// result directly as an index, so they must be given titles that the sheet has.
int columnOf(const Sheet& sheet, const QString& title) {
    for (int i = 0; i < sheet.columns.size(); ++i)
        if (sheet.columns[i].title == title)
            return i;
    return -1;
}

// A row below the records: the caption in one column and figures in others, by their titles.
void addRow(Sheet& sheet, const QString& captionColumn, const QString& caption,
            const QList<std::pair<QString, QVariant>>& figures) {
    // The row starts with an empty value for every column, so the cells that get neither the
    // caption nor a figure stay blank.
    QVariantList row(sheet.columns.size());
    row[columnOf(sheet, captionColumn)] = caption;
    for (const auto& [title, figure] : figures)
        row[columnOf(sheet, title)] = figure;
    sheet.rows << row;
}

// The sum of a column over the records' rows, whole numbers staying whole.
QVariant columnSum(const Sheet& sheet, const QString& title) {
    // Adds up all the rows present at the time of the call. It adds in double and converts back
    // for an integer column, so that kilometres, for instance, do not turn into decimals where
    // their column is whole.
    const int column = columnOf(sheet, title);
    double sum = 0;
    for (const QVariantList& row : sheet.rows)
        sum += row[column].toDouble();
    return sheet.columns[column].kind == exporting::ColumnKind::Integer ? QVariant(qint64(sum))
                                                                        : QVariant(sum);
}

// The sums of the columns, in one row under the caption.
void addTotals(Sheet& sheet, const QString& captionColumn, const QString& caption,
               const QStringList& summed) {
    // All the sums are collected before the row is added, so the totals row cannot count itself.
    QList<std::pair<QString, QVariant>> sums;
    for (const QString& title : summed)
        sums.append({title, columnSum(sheet, title)});
    addRow(sheet, captionColumn, caption, sums);
}

// A missing reading becomes an empty value and not 0, which would look like a real odometer state.
QVariant optionalReading(const std::optional<int>& reading) {
    return reading ? QVariant(qint64(*reading)) : QVariant();
}

// The titles of the columns of amounts: money and litres, two decimals each.
QStringList amountTitles(const Sheet& sheet) {
    // Columns are picked by their format, so a new two-decimal column is totalled without further
    // change, and a decimal column with another number of decimals is left out.
    QStringList titles;
    for (const exporting::Column& column : sheet.columns)
        if (column.kind == exporting::ColumnKind::Decimal && column.decimals == 2)
            titles << column.title;
    return titles;
}

} // namespace

Sheet mileageRegisterSheet(const db::Table& trips, const QString& fileName) {
    const QString km = QStringLiteral("Ilość [km]");
    const QString value = QStringLiteral("Wartość [zł]");
    Sheet sheet = doc::recordSheet(
        trips, fileName, QStringLiteral("Ewidencja przebiegu"),
        {runningNumber(QStringLiteral("LP")),
         fieldColumn(exporting::dateColumn(QStringLiteral("Data wyjazdu")), field::Data),
         fieldColumn(exporting::textColumn(QStringLiteral("Opis trasy (skąd - dokąd)")), field::Trasa),
         fieldColumn(exporting::textColumn(QStringLiteral("Cel wyjazdu")), field::Cel_Wyj),
         fieldColumn(exporting::textColumn(QStringLiteral("Opis")), field::Pom1),
         fieldColumn(exporting::numberColumn(km, NumberKind::Kilometres), field::Kilometry),
         fieldColumn(exporting::numberColumn(QStringLiteral("Stawka za 1 km [zł]"), NumberKind::Rate),
                     field::Stawka),
         fieldColumn(exporting::moneyColumn(value), field::Wartosc)});
    // Only distance and value are totalled; the rate per kilometre has no meaningful sum, and its
    // cell stays blank.
    addTotals(sheet, QStringLiteral("Cel wyjazdu"), QStringLiteral("Razem"), {km, value});
    return sheet;
}

Sheet expensesSheet(const db::Table& costs, const QString& fileName) {
    Sheet sheet =
        doc::recordSheet(costs, fileName, QStringLiteral("Zestawienie wydatków"), doc::costColumns());
    addTotals(sheet, doc::kCostKindTitle, QStringLiteral("RAZEM"), amountTitles(sheet));
    return sheet;
}

// Repeats the rows under the printed statement: the sum of the bills, the six amounts, and the
// law's costs when there are any. The figures are passed in and must belong to the same month and
// year as the captions.
Sheet billsSheet(const db::Table& costs, const StatementFigures& figures, int month, int year,
                 const QString& fileName) {
    Sheet sheet =
        doc::recordSheet(costs, fileName, QStringLiteral("Zestawienie rachunków"), doc::costColumns());
    const QStringList captions = statementCaptions(month, year);
    // The sum is evaluated before addRow appends its row. Taken any later, it would also count the
    // amounts below, which go into the same column.
    addRow(sheet, doc::kCostKindTitle, captions[0],
           {{doc::kBookedValueTitle, columnSum(sheet, doc::kBookedValueTitle)}});
    const QList<double> amounts = statementAmounts(figures.accepted);
    // captions[0] went to the sum, so amount 0 takes captions[1], and so on to amount 5 with
    // captions[6].
    for (int row = 0; row < amounts.size(); ++row)
        addRow(sheet, doc::kCostKindTitle, captions[row + 1], {{doc::kBookedValueTitle, amounts[row]}});
    // Without a result under the law the row is left out altogether, as its band is in the printed
    // statement.
    if (figures.law)
        addRow(sheet, doc::kCostKindTitle, figures.law->caption,
               {{doc::kBookedValueTitle, figures.law->ofMonth(month)}});
    return sheet;
}

Sheet vatRegisterSheet(db::Table& trips, const QString& fileName) {
    const QString km = QStringLiteral("Ilość km");
    const QString route = QStringLiteral("Opis trasy wyjazdu");
    const QString start = QStringLiteral("Licz. pocz. [km]");
    const QString end = QStringLiteral("Licz. kon. [km]");
    Sheet sheet = doc::recordSheet(
        trips, fileName, QStringLiteral("Ewidencja przebiegu VAT"),
        {runningNumber(QStringLiteral("Nr kol")),
         fieldColumn(exporting::dateColumn(QStringLiteral("Data wyj.")), field::Data),
         fieldColumn(exporting::textColumn(route), field::Trasa),
         fieldColumn(exporting::textColumn(QStringLiteral("Cel wyjazdu pojazdu")), field::Cel_Wyj),
         fieldColumn(exporting::numberColumn(km, NumberKind::Kilometres), field::Kilometry),
         fieldColumn(exporting::textColumn(QStringLiteral("Nazwisko kierowcy")), field::Nazwisko),
         fieldColumn(exporting::textColumn(QStringLiteral("Imię kierowcy")), field::Imie),
         fieldColumn(exporting::numberColumn(start, NumberKind::Kilometres), field::StanLicznikaPrzed),
         fieldColumn(exporting::numberColumn(end, NumberKind::Kilometres), field::StanLicznikaPo)});
    // The rows below the records come from vatFigures and not from columnSum. When it gives no
    // figures, the sheet ends with its records.
    const std::optional<VatFigures> figures = vatFigures(trips);
    if (!figures)
        return sheet;
    addRow(sheet, route, QStringLiteral("Liczba przejechanych kilometrów"),
           {{km, qint64(figures->kilometres)}});
    // Each reading goes into the column of its own kind, the opening one under the start readings
    // and the closing one under the end readings, while the captions share the route column.
    addRow(sheet, route, QStringLiteral("Stan licznika na dzień rozpoczęcia prowadzenia ewidencji"),
           {{start, optionalReading(figures->openingOdometer)}});
    addRow(sheet, route, QStringLiteral("Stan licznika na dzień zakończenia prowadzenia ewidencji"),
           {{end, optionalReading(figures->closingOdometer)}});
    return sheet;
}

} // namespace kilostan::reports
