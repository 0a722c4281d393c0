#pragma once

#include "platform/export/CsvReader.h"
#include "register/core/ImportColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kilostan::db {
class Engine;
}

namespace kilostan::reg {

// What the user chose beside the file and its mapping.
struct ImportChoices {
    ImportKind kind = ImportKind::Trips;
    int vehicle = 0;       // NrKol_Pojazdu
    QString rateText;      // the vehicle's per-km rate, for trips whose file gives none
    QString expenseKind;   // for bills whose file names none
    int sharePercent = 50; // the VAT counted into costs, for bills whose file does not tell
};

struct RefusedLine {
    int line = 0;
    QString reason;
};

// What an import stores, line by line in the order it stores them (by date), each beginning with
// its line number, under the captions of previewCaptions, texts as the fields keep them; the lines
// refused with the reason; and the lines stored with a text cut to its field's size, with which.
struct ImportOutcome {
    QList<QStringList> stored;
    QList<RefusedLine> refused;
    QList<RefusedLine> cut;
    bool committed = false;
};

// The captions of the preview's columns.
QStringList previewCaptions(ImportKind kind);

// Runs the lines of the file through the register's own saves, as if each were typed on its page in
// its month: a trip with "Nowy przejazd" and "Zapisz", a bill with "Nowy koszt" and "Zapisz", each
// with the checks and recomputations of that save, in the order of their dates. Everything runs in
// one transaction over the trips, costs and vehicles: with commit, it is stored when no line was
// refused; otherwise, or when anything fails, it is all rolled back and the folder stays as it was.
// A line dated in a month that has no period yet is refused as the register offers no such month.
// dataFolder: where Parametry.db tells whether the tables have their added columns.
ImportOutcome importCsv(db::Engine& engine, const QString& dataFolder, const exporting::CsvTable& table,
                        const ColumnMapping& mapping, const ImportChoices& choices, bool commit);

} // namespace kilostan::reg
