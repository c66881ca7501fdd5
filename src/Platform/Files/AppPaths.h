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

// The application's folder under the XDG cache home, created as the one above: files it may lose
// at any time, remade as they are needed.
Result<QString, FileError> applicationCacheFolder();

// The same rule for any folder: used by the above and by subfolders of other areas.
Result<QString, FileError> ensurePrivateFolder(const QString& path);

} // namespace AppPaths
} // namespace Platform
