#pragma once

#include <QString>
#include <optional>

namespace kilostan::db {
class Engine;
}

namespace kilostan::shell {

bool sameFolder(const QString& a, const QString& b);

// The tables opened by alias and those opened by path must lie in one folder. When the alias
// points elsewhere than the data folder on the drive, the user is told once at start instead of
// having the tables silently split between two folders. An alias that is not registered is an
// engine error, raised here.
std::optional<QString> dataFolderMismatch(db::Engine& engine, const QString& dataFolder);

} // namespace kilostan::shell
