#pragma once

#include "platform/bind/GridColumn.h"

#include <QList>
#include <QString>

class QWidget;

namespace kilostan::bind {
class DataSource;
class DBGrid;
class DBNavigator;
} // namespace kilostan::bind
namespace kilostan::ui {
class Prompter;
}

namespace kilostan::ref {

// A navigator bar with the program's usual hints and an editable grid over one table: how the
// drivers and the owner are kept, with no checks of the program's own. The grid is
// "DBGrid<name>", the bar "DBNavigator<name>"; what the grid holds is its name for screen readers.
struct NavigatedGrid {
    bind::DBNavigator* navigator;
    bind::DBGrid* grid;
};

NavigatedGrid navigatedGrid(QWidget* parent, const QString& name, const QString& holds,
                            bind::DataSource& source, ui::Prompter& prompter,
                            const QList<bind::GridColumn>& columns);

} // namespace kilostan::ref
