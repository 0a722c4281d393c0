/*
 * Compares the folder behind the data alias with the folder whose tables are opened by path, and
 * words the warning when they differ. Both sides go through the same normalising, so spelling,
 * links and, on Windows, letter case do not count as a difference.
 */
#include "shell/DataFolderCheck.h"

#include "data/DataLocation.h"
#include "platform/db/Engine.h"

#include <QDir>
#include <QFileInfo>

namespace kilostan::shell {

namespace {

// canonicalFilePath resolves links but is empty for a path that does not exist, so a missing
// folder falls back to its cleaned absolute path, where "/a/../b" becomes "/b".
QString comparable(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool sameFolder(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    constexpr auto sensitivity = Qt::CaseInsensitive;
#else
    constexpr auto sensitivity = Qt::CaseSensitive;
#endif
    return comparable(a).compare(comparable(b), sensitivity) == 0;
}

std::optional<QString> dataFolderMismatch(db::Engine& engine, const QString& dataFolder) {
    const QString aliasFolder = engine.aliasFolder(data::kDataAlias);
    if (sameFolder(aliasFolder, dataFolder))
        return std::nullopt;
    return QStringLiteral("Alias %1 wskazuje folder %2, a program szuka tablic parametrów i terminów "
                          "w folderze %3. Tablice zostałyby rozdzielone między dwa foldery. "
                          "Zarejestruj alias ponownie programem AddAlias_kilostan dla folderu %3.")
        .arg(data::kDataAlias, QDir::toNativeSeparators(aliasFolder), QDir::toNativeSeparators(dataFolder));
}

} // namespace kilostan::shell
