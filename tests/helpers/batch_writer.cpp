// Appends records to the table "Przejazdy" of a folder in batches of a given size, numbering
// each batch in the field "Kilometry", until it is killed. Used by the crash tests.
#include "platform/db/Engine.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    kilostan::db::Engine engine{QString(), QString()};
    kilostan::db::Table table(engine);
    table.setDatabaseName(args[1]);
    table.setTableName(QStringLiteral("Przejazdy"));
    table.open();
    const int batchSize = args[2].toInt();
    for (int batchNumber = table.recordCount() / batchSize + 1;; ++batchNumber) {
        kilostan::db::Table::Batch batch(table);
        for (int i = 0; i < batchSize; ++i) {
            table.append();
            table.setValue(QStringLiteral("Kilometry"), batchNumber);
            table.post();
        }
        batch.commit();
        std::fputs("committed\n", stdout);
        std::fflush(stdout);
    }
}
