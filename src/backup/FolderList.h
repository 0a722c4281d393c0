#pragma once

#include <QListWidget>

namespace kilostan::backup {

// A folder list: the folders inside the current folder, with ".." to go up; a double click (or
// Enter) on a folder opens it.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // Opens the folder; false, changing nothing, when it cannot be read.
    bool setDirectory(const QString& folder);
    const QString& directory() const { return m_directory; }
    // Opens the folder of that name inside the current one ("..": the one above).
    bool open(const QString& name);

signals:
    void directoryChanged();

private:
    QString m_directory;
};

} // namespace kilostan::backup
