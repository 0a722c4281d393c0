#pragma once

#include <QString>

namespace kilostan::db {

// Whether a file is one the engine writes beside a table file while it commits: the rollback
// journal of one table, or the super-journal of a commit over several. Such a file is no data of
// its own; copied elsewhere it would be played back onto whatever table file lies beside it there.
bool isJournalFile(const QString& fileName);

// Puts the table files of a folder into their last committed state: every table file left with a
// hot journal (a save killed mid-commit, a power cut) is opened so that the engine plays the
// journal back; a journal the engine would never play back, written by a commit cut short before
// it touched its table, is removed; and then every super-journal that no journal names any longer
// is removed, so that they do not pile up. Run only while no program has a table of the folder
// open.
void recoverJournals(const QString& folder);

} // namespace kilostan::db
