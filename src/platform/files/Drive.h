#pragma once

#include <QString>

namespace kilostan::files {

// The root that the data folder hangs from: the working directory's drive ("C:\") on Windows;
// elsewhere, having no drive letters, the user's home folder with a trailing "/".
QString drivePrefix();

} // namespace kilostan::files
