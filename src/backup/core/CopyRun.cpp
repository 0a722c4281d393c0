/*
 * Copies single files through files::copyFile and turns its block progress into listener calls,
 * carrying the byte and file counters from one file to the next.
 */
#include "backup/core/CopyRun.h"

#include <QFileInfo>

namespace kilostan::backup {

files::CopyFailure CopyRun::copy(const QString& source, const QString& destination,
                                 const QString& shownDestination, files::DiskWrite diskWrite) {
    const FileCopy file{source, shownDestination, ++m_started, QFileInfo(source).size()};
    m_listener.fileStarted(file);
    return files::copyFile(
        source, destination,
        [this, &file](const files::BlockProgress& progress) {
            // Blocks written before a failure stay counted.
            m_copied += progress.block;
            m_listener.blockCopied(file, progress.copied, m_copied, m_total);
        },
        diskWrite);
}

} // namespace kilostan::backup
