#pragma once

#include <QString>

namespace kilostan::data {

// The database alias through which the program reaches its tables.
inline const QString kDataAlias = QStringLiteral("dane_kil");

// The data folder "kilostan\dane_kilostan" below a drive prefix, in the platform's separators;
// the one place that knows where the tables live.
QString dataFolder(const QString& drivePrefix);

} // namespace kilostan::data
