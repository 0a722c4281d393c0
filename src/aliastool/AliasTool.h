#pragma once

#include <QString>
#include <QStringList>

namespace kilostan::aliastool {

// The engine's parameter text of a new alias: the folder under the entry name that the driver
// type expects, as NAME:"VALUE" entries joined by ";".
QString aliasParamText(const QString& driverType, const QString& folder);

// Registers an alias in the alias file from the command-line arguments (program name left out):
// alias name, folder, driver type, each optional. A leading "-" on the name replaces an existing
// alias of that name; an empty folder stands for programFolder (with its trailing separator)
// + "Data". Reports nothing and always returns 0: a refused or failed registration leaves the
// file as it was.
int runAliasTool(const QStringList& args, const QString& aliasFile, const QString& programFolder);

} // namespace kilostan::aliastool
