#pragma once

#include <QString>
#include <functional>

namespace kilostan::files {

// Writes a file whole or not at all: write fills a new file beside the target (same folder, so the
// final rename stays on one volume), which then takes the target's place in one step. When write
// fails, or the file cannot be put in place, the target stays as it was and the new file is
// removed. An existing target keeps its permissions.
bool replaceFile(const QString& target, const std::function<bool(const QString& newFile)>& write);

} // namespace kilostan::files
