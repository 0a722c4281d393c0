#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

namespace kilostan::test {

// A small volume of its own (a tmpfs of the given size) mounted on a folder for one test: a
// diskette, a stick or a full disk made real. Only root may mount; elsewhere mounted() is false
// and the test skips itself.
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, int kilobytes) : m_folder(folder) {
#ifdef Q_OS_LINUX
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted =
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
#else
        Q_UNUSED(kilobytes);
#endif
    }
    ~TmpfsMount() {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const {
        return m_mounted;
    }
    const QString& folder() const {
        return m_folder;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace kilostan::test
