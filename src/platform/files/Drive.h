#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace kilostan::files {

// The root that the data folder hangs from: the working directory's drive ("C:\") on Windows;
// elsewhere, having no drive letters, the user's home folder with a trailing "/".
QString drivePrefix();

// Sizes and free space are shown in whole kilobytes.
constexpr qint64 kilobytes(qint64 bytes) {
    return bytes / 1024;
}

// A place the archive can be written to or read from: a lettered drive on Windows, a mounted
// volume elsewhere.
class Drive {
public:
    virtual ~Drive() = default;
    // What the drive lists show: "C:", "A:", or a volume's folder.
    virtual QString name() const = 0;
    // The folder every archive path of the drive starts from.
    virtual QString root() const = 0;
    // A diskette drive (A: or B:): its archive is wiped and refilled, diskette after diskette.
    virtual bool isDiskette() const = 0;
    // Free space and capacity in bytes; -1 while the drive cannot be read (no diskette in it).
    virtual qint64 freeBytes() const = 0;
    virtual qint64 capacityBytes() const = 0;
};

// A drive as the operating system reports it.
class VolumeDrive : public Drive {
public:
    VolumeDrive(QString name, QString root, bool diskette = false);
    QString name() const override { return m_name; }
    QString root() const override { return m_root; }
    bool isDiskette() const override { return m_diskette; }
    qint64 freeBytes() const override;
    qint64 capacityBytes() const override;

private:
    QString m_name;
    QString m_root;
    bool m_diskette;
};

using DriveList = QList<std::shared_ptr<Drive>>;
// Where a window gets its drives from each time it lists them: the program's drive first.
using DriveSource = std::function<DriveList()>;

// What the drive lists go by when they look at a mounted volume.
struct VolumeFacts {
    QString rootPath;
    QByteArray fileSystemType;
    bool ready = true;
    bool readOnly = false;
    bool writableFolder = true; // its root is a folder the user may write in
};

// Whether a mounted volume is offered as a drive for the archive: every volume that is ready and
// the user may write to (a fixed disk, a stick, a network share), but none of the file systems
// the system keeps for itself (processes, devices, the running state, the boot files).
bool isArchiveVolume(const VolumeFacts& volume);

// The program's drive first, its root the drive prefix, then every other mounted volume offered
// for the archive (isArchiveVolume), each with its own free space; on Windows the diskette drives
// A: and B: too, where the system has them.
DriveList systemDrives(const QString& drivePrefix);

// False where the drive prefix and the configuration folder would hang from an unknown home:
// without HOME, Qt takes the root of the file system for it, and nothing may be written there.
bool homeFolderKnown();
// What a program that refuses to start without a home folder says.
QString unknownHomeMessage();

} // namespace kilostan::files
