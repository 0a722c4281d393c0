#pragma once

#include "backup/ArchiveWindow.h"

namespace kilostan::backup {

struct RestoreOutcome;

// Restores the data folder from one archive folder made by the backup.
class TOdtwarzanieDanych : public ArchiveWindow {
    Q_OBJECT
public:
    // drives: the program's drive first; users: whoever keeps the data folder's files open.
    TOdtwarzanieDanych(ui::Context& context, DataFolderUsers& users, files::DriveSource drives,
                       QWidget* parent = nullptr);

    void OdtworzClick();

protected:
    QString missingFolderMessage() const override;

private:
    bool isArchiveFolder(const QString& folder) const;
    void report(const RestoreOutcome& outcome);
};

} // namespace kilostan::backup
