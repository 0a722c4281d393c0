#include "platform/files/Drive.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <optional>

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

VolumeDrive::VolumeDrive(QString name, QString root, bool diskette)
    : m_name(std::move(name)), m_root(std::move(root)), m_diskette(diskette) {}

namespace {

// A volume that answers; none for an empty diskette drive or a vanished mount.
std::optional<QStorageInfo> readyVolume(const QString& root) {
    if (!QFileInfo(root).isDir())
        return std::nullopt;
    QStorageInfo volume(root);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume;
}

// File systems that hold no files of anyone's: the kernel's views of processes, devices and
// settings.
bool isPseudoFileSystem(const QByteArray& type) {
    static const QList<QByteArray> pseudo = {
        "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
        "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
        "proc",   "pstore",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tracefs"};
    return pseudo.contains(type.toLower());
}

// Folders the system mounts for its own running state and boot files; a stick mounted by the
// desktop under /run/media belongs to the user.
bool isSystemMountPoint(const QString& root) {
    const QString path = QDir::cleanPath(root);
    if (path.startsWith(QStringLiteral("/run/media/")))
        return false;
    // Emptied at every start: no place for an archive, though a volume mounted inside may be one.
    if (path == u"/tmp")
        return true;
    for (const char* system : {"/proc", "/sys", "/dev", "/run", "/boot", "/efi"}) {
        const QString folder = QString::fromLatin1(system);
        if (path == folder || path.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

VolumeFacts factsOf(const QStorageInfo& volume) {
    const QFileInfo root(volume.rootPath());
    return {volume.rootPath(), volume.fileSystemType(), volume.isValid() && volume.isReady(),
            volume.isReadOnly(), root.isDir() && root.isWritable()};
}

QString driveName(const QString& root) {
#ifdef Q_OS_WIN
    return root.left(2).toUpper();
#else
    return QDir::cleanPath(root);
#endif
}

bool isDisketteRoot(const QString& root) {
#ifdef Q_OS_WIN
    const QChar letter = root.at(0).toUpper();
    return letter == QLatin1Char('A') || letter == QLatin1Char('B');
#else
    Q_UNUSED(root);
    return false;
#endif
}

} // namespace

bool isArchiveVolume(const VolumeFacts& volume) {
    return volume.ready && !volume.readOnly && volume.writableFolder &&
           !isPseudoFileSystem(volume.fileSystemType) && !isSystemMountPoint(volume.rootPath);
}

qint64 VolumeDrive::freeBytes() const {
    const auto volume = readyVolume(m_root);
    return volume ? volume->bytesAvailable() : -1;
}

qint64 VolumeDrive::capacityBytes() const {
    const auto volume = readyVolume(m_root);
    return volume ? volume->bytesTotal() : -1;
}

DriveList systemDrives(const QString& drivePrefix) {
    DriveList drives{std::make_shared<VolumeDrive>(driveName(drivePrefix), drivePrefix)};
    const QStorageInfo programVolume(drivePrefix);
#ifdef Q_OS_WIN
    // Diskette drives answer only with a diskette in them, so they are listed from the drive letters.
    for (const QFileInfo& root : QDir::drives())
        if (isDisketteRoot(root.path()))
            drives << std::make_shared<VolumeDrive>(driveName(root.path()), root.path(), true);
#endif
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume != programVolume && !isDisketteRoot(volume.rootPath()) && isArchiveVolume(factsOf(volume)))
            drives << std::make_shared<VolumeDrive>(driveName(volume.rootPath()), volume.rootPath());
    return drives;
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
