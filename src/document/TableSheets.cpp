#include "document/TableSheets.h"

#include "data/Fields.h"
#include "platform/db/Table.h"

namespace field = kilostan::data::field;

namespace kilostan::doc {
namespace {

using namespace exporting;

// A column of the sheet and the field of the view that fills it.
struct FieldColumn {
    Column column;
    QString field;
};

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
                     {{dateColumn(QStringLiteral("Data")), field::Data},
                      {textColumn(QStringLiteral("Trasa")), field::Trasa},
                      {textColumn(QStringLiteral("Cel wyjazdu")), field::Cel_Wyj},
                      {textColumn(QStringLiteral("Imię kierowcy")), field::Imie},
                      {textColumn(QStringLiteral("Nazwisko kierowcy")), field::Nazwisko},
                      {integerColumn(QStringLiteral("Licznik pocz. [km]")), field::StanLicznikaPrzed},
                      {integerColumn(QStringLiteral("Licznik kon. [km]")), field::StanLicznikaPo},
                      {integerColumn(QStringLiteral("Km")), field::Kilometry},
                      {{QStringLiteral("Stawka [zł/km]"), ColumnKind::Decimal, 4}, field::Stawka},
                      {moneyColumn(QStringLiteral("Wartość [zł]")), field::Wartosc},
                      {textColumn(QStringLiteral("Uwagi")), field::Uwagi}});
}

exporting::Sheet costSheet(const db::Table& costs, const QString& fileName) {
    return viewSheet(costs, fileName, QStringLiteral("Koszty"),
                     {{dateColumn(QStringLiteral("Data")), field::Data},
                      {textColumn(QStringLiteral("Nr dokumentu")), field::Nr_Rachunku},
                      {textColumn(QStringLiteral("Rodzaj wydatku")), field::Rodzaj_Wyd},
                      {moneyColumn(QStringLiteral("Wartość [zł]")), field::Wartosc},
                      {integerColumn(QStringLiteral("VAT [%]")), field::Pom3},
                      {moneyColumn(QStringLiteral("VAT zaliczony [zł]")), field::Pom2},
                      {moneyColumn(QStringLiteral("VAT niezaliczony [zł]")), field::VatNieZaliczony},
                      {moneyColumn(QStringLiteral("Wartość brutto [zł]")), field::WartBrutto},
                      {moneyColumn(QStringLiteral("Paliwo [dm3]")), field::IloscPaliwa},
                      {textColumn(QStringLiteral("Uwagi")), field::Uwagi}});
}

} // namespace kilostan::doc
