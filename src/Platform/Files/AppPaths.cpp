/*
 * Works out the application's data and cache folders from the XDG locations and creates folders
 * readable by their owner alone. The path functions only join names and touch no disk;
 * applicationSupportFolder passes its path on to ensurePrivateFolder, which does the creating.
 * Failures come back as a FileError with a message in Portuguese.
 */
#include "Platform/Files/AppPaths.h"

#include "Platform/Core/Result.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace Platform::AppPaths {

Result<QString, FileError> ensurePrivateFolder(const QString& path)
{
    // Cleaning drops a trailing slash, which matters below: the parent of /a/b/ would be taken as
    // /a/b itself, and mkpath would then create the folder with default permissions instead of
    // 0700.
    const QString cleanPath = QDir::cleanPath(path);
    const QFileInfo info(cleanPath);
    if (info.isDir())
        return cleanPath;
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent))
        return failure(FileError{QStringLiteral("Não foi possível criar a pasta %1").arg(parent)});
    // mkdir itself sets the mode, so the folder is never visible with wider permissions.
    if (::mkdir(QFile::encodeName(cleanPath).constData(), 0700) != 0 && errno != EEXIST)
        return failure(
            FileError{QStringLiteral("Não foi possível criar a pasta %1: %2")
                          .arg(cleanPath, QString::fromLocal8Bit(std::strerror(errno)))});
    // EEXIST is let through above because another process may have made the folder meanwhile; a
    // fresh QFileInfo then tells a folder from a file, where the earlier one could answer from its
    // cache.
    if (!QFileInfo(cleanPath).isDir())
        return failure(FileError{QStringLiteral("%1 já existe e não é uma pasta").arg(cleanPath)});
    return cleanPath;
}

Result<QString, FileError> applicationSupportPath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return failure(FileError{QStringLiteral("A pasta de dados do usuário não foi encontrada")});
    return dataHome + QLatin1Char('/') + QLatin1String(applicationFolderName);
}

Result<QString, FileError> applicationSupportFolder()
{
    const auto path = applicationSupportPath();
    if (!path)
        return path;
    return ensurePrivateFolder(path.value());
}

Result<QString, FileError> applicationCachePath()
{
    const QString cacheHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cacheHome.isEmpty())
        return failure(FileError{QStringLiteral("A pasta de cache do usuário não foi encontrada")});
    return cacheHome + QLatin1Char('/') + QLatin1String(applicationFolderName);
}

} // namespace Platform::AppPaths
