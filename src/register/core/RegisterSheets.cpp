#include "register/core/RegisterSheets.h"

#include "data/Fields.h"
#include "platform/db/Table.h"
#include "shell/core/Routines.h"

namespace field = kilostan::data::field;

namespace kilostan::reg {
namespace {

using exporting::Column;
using exporting::ColumnKind;

// A column of the sheet and the field of the view that fills it.
struct FieldColumn {
    Column column;
    QString field;
};

Column text(const QString& title) {
    return {title, ColumnKind::Text};
}
Column integer(const QString& title) {
    return {title, ColumnKind::Integer};
}
Column money(const QString& title) {
    return {title, ColumnKind::Decimal, 2};
}
Column date(const QString& title) {
    return {title, ColumnKind::Date};
}

// A stored value as the column's kind wants it; empty stays empty.
QVariant cellValue(const QVariant& stored, ColumnKind kind) {
    if (stored.isNull())
        return {};
    switch (kind) {
    case ColumnKind::Integer:
        return stored.toLongLong();
    case ColumnKind::Decimal:
        return stored.toDouble();
    case ColumnKind::Date:
        return stored.toDate();
    case ColumnKind::Text:
        break;
    }
    return stored.toString();
}

exporting::Sheet viewSheet(const db::Table& view, const QString& fileName, const QString& title,
                           const QList<FieldColumn>& columns) {
    exporting::Sheet sheet{fileName, title, {}, {}};
    QList<int> fields;
    for (const FieldColumn& column : columns) {
        sheet.columns << column.column;
        fields << view.fieldIndex(column.field);
    }
    for (int row = 0; row < view.recordCount(); ++row) {
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i)
            values << cellValue(view.rowValue(row, fields[i]), columns[i].column.kind);
        sheet.rows << values;
    }
    return sheet;
}

// The summary's columns as the grid heads them, the three heading lines joined.
QList<Column> summaryColumns() {
    return {text(QStringLiteral("Miesiąc")),
            money(QStringLiteral("Wartość przejazdów miesięcznie")),
            money(QStringLiteral("Wartość przejazdów narastająco")),
            money(QStringLiteral("Koszty miesięczne")),
            money(QStringLiteral("Koszty narastająco")),
            money(QStringLiteral("Koszty zaliczone miesięcznie")),
            money(QStringLiteral("Koszty zaliczone narastająco")),
            integer(QStringLiteral("Kilometry miesięcznie")),
            integer(QStringLiteral("Kilometry narastająco")),
            money(QStringLiteral("Wydatki na paliwo miesięcznie")),
            money(QStringLiteral("Wydatki na paliwo narastająco")),
            money(QStringLiteral("Zużyte paliwo [dm3] miesięcznie")),
            money(QStringLiteral("Zużyte paliwo [dm3] narastająco")),
            money(QStringLiteral("VAT [zł] miesięcznie")),
            money(QStringLiteral("Zużycie paliwa na 100 km"))};
}

} // namespace

QString sheetFileName(const QString& what, const QString& registration, int year, int month) {
    QString name = what;
    QString plate;
    for (const QChar c : registration)
        if (c.isLetterOrNumber())
            plate += c;
    if (!plate.isEmpty())
        name += QLatin1Char('_') + plate;
    name += QLatin1Char('_') + QString::number(year);
    if (month >= 1 && month <= 12)
        name += QStringLiteral("_%1").arg(month, 2, 10, QLatin1Char('0'));
    return name;
}

exporting::Sheet tripSheet(const db::Table& trips, const QString& fileName) {
    return viewSheet(trips, fileName, QStringLiteral("Przejazdy"),
                     {{date(QStringLiteral("Data")), field::Data},
                      {text(QStringLiteral("Trasa")), field::Trasa},
                      {text(QStringLiteral("Cel wyjazdu")), field::Cel_Wyj},
                      {text(QStringLiteral("Imię kierowcy")), field::Imie},
                      {text(QStringLiteral("Nazwisko kierowcy")), field::Nazwisko},
                      {integer(QStringLiteral("Licznik pocz. [km]")), field::StanLicznikaPrzed},
                      {integer(QStringLiteral("Licznik kon. [km]")), field::StanLicznikaPo},
                      {integer(QStringLiteral("Km")), field::Kilometry},
                      {{QStringLiteral("Stawka [zł/km]"), ColumnKind::Decimal, 4}, field::Stawka},
                      {money(QStringLiteral("Wartość [zł]")), field::Wartosc},
                      {text(QStringLiteral("Uwagi")), field::Uwagi}});
}

exporting::Sheet costSheet(const db::Table& costs, const QString& fileName) {
    return viewSheet(costs, fileName, QStringLiteral("Koszty"),
                     {{date(QStringLiteral("Data")), field::Data},
                      {text(QStringLiteral("Nr dokumentu")), field::Nr_Rachunku},
                      {text(QStringLiteral("Rodzaj wydatku")), field::Rodzaj_Wyd},
                      {money(QStringLiteral("Wartość [zł]")), field::Wartosc},
                      {integer(QStringLiteral("VAT [%]")), field::Pom3},
                      {money(QStringLiteral("VAT zaliczony [zł]")), field::Pom2},
                      {money(QStringLiteral("VAT niezaliczony [zł]")), field::VatNieZaliczony},
                      {money(QStringLiteral("Wartość brutto [zł]")), field::WartBrutto},
                      {money(QStringLiteral("Paliwo [dm3]")), field::IloscPaliwa},
                      {text(QStringLiteral("Uwagi")), field::Uwagi}});
}

exporting::Sheet summarySheet(const SummaryInput& input, const QString& fileName) {
    exporting::Sheet sheet{fileName, QStringLiteral("Zestawienie"), summaryColumns(), {}};
    const SummaryFigures figures = summaryFigures(input);
    for (int month = 1; month <= 12; ++month) {
        QVariantList row{shell::NazwaMiesiaca(month).value()};
        for (int column = 1; column <= kSummaryColumns; ++column) {
            const double value = figures[month - 1][column - 1];
            if (sheet.columns[column].kind == ColumnKind::Integer)
                row << qint64(value);
            else
                row << value;
        }
        sheet.rows << row;
    }
    return sheet;
}

} // namespace kilostan::reg
