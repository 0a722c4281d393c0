#include "platform/files/Drive.h"

#include <QDir>

namespace kilostan::files {

QString drivePrefix() {
#ifdef Q_OS_WIN
    // currentPath() starts "C:/..." for any folder on a lettered drive.
    return QDir::currentPath().left(1) + QStringLiteral(":\\");
#else
    QString home = QDir::homePath();
    if (!home.endsWith(QLatin1Char('/')))
        home += QLatin1Char('/');
    return home;
#endif
}

bool homeFolderKnown() {
#ifdef Q_OS_WIN
    return true;
#else
    return !qEnvironmentVariableIsEmpty("HOME");
#endif
}

QString unknownHomeMessage() {
    return QStringLiteral("Nie ustalono folderu domowego użytkownika (zmienna HOME nie jest ustawiona): "
                          "nic nie zostało zapisane");
}

} // namespace kilostan::files
