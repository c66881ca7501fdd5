// Changes a closed store file the way it may be found on a failing disk: one table's page
// with its bytes flipped, or the journal mode another program left. Plain SQLite, no store.
#pragma once

#include <QString>

namespace StoreFileDamage {

// The page where `table`'s rows start; 0 when the file has no such table.
int rootPageOf(const QString& path, const QString& table);
// Flips every byte of page `page` (numbered from 1), keeping the file's length.
bool flipPage(const QString& path, int page);
bool setJournalMode(const QString& path, const QString& mode);

} // namespace StoreFileDamage
