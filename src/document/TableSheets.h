#pragma once

#include "platform/export/Sheet.h"

#include <functional>

namespace kilostan::db {
class Table;
}

namespace kilostan::doc {

// The name an exported sheet's or a printout's file is proposed under: "Przejazdy_WA12345_2026_03",
// the whole year (month 0) without the month; the registration keeps only its letters and digits
// and is left out when the vehicle has none.
QString sheetFileName(const QString& what, const QString& registration, int year, int month);

// One record of a view as the columns of a sheet read it: a field the view lacks reads empty.
class SheetRecord {
public:
    SheetRecord(const db::Table& view, int row) : m_view(view), m_row(row) {}
    QVariant operator[](const QString& field) const;
    // Its place in the view, from 0.
    int row() const { return m_row; }

private:
    const db::Table& m_view;
    int m_row;
};

// A column of a sheet and what it takes from each record.
struct RecordColumn {
    exporting::Column column;
    std::function<QVariant(const SheetRecord&)> value;
};
// A column holding a field as the column's kind wants it.
RecordColumn fieldColumn(const exporting::Column& column, const QString& field);

// A sheet with one row a record of the view, in its order.
exporting::Sheet recordSheet(const db::Table& view, const QString& fileName, const QString& title,
                             const QList<RecordColumn>& columns);

// The titles of the trip and cost sheets' columns, which an import of such a sheet knows them by.
namespace title {
inline const QString kDate = QStringLiteral("Data");
inline const QString kRoute = QStringLiteral("Trasa");
inline const QString kPurpose = QStringLiteral("Cel wyjazdu");
inline const QString kFirstName = QStringLiteral("Imię kierowcy");
inline const QString kSurname = QStringLiteral("Nazwisko kierowcy");
inline const QString kStartReading = QStringLiteral("Licznik pocz. [km]");
inline const QString kEndReading = QStringLiteral("Licznik kon. [km]");
inline const QString kKilometres = QStringLiteral("Km");
inline const QString kRate = QStringLiteral("Stawka [zł/km]");
inline const QString kTripValue = QStringLiteral("Wartość [zł]");
inline const QString kRemarks = QStringLiteral("Uwagi");
inline const QString kDocumentNumber = QStringLiteral("Nr dokumentu");
inline const QString kNet = QStringLiteral("Netto [zł]");
inline const QString kVatRate = QStringLiteral("VAT [%]");
inline const QString kVatAmount = QStringLiteral("VAT [zł]");
inline const QString kCountedVat = QStringLiteral("VAT nieodliczony, w kosztach [zł]");
inline const QString kGross = QStringLiteral("Brutto [zł]");
inline const QString kLitres = QStringLiteral("Paliwo [dm3]");
inline const QString kKilometresSinceRefuelling = QStringLiteral("Km od poprz. tankowania");
} // namespace title

// The trips a view holds, in its order: date, route, purpose, driver, odometer readings,
// kilometres, rate and value. Columns that an older Przejazdy.db lacks stay empty.
exporting::Sheet tripSheet(const db::Table& trips, const QString& fileName);

// The titles of the cost columns that the statements' own rows fill: their captions and amounts.
inline const QString kCostKindTitle = QStringLiteral("Rodzaj wydatku");
inline const QString kBookedValueTitle = QStringLiteral("Wartość zaliczona w koszty [zł]");

// The columns of a cost: date, document, kind, net value, VAT rate, VAT, the VAT not deductible
// (counted into costs), gross value, the value booked as cost, fuel bought, the odometer readings
// and kilometres of a refuelling, and a remark.
QList<RecordColumn> costColumns();
// The costs a view holds, in its order, in the cost columns.
exporting::Sheet costSheet(const db::Table& costs, const QString& fileName);

} // namespace kilostan::doc
