// What installing or opening a corpus database did.
#pragma once

namespace BibleKit {

enum class BibleInstallResult {
    // There was no database at the destination; the seed was placed there.
    installed,
    // The destination held a database that was not current; it was replaced.
    updated,
    // The destination already held the current database and was left alone.
    alreadyCurrent,
    // The engine uses the shipped database in place.
    bundledReadOnly,
    // As bundledReadOnly, after verified legacy copies were removed.
    bundledReadOnlyWithCleanup,
};

} // namespace BibleKit
