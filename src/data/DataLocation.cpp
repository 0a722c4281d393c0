/*
 * Joins a drive prefix and the fixed data subfolder, without checking that either exists.
 */
#include "data/DataLocation.h"

#include <QDir>

namespace kilostan::data {

QString dataFolder(const QString& drivePrefix) {
    return QDir::toNativeSeparators(QDir(drivePrefix).filePath(QStringLiteral("kilostan/dane_kilostan")));
}

} // namespace kilostan::data
