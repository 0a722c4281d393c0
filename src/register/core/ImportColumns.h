#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace kilostan::reg {

// What a file brings in: trips, or fuel bills (costs).
enum class ImportKind { Trips, FuelBills };

// What a column of a file holds; None for a column left out.
enum class ImportField {
    None,
    Date,
    Route,
    From,
    To,
    Purpose,
    Driver,
    FirstName,
    Surname,
    StartReading,
    EndReading,
    Kilometres,
    Rate,
    Remarks,
    DocumentNumber,
    ExpenseKind,
    Net,
    Gross,
    VatAmount,
    VatRate,
    CountedVat,
    Litres,
};

struct ImportFieldInfo {
    ImportField field;
    QString key;     // the field's name in the settings, never shown
    QString caption; // what the mapping's combo boxes offer
};

// The fields a column of a file of this kind may hold, None first, in the order they are offered.
QList<ImportFieldInfo> importFields(ImportKind kind);

// One field per column of the file.
using ColumnMapping = QList<ImportField>;

// The mapping of a file written by the register's own "Eksport" of trips or costs, whose heading line
// names exactly the sheet's columns; none for any other file.
std::optional<ColumnMapping> ownExportMapping(ImportKind kind, const QStringList& headings);

// Headings as the settings remember them against their fields: what the user chose for a file of
// the same app before.
using RememberedHeadings = QHash<QString, QString>; // heading → field key

// The mapping proposed for a file: the register's own export as it is; otherwise each column as
// remembered for its heading, or the field whose caption its heading is, or left out.
ColumnMapping proposedMapping(ImportKind kind, const QStringList& headings,
                              const RememberedHeadings& remembered);
// The mapping as the settings keep it, heading by heading.
RememberedHeadings remembered(ImportKind kind, const QStringList& headings, const ColumnMapping& mapping);

// A line of the file with its cells by the field their column holds (the first column of a field
// when several hold it).
class ImportLine {
public:
    ImportLine(int number, const QStringList& cells, const ColumnMapping& mapping);
    int number() const { return m_number; }
    // The cell's text without the blanks around it; empty when no column holds the field.
    QString text(ImportField field) const { return m_cells.value(field); }
    bool has(ImportField field) const { return !text(field).isEmpty(); }

private:
    int m_number;
    QMap<ImportField, QString> m_cells;
};

// A date as mileage apps and spreadsheets write it: dd.MM.yyyy or yyyy-MM-dd, a time after it
// ignored; none for an empty cell; the refusal's text for anything else.
using CellDate = std::variant<std::optional<QDate>, QString>;
CellDate cellDate(const QString& text);

// A number written with a decimal comma or dot; none for an empty cell; the refusal's text naming the
// column's caption for anything else.
using CellNumber = std::variant<std::optional<double>, QString>;
CellNumber cellNumber(const QString& text, const QString& caption);
// A whole number (an odometer reading, kilometres): a number with a fraction is refused with the
// given message.
using CellInteger = std::variant<std::optional<int>, QString>;
CellInteger cellInteger(const QString& text, const QString& notWhole);

} // namespace kilostan::reg
