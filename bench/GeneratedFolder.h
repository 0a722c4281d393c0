#pragma once

#include "platform/db/Engine.h"
#include "platform/ui/Context.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/Prompter.h"

#include <QString>

namespace kilostan::bench {

// How much a generated data folder holds. Every vehicle gets the same number of trips and costs in
// every year, so the work of one vehicle and one month stays the same whatever the folder's size.
struct FolderShape {
    int vehicles = 1;
    int firstYear = 2006;
    int lastYear = 2006;
    int tripsPerYear = 500;
    int costsPerYear = 250;

    int trips() const { return vehicles * (lastYear - firstYear + 1) * tripsPerYear; }
};

// A data folder in the program's full layout, below its own drive prefix and registered under the
// program's alias, filled with vehicles, periods, trips and costs whose stored running sums and
// month totals are what the saves would have left.
class GeneratedFolder {
public:
    GeneratedFolder(const QString& drivePrefix, const FolderShape& shape);

    ui::Context& context() { return m_context; }
    const FolderShape& shape() const { return m_shape; }
    const QString& folder() const { return m_folder; }

private:
    void registerAlias() const;
    void createTables();
    void fill();

    FolderShape m_shape;
    QString m_folder;
    QString m_aliasFile;
    db::Engine m_engine;
    ui::ScriptedPrompter m_prompter;
    ui::HelpViewer m_help;
    ui::Context m_context;
};

} // namespace kilostan::bench
