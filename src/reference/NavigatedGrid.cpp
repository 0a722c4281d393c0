/*
 * Builds a navigator bar and a grid over the same data source, so that both act on one current
 * record, and leaves it to the caller to place them in a layout.
 */
#include "reference/NavigatedGrid.h"

#include "platform/bind/DBGrid.h"
#include "platform/bind/DBNavigator.h"

#include <QHeaderView>

namespace kilostan::ref {

NavigatedGrid navigatedGrid(QWidget* parent, const QString& name, const QString& holds,
                            bind::DataSource& source, ui::Prompter& prompter,
                            const QList<bind::GridColumn>& columns) {
    auto* navigator = new bind::DBNavigator(parent);
    navigator->setObjectName(QStringLiteral("DBNavigator") + name);
    navigator->setPrompter(&prompter);
    navigator->setDataSource(&source);
    auto* grid = new bind::DBGrid(parent);
    grid->setObjectName(QStringLiteral("DBGrid") + name);
    grid->setAccessibleName(holds);
    grid->setPrompter(&prompter);
    grid->setDataSource(&source);
    grid->setColumns(columns);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The struct only carries the pointers; given a parent, Qt deletes both widgets along with it.
    return {navigator, grid};
}

} // namespace kilostan::ref
