#pragma once

#include "backup/ArchiveWindow.h"

namespace kilostan::backup {

struct CopyOutcome;

// Copies every file of the data folder to a dated archive folder on the program's drive or on
// another drive, or onto diskettes.
class TKopiujProgram : public ArchiveWindow {
    Q_OBJECT
public:
    // drives: the program's drive first; users: whoever keeps the data folder's files open.
    TKopiujProgram(ui::Context& context, DataFolderUsers& users, files::DriveSource drives,
                   QWidget* parent = nullptr);

    void KopiujClick();

protected:
    QString missingFolderMessage() const override;

private:
    class Diskettes;

    void copyToFolder(const QString& archive, const QString& destination);
    void copyToDiskettes();
    void reportFileFailure(const CopyOutcome& outcome);
    void showCopyCaptions();
    // Reopens the tables, resets the archive view and says whether every byte was copied.
    void finish(const CopyOutcome& outcome);
};

} // namespace kilostan::backup
