// File handling shared by the installers, the restore and the legacy-copy clean-up: items looked
// at without following links, private folders, owner-only staging files created exclusively,
// atomic renames and a database's SQLite sidecars.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace BibleKit::CorpusFiles {

// Something, a dangling link included, stands at the path.
bool isPresent(const QString& path);
// A regular file that is not a symbolic link.
bool isRegularFile(const QString& path);
// A folder that is not a symbolic link.
bool isPlainDirectory(const QString& path);

// The path's errno as a file error.
BibleError systemError(const QString& path, int error);

// Creates the folder and its missing parents with mode 0700; existing folders keep theirs.
BibleResult<void> makePrivateDirectory(const QString& path);
// A fresh name in the folder: prefix, an upper-case UUID, suffix.
QString stagingPath(const QString& folder, const QString& prefix, const QString& suffix);
// Creates the file exclusively, without following a link, mode 0600, and hands its descriptor to
// write; the data are flushed to the disk before it is closed.
BibleResult<void> writeNewFile(const QString& path,
                               const std::function<BibleResult<void>(int descriptor)>& write);
BibleResult<void> writeAll(int descriptor, const char* data, qsizetype size, const QString& path);
// Copies a regular file to a new owner-only file.
BibleResult<void> copyToNewFile(const QString& source, const QString& destination);
// rename(2), then a flush of the destination's folder.
BibleResult<void> renameInto(const QString& source, const QString& destination);
// Removes a file, ignoring every failure.
void discard(const QString& path);

// The database path with "-wal", "-shm" and, when asked, "-journal" appended, in that order.
QStringList sidecars(const QString& databasePath, bool withJournal);
// The first sidecar present, or empty.
QString firstPresentSidecar(const QString& databasePath, bool withJournal);
BibleResult<void> removeSidecars(const QString& databasePath, bool withJournal);

} // namespace BibleKit::CorpusFiles
