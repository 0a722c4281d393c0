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
// holds one value per column; a null value leaves the field empty.
void writeParadoxTable(const QString& file, const QList<ParadoxColumn>& columns,
                       const QList<QVariantList>& rows);

// The columns a Paradox table of this layout had.
QList<ParadoxColumn> paradoxColumns(const db::TableLayout& layout);

// A table of the catalogue's layout in Paradox form; each record names the values it has.
void writeParadoxTable(const QString& file, const db::TableLayout& layout, const QList<QVariantMap>& records);

} // namespace kilostan::test
