#include "aliastool/AliasTool.h"

#include "platform/db/AliasConfig.h"

#include <exception>

namespace kilostan::aliastool {

namespace {

struct Settings {
    QString alias = QStringLiteral("dane_kil");
    bool replace = false;
    QString folder = QStringLiteral("\\kilostan\\dane_kilostan");
    QString driverType = QStringLiteral("PARADOX");
};

Settings readSettings(const QStringList& args, const QString& programFolder) {
    Settings settings;
    if (args.size() > 0) {
        settings.alias = args.at(0);
    }
    if (args.size() > 1) {
        settings.folder = args.at(1).isEmpty() ? programFolder + QStringLiteral("Data") : args.at(1);
    }
    if (args.size() > 2) {
        settings.driverType = args.at(2);
    }
    if (settings.alias.startsWith(u'-')) {
        settings.alias.remove(0, 1);
        settings.replace = true;
    }
    return settings;
}

// The folder and driver type go into the parameter text between quotes of its own: one that
// closes them would add entries of its own choosing, so each setting must fit as it is.
bool isSafe(const Settings& settings) {
    return db::fitsAliasFile(settings.alias) && db::fitsAliasFile(settings.folder) &&
           db::fitsAliasFile(settings.driverType);
}

bool isDriverType(const QString& driverType, const char* name) {
    return driverType.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isFileDriver(const QString& driverType) {
    return isDriverType(driverType, "STANDARD") || isDriverType(driverType, "PARADOX") ||
           isDriverType(driverType, "DBASE") || isDriverType(driverType, "ASCIIDRV");
}

QString aliasType(const QString& driverType) {
    return isDriverType(driverType, "STANDARD") ? QStringLiteral("PARADOX") : driverType;
}

QString paramEntry(const QString& name, const QString& value) {
    return QStringLiteral("%1:\"%2\"").arg(name, value);
}

} // namespace

QString aliasParamText(const QString& driverType, const QString& folder) {
    if (isFileDriver(driverType)) {
        return QStringList{paramEntry(QStringLiteral("PATH"), folder),
                           paramEntry(QStringLiteral("DEFAULT DRIVER"), driverType),
                           paramEntry(QStringLiteral("ENABLE BCD"), QStringLiteral("FALSE"))}
            .join(u';');
    }
    if (isDriverType(driverType, "INTRBASE")) {
        return paramEntry(QStringLiteral("SERVER NAME"), folder);
    }
    return paramEntry(QStringLiteral("DATABASE NAME"), folder);
}

int runAliasTool(const QStringList& args, const QString& aliasFile, const QString& programFolder) {
    const Settings settings = readSettings(args, programFolder);
    if (!isSafe(settings))
        return 0;
    try {
        db::AliasConfig config(aliasFile);
        config.load();
        // The removal reaches the file only through save(), after the new alias was accepted,
        // so a refused alias also keeps the one it was to replace.
        if (settings.replace && config.contains(settings.alias)) {
            config.remove(settings.alias);
        }
        // Name and type are stored as given: arguments and alias file are both UTF-8.
        config.add(settings.alias, aliasType(settings.driverType),
                   aliasParamText(settings.driverType, settings.folder));
        config.save();
    } catch (const std::exception&) {
        // The tool reports nothing; the file keeps its previous content.
    }
    return 0;
}

} // namespace kilostan::aliastool
