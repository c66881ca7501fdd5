// Dated copies of the local data document on disk: one JSON file per write, named
// "orv-velmo-auto-" (or, for one the user asked for, "orv-velmo-backup-") + local time
// "yyyyMMdd-HHmmss" + ".json", in "Backups" inside the
// application folder. The folder is created owner-only (0700) like its parent, and each file
// is written atomically and owner-only (0600). No schedule and no memory: callers decide
// when; nothing is ever pruned except by removeAllBackups.
#pragma once

#include "Platform/Files/AppPaths.h"
#include "Sync/LocalDataDocument.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

namespace LocalDataBackup {

struct Result {
    QString path; // the file just written
    bool operator==(const Result&) const = default;
};

// "Backups" in the application folder, which is created when missing; "Backups" is not.
Platform::Result<QString, Platform::FileError> defaultBackupDirectory();

enum class Trigger { automatic, user };

// `now` only names the file (in the time zone current when the first name was made); a file
// of the same name is replaced. No directory means the default one.
Platform::Result<Result, Platform::FileError>
writeBackup(const LocalDataDocument& document, const QDateTime& now,
            const std::optional<QString>& directory = std::nullopt,
            Trigger trigger = Trigger::automatic);

// Removes the folder's visible files named "orv-velmo-auto-", "ov-velmo-auto-" or
// "tallybook-auto-" followed by anything and ending in ".json" (letter case as written), in
// listing order; the first failure stops and is returned. 0 for a folder that is not there.
Platform::Result<int, Platform::FileError>
removeAllBackups(const std::optional<QString>& directory = std::nullopt);

// The most recently written backup (automatic or asked for) in the folder, for a user who has
// to choose one; none when the folder holds none or cannot be had.
std::optional<QString> latestBackup(const std::optional<QString>& directory = std::nullopt);

} // namespace LocalDataBackup
