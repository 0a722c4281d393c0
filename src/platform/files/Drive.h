#pragma once

#include <QString>

namespace kilostan::files {

// The root that the data folder hangs from: the working directory's drive ("C:\") on Windows;
// elsewhere, having no drive letters, the user's home folder with a trailing "/".
QString drivePrefix();

// False where the drive prefix and the configuration folder would hang from an unknown home:
// without HOME, Qt takes the root of the file system for it, and nothing may be written there.
bool homeFolderKnown();
// What a program that refuses to start without a home folder says.
QString unknownHomeMessage();

} // namespace kilostan::files
