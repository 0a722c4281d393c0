/*
 * Turns the heading line and cell texts of an imported file into register fields and typed values.
 * A mapping is proposed from the headings, ImportLine then uses a mapping to file a line's cells
 * under their fields, and the cell readers convert single texts. The field list of importFields
 * underlies the guessing of headings and the storing of choices alike, so its order, keys and
 * captions all matter. Each cell reader answers in one of three ways: a value, an empty optional
 * for a blank cell, or a text that refuses the cell. Nothing is kept between calls.
 */
#include "register/core/ImportColumns.h"

#include "document/TableSheets.h"
#include "platform/text/NumberText.h"

#include <QRegularExpression>
#include <cmath>

namespace kilostan::reg {
namespace {

namespace title = doc::title;

const QString kLeftOut = QStringLiteral("(pomiń)");

// The columns of the register's own export, in its order; None for a figure the save works out.
QList<std::pair<QString, ImportField>> ownExportColumns(ImportKind kind) {
    if (kind == ImportKind::Trips)
        return {{title::kDate, ImportField::Date},
                {title::kRoute, ImportField::Route},
                {title::kPurpose, ImportField::Purpose},
                {title::kFirstName, ImportField::FirstName},
                {title::kSurname, ImportField::Surname},
                {title::kStartReading, ImportField::StartReading},
                {title::kEndReading, ImportField::EndReading},
                {title::kKilometres, ImportField::Kilometres},
                {title::kRate, ImportField::Rate},
                {title::kTripValue, ImportField::None},
                {title::kRemarks, ImportField::Remarks}};
    // The remark column of a cost holds what is no odometer reading; the save reads the box it
    // comes from as the reading, so it is not brought back.
    return {{title::kDate, ImportField::Date},
            {title::kDocumentNumber, ImportField::DocumentNumber},
            {doc::kCostKindTitle, ImportField::ExpenseKind},
            {title::kNet, ImportField::Net},
            {title::kVatRate, ImportField::VatRate},
            {title::kVatAmount, ImportField::VatAmount},
            {title::kCountedVat, ImportField::CountedVat},
            {title::kGross, ImportField::Gross},
            {doc::kBookedValueTitle, ImportField::None},
            {title::kLitres, ImportField::Litres},
            {title::kStartReading, ImportField::StartReading},
            {title::kEndReading, ImportField::EndReading},
            {title::kKilometresSinceRefuelling, ImportField::Kilometres},
            {title::kRemarks, ImportField::None}};
}

// Trims, reduces inner runs of blanks to one and lowers the case: "  Start   Odometer " becomes
// "start odometer". The result is also the key under which remembered headings are stored, so
// another folding here would no longer find those kept earlier.
QString normalized(const QString& heading) {
    return heading.simplified().toLower();
}

// The headings mileage apps and spreadsheets give a field's column, beside its caption; a unit in
// brackets after a heading ("Distance (km)") is left out before they are compared.
QStringList usualHeadings(ImportField field) {
    // Entries are compared whole with a normalized heading stripped of its unit, so they must be
    // lower case, singly spaced and without a closing bracket.
    switch (field) {
    case ImportField::Date:
        return {"date", "dzień", "day"};
    case ImportField::Route:
        return {"route", "trip"};
    case ImportField::From:
        return {"from", "start", "start location", "start address", "origin", "skąd", "początek"};
    case ImportField::To:
        return {"to", "end", "end location", "end address", "destination", "dokąd", "cel podróży"};
    case ImportField::Purpose:
        return {"purpose", "reason", "cel"};
    case ImportField::Driver:
        return {"driver", "kierowca"};
    case ImportField::StartReading:
        return {"start odometer", "odometer start", "licznik początkowy", "stan licznika początkowy"};
    case ImportField::EndReading:
        // A lone odometer column, with nothing to say which end of the trip it belongs to, is
        // taken as the end reading.
        return {"end odometer",    "odometer end",          "odometer",
                "licznik końcowy", "stan licznika końcowy", "licznik"};
    case ImportField::Kilometres:
        return {"distance", "kilometry", "dystans", "km"};
    case ImportField::Remarks:
        return {"notes", "note", "comment", "komentarz"};
    case ImportField::DocumentNumber:
        return {"invoice", "invoice number", "receipt", "document", "nr", "numer dokumentu", "nr faktury"};
    case ImportField::Net:
        return {"net", "netto"};
    // An amount not called net or VAT counts as gross.
    case ImportField::Gross:
        return {"gross", "amount", "total", "price", "kwota", "brutto"};
    case ImportField::VatAmount:
        return {"vat", "tax"};
    case ImportField::Litres:
        return {"litres", "liters", "volume", "fuel", "litry", "ilość litrów"};
    // Fields without a list, such as Rate or VatRate, are recognised by their caption alone.
    default:
        return {};
    }
}

QString withoutUnit(const QString& heading) {
    // Only a bracket that closes the heading is removed, together with the blanks before it; one
    // in the middle stays. Being static, the expression is built once.
    static const QRegularExpression unit(QStringLiteral("\\s*[\\(\\[][^\\)\\]]*[\\)\\]]$"));
    return QString(heading).remove(unit);
}

std::optional<ImportField> fieldOfCaption(ImportKind kind, const QString& heading) {
    // Captions are tried over all fields before any usual heading, and with their brackets on,
    // because a caption may itself end in one, as the driver's does.
    for (const ImportFieldInfo& info : importFields(kind))
        if (info.field != ImportField::None && normalized(info.caption) == normalized(heading))
            return info.field;
    const QString bare = withoutUnit(normalized(heading));
    // The first field offered wins, and only fields of this kind count: "Start (km)" is reduced to
    // "start", which gives From for trips but nothing for fuel bills, where From is not offered.
    for (const ImportFieldInfo& info : importFields(kind))
        if (usualHeadings(info.field).contains(bare))
            return info.field;
    return std::nullopt;
}

// A stored "pomin" gives ImportField::None, a real answer, whereas nullopt means that this kind
// has no field with such a key.
std::optional<ImportField> fieldOfKey(ImportKind kind, const QString& key) {
    for (const ImportFieldInfo& info : importFields(kind))
        if (info.key == key)
            return info.field;
    return std::nullopt;
}

} // namespace

QList<ImportFieldInfo> importFields(ImportKind kind) {
    // The keys are what remembered headings hold, so renaming one drops the choices stored under
    // it, while a caption can change without touching them.
    const ImportFieldInfo leftOut{ImportField::None, QStringLiteral("pomin"), kLeftOut};
    const ImportFieldInfo date{ImportField::Date, QStringLiteral("data"), title::kDate};
    const QList<ImportFieldInfo> readings = {
        {ImportField::StartReading, QStringLiteral("licznik_pocz"), title::kStartReading},
        {ImportField::EndReading, QStringLiteral("licznik_kon"), title::kEndReading}};
    if (kind == ImportKind::Trips)
        return QList<ImportFieldInfo>{leftOut,
                                      date,
                                      {ImportField::Route, QStringLiteral("trasa"), title::kRoute},
                                      {ImportField::From, QStringLiteral("skad"), QStringLiteral("Skąd")},
                                      {ImportField::To, QStringLiteral("dokad"), QStringLiteral("Dokąd")},
                                      {ImportField::Purpose, QStringLiteral("cel"), title::kPurpose},
                                      {ImportField::Driver, QStringLiteral("kierowca"),
                                       QStringLiteral("Kierowca (imię i nazwisko)")},
                                      {ImportField::FirstName, QStringLiteral("imie"), title::kFirstName},
                                      {ImportField::Surname, QStringLiteral("nazwisko"), title::kSurname}} +
               readings +
               QList<ImportFieldInfo>{{ImportField::Kilometres, QStringLiteral("km"), title::kKilometres},
                                      {ImportField::Rate, QStringLiteral("stawka"), title::kRate},
                                      {ImportField::Remarks, QStringLiteral("uwagi"), title::kRemarks}};
    return QList<ImportFieldInfo>{
               leftOut,
               date,
               {ImportField::DocumentNumber, QStringLiteral("dokument"), title::kDocumentNumber},
               {ImportField::ExpenseKind, QStringLiteral("rodzaj"), doc::kCostKindTitle},
               {ImportField::Net, QStringLiteral("netto"), title::kNet},
               {ImportField::Gross, QStringLiteral("brutto"), title::kGross},
               {ImportField::VatAmount, QStringLiteral("vat"), title::kVatAmount},
               {ImportField::VatRate, QStringLiteral("vat_procent"), title::kVatRate},
               {ImportField::CountedVat, QStringLiteral("vat_w_kosztach"), title::kCountedVat},
               {ImportField::Litres, QStringLiteral("litry"), title::kLitres}} +
           readings +
           QList<ImportFieldInfo>{
               {ImportField::Kilometres, QStringLiteral("km"), title::kKilometresSinceRefuelling}};
}

std::optional<ColumnMapping> ownExportMapping(ImportKind kind, const QStringList& headings) {
    const QList<std::pair<QString, ImportField>> columns = ownExportColumns(kind);
    // Equal lengths make the indexing below valid: 11 columns for trips, 14 for costs.
    if (headings.size() != columns.size())
        return std::nullopt;
    ColumnMapping mapping;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        // Apart from outer blanks the titles must match exactly, case included, and a single
        // difference rejects the whole mapping, leaving the headings to be judged one by one.
        if (headings[i].trimmed() != columns[i].first)
            return std::nullopt;
        mapping << columns[i].second;
    }
    return mapping;
}

ColumnMapping proposedMapping(ImportKind kind, const QStringList& headings,
                              const RememberedHeadings& remembered) {
    if (const std::optional<ColumnMapping> own = ownExportMapping(kind, headings))
        return *own;
    ColumnMapping mapping;
    for (const QString& heading : headings) {
        // A remembered heading settles the matter: the captions are not consulted even if its key
        // is unknown for this kind, and the column is then left out.
        const auto kept = remembered.constFind(normalized(heading));
        std::optional<ImportField> field =
            kept != remembered.cend() ? fieldOfKey(kind, *kept) : fieldOfCaption(kind, heading);
        // Every heading adds an entry, None included, so that positions in the mapping stay those
        // of the columns.
        mapping << field.value_or(ImportField::None);
    }
    return mapping;
}

RememberedHeadings remembered(ImportKind kind, const QStringList& headings, const ColumnMapping& mapping) {
    RememberedHeadings kept;
    // None is among the fields, so a column left out is remembered as such and not guessed again
    // next time. When two headings normalize alike, the later column's field replaces the earlier
    // one's.
    for (qsizetype i = 0; i < headings.size() && i < mapping.size(); ++i)
        for (const ImportFieldInfo& info : importFields(kind))
            if (info.field == mapping[i])
                kept.insert(normalized(headings[i]), info.key);
    return kept;
}

ImportLine::ImportLine(int number, const QStringList& cells, const ColumnMapping& mapping)
    : m_number(number) {
    // A line shorter than the mapping simply lacks its last fields. The first column of a field
    // wins even with an empty cell: "" and "12" both mapped to Kilometres give an empty text.
    for (qsizetype i = 0; i < mapping.size() && i < cells.size(); ++i)
        if (mapping[i] != ImportField::None && !m_cells.contains(mapping[i]))
            m_cells.insert(mapping[i], cells[i].trimmed());
}

CellDate cellDate(const QString& text) {
    const QString cell = text.trimmed();
    if (cell.isEmpty())
        return std::optional<QDate>();
    // "2026-03-05 08:15" and "2026-03-05T08:15:00": the day is what the register keeps.
    const QString day = cell.section(QRegularExpression(QStringLiteral("[ T]")), 0, 0);
    // Validity is checked along with the form, so 31.2.2026 matches the first pattern yet is
    // refused as no day of the calendar.
    for (const QString& format : {QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy-M-d")})
        if (const QDate date = QDate::fromString(day, format); date.isValid())
            return std::optional(date);
    return QStringLiteral("Nieprawidłowa data „%1” (oczekiwana dd.mm.rrrr lub rrrr-mm-dd)").arg(cell);
}

CellNumber cellNumber(const QString& text, const QString& caption) {
    const QString cell = text.trimmed();
    if (cell.isEmpty())
        return std::optional<double>();
    bool ok = false;
    const double number = text::textToFloat(cell, &ok);
    // A parse that succeeds with an infinity or NaN is refused too, so callers get finite numbers
    // only.
    if (!ok || !std::isfinite(number))
        return QStringLiteral("Wartość „%1” w kolumnie „%2” nie jest liczbą").arg(cell, caption);
    return std::optional(number);
}

CellInteger cellInteger(const QString& text, const QString& notWhole) {
    // The caption can stay empty because a refusal from cellNumber is replaced by notWhole.
    const CellNumber number = cellNumber(text, {});
    const auto* value = std::get_if<std::optional<double>>(&number);
    if (!value)
        return notWhole;
    if (!*value)
        return std::optional<int>();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. 12.0 passes as 12 and 12.5 is refused; negative whole numbers pass down to
    // -2147483647.
    if (std::trunc(**value) != **value || std::abs(**value) > 2147483647.0)
        return notWhole;
    return std::optional(static_cast<int>(**value));
}

} // namespace kilostan::reg
