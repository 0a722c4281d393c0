#pragma once

#include "platform/files/BlockCopy.h"

#include <QString>
#include <QStringList>

namespace kilostan::backup {

// One file of a backup or restore as the user sees it.
struct FileCopy {
    QString source;
    QString destination; // where the file ends up, even while it is written to a folder beside
    int number = 0;      // files started so far, this one included
    qint64 size = 0;
};

// Told of every step of a copy, to show it as it goes.
class CopyListener {
public:
    virtual ~CopyListener() = default;
    // The free space of the target drive, measured before the copying (for diskettes: before
    // each file); the copy then shows it minus what it has written since.
    virtual void freeSpaceMeasured(qint64 freeKb) = 0;
    virtual void fileStarted(const FileCopy& file) = 0;
    // After each block: bytes of this file written so far, and of the whole run out of its total.
    virtual void blockCopied(const FileCopy& file, qint64 fileCopied, qint64 runCopied, qint64 runTotal) = 0;
};

// The counters of one backup or restore: total bytes, bytes copied, files started.
class CopyRun {
public:
    CopyRun(qint64 total, CopyListener& listener) : m_total(total), m_listener(listener) {}

    // Copies one file, telling the listener as it goes; shownDestination is where the file ends up.
    files::CopyFailure copy(const QString& source, const QString& destination,
                            const QString& shownDestination,
                            files::DiskWrite diskWrite = files::DiskWrite::BeforeReturn);

    qint64 copied() const { return m_copied; }
    qint64 total() const { return m_total; }
    CopyListener& listener() { return m_listener; }

private:
    qint64 m_total;
    qint64 m_copied = 0;
    int m_started = 0;
    CopyListener& m_listener;
};

// How a backup or a restore ended.
struct CopyOutcome {
    qint64 copied = 0;
    qint64 total = 0;
    files::CopyFailure failure = files::CopyFailure::None;
    QString failedFile;  // the file the failure names
    QStringList skipped; // links, named pipes and devices left out
    bool complete() const { return failure == files::CopyFailure::None && copied == total; }
};

} // namespace kilostan::backup
