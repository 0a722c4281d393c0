#pragma once

#include "backup/FolderList.h"
#include "backup/core/CopyRun.h"
#include "backup/core/DataFolderUsers.h"
#include "data/DataLocation.h"
#include "platform/files/Drive.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <gtest/gtest.h>

namespace kilostan::test {

// A drive of a test: a folder stands for its root, the test sets its capacity, and its free
// space is what the files in it leave. A diskette can be taken out (its folder moves away) and
// an empty one put in.
class FakeDrive : public files::Drive {
public:
    FakeDrive(QString name, QString root, qint64 capacity, bool diskette)
        : m_name(std::move(name)), m_root(std::move(root)), m_capacity(capacity), m_diskette(diskette) {
        QDir().mkpath(m_root);
    }
    QString name() const override { return m_name; }
    QString root() const override { return m_root; }
    bool isDiskette() const override { return m_diskette; }
    qint64 capacityBytes() const override { return inserted() ? m_capacity : -1; }
    qint64 freeBytes() const override {
        if (!inserted())
            return -1;
        qint64 used = 0;
        for (QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            used += it.nextFileInfo().size();
        return std::max<qint64>(0, m_capacity - used);
    }
    bool inserted() const { return QFileInfo(m_root).isDir(); }
    // Takes the diskette out; what it holds is kept in the given folder.
    void takeOut(const QString& keptIn) {
        QDir().mkpath(QFileInfo(keptIn).absolutePath());
        ASSERT_TRUE(QDir().rename(m_root, keptIn));
    }
    void putInEmpty() { QDir().mkpath(m_root); }

private:
    QString m_name, m_root;
    qint64 m_capacity;
    bool m_diskette;
};

// Counts how often the data folder was released and resumed.
struct CountingUsers : backup::DataFolderUsers {
    int released = 0;
    int resumed = 0;
    void releaseDataFolder() override { ++released; }
    void resumeDataFolder() override { ++resumed; }
    bool holdingTablesClosed() const { return released > resumed; }
};

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QByteArray bytes(int size, char fill) {
    return QByteArray(size, fill);
}

// Every file under a folder by its path inside it, with a digest of its content.
inline QMap<QString, QByteArray> folderContent(const QString& folder) {
    QMap<QString, QByteArray> content;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            content.insert(QDir(folder).relativeFilePath(path),
                           QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return content;
}

template <typename Widget = QWidget> Widget& child(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        throw std::runtime_error(std::string("no control ") + name);
    return *widget;
}

inline void press(QWidget& window, const char* name) {
    child<QAbstractButton>(window, name).click();
}

inline QString labelText(QWidget& window, const char* name) {
    return child<QLabel>(window, name).text();
}

// A data folder as the program keeps it, the program's drive over its prefix and the drives a
// test adds, and the context with a scripted prompter.
struct BackupScene {
    AppFixture app;
    CountingUsers users;
    files::DriveList drives{
        std::make_shared<files::VolumeDrive>(QStringLiteral("Dysk programu"), app.env.prefix)};
    files::DriveSource driveSource = [this] { return drives; };

    explicit BackupScene(bool withCoreTables = true) : app(withCoreTables) {}

    QString dataFolder() const { return data::dataFolder(app.env.prefix); }
    QString programArchive() const {
        return QDir(app.env.prefix).filePath(QStringLiteral("kilostan/Archiwum.Kil"));
    }
    QString today() const { return app.today.toString(QStringLiteral("dd_MM_yyyy")); }

    template <typename Drive> std::shared_ptr<Drive> add(std::shared_ptr<Drive> drive) {
        drives << drive;
        return drive;
    }

    // Chooses a drive on the archive side as the user does.
    static void chooseArchiveDrive(QWidget& window, const QString& name) {
        auto& combo = child<QComboBox>(window, "DyskDlaArchiwum");
        combo.setCurrentIndex(combo.findText(name));
        emit combo.activated(combo.currentIndex());
    }
    static backup::FolderList& archiveFolders(QWidget& window) {
        return child<backup::FolderList>(window, "KatalogDlaArchiwum");
    }
};

// What a backup of the program says when it copied everything.
inline const QString kCopied = QStringLiteral("KOPIA PROGRAMU WYKONANA PRAWIDŁOWO");

// A copy run watched by nobody.
struct QuietListener : backup::CopyListener {
    void freeSpaceMeasured(qint64) override {}
    void fileStarted(const backup::FileCopy&) override {}
    void blockCopied(const backup::FileCopy&, qint64, qint64, qint64) override {}
};

} // namespace kilostan::test
