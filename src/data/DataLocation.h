#pragma once

#include <QString>

namespace kilostan::data {

// The data folder "kilostan\dane_kilostan" below a drive prefix, in the platform's separators;
// the one place that knows where the tables live.
QString dataFolder(const QString& drivePrefix);

} // namespace kilostan::data
