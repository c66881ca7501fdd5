// The application's files that the local-account deletion removes: the pending meeting
// submission (".meeting-submission/pending-v1.json") and the automatic backups in "Backups"
// ("orv-velmo-auto-", "ov-velmo-auto-" and "tallybook-auto-" JSON files), both inside the
// application's folder. Nothing else in those folders is touched.
#pragma once

#include "Platform/Files/AppPaths.h"

#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

namespace LocalAccountFiles {

// Absent is success.
Platform::Result<void, Platform::FileError>
removePendingMeetingSubmission(const QString& applicationFolder);
// Stops at the first backup that cannot be removed; those removed before stay removed. The
// number removed; no folder is success with none.
Platform::Result<int, Platform::FileError> removeAutomaticBackups(const QString& applicationFolder);

} // namespace LocalAccountFiles
