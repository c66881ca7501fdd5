// Where the application keeps its files: the folder "Ov Velmo Beta" under the XDG data home, and
// one of the same name under the XDG cache home.
#pragma once

#include <QString>

namespace Platform {

template <class T, class E> class Result;

struct FileError {
    QString message;
};

namespace AppPaths {

inline constexpr const char* applicationFolderName = "Ov Velmo Beta";

// The application's folder, created owner-only (0700) with any missing parents.
// A folder that exists already is used unchanged, whatever its permissions.
Result<QString, FileError> applicationSupportFolder();

// That folder's path, nothing created: where to look for a file that may not exist.
Result<QString, FileError> applicationSupportPath();

// The path of the application's folder under the XDG cache home, nothing created: files it may
// lose at any time, whose writer makes the folder (`ensurePrivateFolder`) as it writes.
Result<QString, FileError> applicationCachePath();

// The same rule for any folder: used by the above and by subfolders of other areas.
Result<QString, FileError> ensurePrivateFolder(const QString& path);

} // namespace AppPaths
} // namespace Platform
