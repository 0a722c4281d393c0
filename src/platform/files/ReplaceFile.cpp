#include "platform/files/ReplaceFile.h"

#include "platform/files/BlockCopy.h"
#include "platform/files/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace kilostan::files {
namespace {

// A fresh, empty file beside the target that nothing else uses; empty when none can be made.
QString reserveNewFile(const QFileInfo& target) {
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open())
        return {};
    file.setAutoRemove(false);
    return file.fileName();
}

// The target's permissions when it exists, otherwise those of a file the user made himself.
QFile::Permissions permissionsFor(const QFileInfo& target) {
    if (target.exists())
        return QFile::permissions(target.absoluteFilePath());
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup |
           QFile::ReadOther;
}

// Replaces an existing target in one step, on every system (a plain QFile::rename would not).
bool moveOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            error);
    return !error;
}

} // namespace

bool replaceFile(const QString& target, const std::function<bool(const QString& newFile)>& write) {
    const QFileInfo info(target);
    const QString newFile = reserveNewFile(info);
    if (newFile.isEmpty())
        return false;
    if (!write(newFile) || !QFile::setPermissions(newFile, permissionsFor(info)) || !syncFile(newFile) ||
        !moveOver(newFile, info.absoluteFilePath())) {
        QFile::remove(newFile);
        return false;
    }
    // The file is in place; writing the folder's names to disk only makes the new one last.
    syncFolder(info.absolutePath());
    return true;
}

} // namespace kilostan::files
