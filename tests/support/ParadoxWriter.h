#pragma once

#include "platform/db/Schema.h"
#include "platform/paradox/ParadoxTable.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kilostan::test {

struct ParadoxColumn {
    QString name;
    paradox::ParadoxType type;
    int length; // bytes in the record
};

// Writes a Paradox table (and its memo file beside it, when it has memo columns) with the
// library's own writing functions, texts in Windows-1250 as the old program wrote them. A row
// holds one value per column; a null value leaves the field empty. blockKilobytes sets the size
// of the data blocks; 0 leaves it to the library (2, 3 or 16 by the record's size).
void writeParadoxTable(const QString& file, const QList<ParadoxColumn>& columns,
                       const QList<QVariantList>& rows, int blockKilobytes = 0);

// The columns a Paradox table of this layout had.
QList<ParadoxColumn> paradoxColumns(const db::TableLayout& layout);

// A table of the catalogue's layout in Paradox form; each record names the values it has.
void writeParadoxTable(const QString& file, const db::TableLayout& layout, const QList<QVariantMap>& records,
                       int blockKilobytes = 0);

// The bytes one record of the layout takes in a Paradox table.
int paradoxRecordSize(const db::TableLayout& layout);

// Record number `index` (from 0) of a made-up table of the layout: each field holds a value of
// its type that changes from record to record (texts in Polish, up to the field's full width,
// memos short and long), and a field in every few records is empty. The record number field
// counts from 1.
QVariantMap sampleRecord(const db::TableLayout& layout, int index);

// A data folder as an older installation left it, in the catalogue's full layout: two vehicles,
// the given numbers of trips, costs and routes over the months from January 2005 on, with the
// periods, a rate, trip purposes and expenses they use.
void writeParadoxFolder(const QString& folder, int trips, int costs, int routes);

} // namespace kilostan::test
