#pragma once

#include "platform/db/Engine.h"

#include <QDir>
#include <QTemporaryDir>

namespace kilostan::test {

// A fresh data folder with an engine whose alias file and drive prefix lie in a temporary folder.
struct TempEngine {
    QTemporaryDir root;
    QString prefix = root.path() + QStringLiteral("/");
    QString folder = prefix + QStringLiteral("kilostan/dane_kilostan");
    QString aliasFile = root.path() + QStringLiteral("/config/kilostan/aliases.cfg");
    db::Engine engine{aliasFile, prefix};

    TempEngine() { QDir().mkpath(folder); }
};

} // namespace kilostan::test
