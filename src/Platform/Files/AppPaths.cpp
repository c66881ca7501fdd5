#include "Platform/Files/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace Platform::AppPaths {

Result<QString, FileError> ensurePrivateFolder(const QString& path)
{
    const QString cleanPath = QDir::cleanPath(path);
    const QFileInfo info(cleanPath);
    if (info.isDir())
        return cleanPath;
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent))
        return failure(FileError{QStringLiteral("Could not create the folder %1").arg(parent)});
    // mkdir itself sets the mode, so the folder is never visible with wider permissions.
    if (::mkdir(QFile::encodeName(cleanPath).constData(), 0700) != 0 && errno != EEXIST)
        return failure(
            FileError{QStringLiteral("Could not create the folder %1: %2")
                          .arg(cleanPath, QString::fromLocal8Bit(std::strerror(errno)))});
    if (!QFileInfo(cleanPath).isDir())
        return failure(FileError{QStringLiteral("%1 exists and is not a folder").arg(cleanPath)});
    return cleanPath;
}

Result<QString, FileError> applicationSupportFolder()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return failure(FileError{QStringLiteral("The user's data folder could not be found")});
    return ensurePrivateFolder(dataHome + QLatin1Char('/') + QLatin1String(applicationFolderName));
}

} // namespace Platform::AppPaths
