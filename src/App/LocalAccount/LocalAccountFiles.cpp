/*
 * Removes the files the application keeps in its folder: the pending meeting submission and the
 * automatic backups. Both removals first demand an absolute folder path, treat a missing target as
 * success and return the path and system reason when a deletion fails. Other files in the backup
 * folder are left alone.
 */
#include "App/LocalAccount/LocalAccountFiles.h"

#include "Platform/Core/Result.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace LocalAccountFiles {

namespace {

// A backup whose name starts with none of these prefixes is kept.
const QStringList automaticBackupPrefixes{QStringLiteral("orv-velmo-auto-"),
                                          QStringLiteral("ov-velmo-auto-"),
                                          QStringLiteral("tallybook-auto-")};

bool isAutomaticBackup(const QFileInfo& entry)
{
    // The suffix is what follows the last dot, compared with case: "orv-velmo-auto-1.json" counts,
    // while "orv-velmo-auto-1.json.bak" and "orv-velmo-auto-1.JSON" do not.
    if (entry.suffix() != QLatin1String("json"))
        return false;
    return std::any_of(automaticBackupPrefixes.cbegin(), automaticBackupPrefixes.cend(),
                       [&](const QString& prefix) { return entry.fileName().startsWith(prefix); });
}

// Needs the same `QFile` whose `remove` failed, since the error text is kept in that object.
Platform::FileError fileRemovalError(const QString& path, const QFile& file)
{
    return {QStringLiteral("Não foi possível excluir %1: %2").arg(path, file.errorString())};
}

// A missing application folder would turn the paths below into ones relative to the
// working folder.
Platform::Result<void, Platform::FileError>
requireApplicationFolder(const QString& applicationFolder)
{
    if (!QDir::isAbsolutePath(applicationFolder))
        return Platform::failure(
            Platform::FileError{QStringLiteral("A pasta do aplicativo não está disponível.")});
    return {};
}

} // namespace

Platform::Result<void, Platform::FileError>
removePendingMeetingSubmission(const QString& applicationFolder)
{
    if (auto ready = requireApplicationFolder(applicationFolder); !ready)
        return ready;
    const QString path =
        QDir(applicationFolder).filePath(QStringLiteral(".meeting-submission/pending-v1.json"));
    QFile file(path);
    // A dangling link does not count as existing, so it is tested for apart; `remove` then deletes
    // the link itself.
    if (!QFileInfo(path).isSymLink() && !file.exists())
        return {};
    if (!file.remove())
        return Platform::failure(fileRemovalError(path, file));
    return {};
}

Platform::Result<int, Platform::FileError> removeAutomaticBackups(const QString& applicationFolder)
{
    if (auto ready = requireApplicationFolder(applicationFolder); !ready)
        return Platform::failure(ready.error());
    const QDir folder(QDir(applicationFolder).filePath(QStringLiteral("Backups")));
    const QFileInfo found(folder.path());
    if (!found.exists() && !found.isSymLink())
        return 0;
    // Checked before listing, because an unreadable folder would give an empty list and pass for
    // one without backups.
    if (!found.isDir() || !found.isReadable())
        return Platform::failure(Platform::FileError{
            QStringLiteral("Não foi possível listar os backups em %1.").arg(folder.path())});
    int removed = 0;
    // `QDir::System` brings dangling links into the list, which `QDir::Files` alone would leave
    // out.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (!isAutomaticBackup(entry))
            continue;
        QFile file(entry.filePath());
        // The first failure ends the loop and the count is dropped: if the second of three backups
        // fails, the first is gone, the third stays and the caller gets the error.
        if (!file.remove())
            return Platform::failure(fileRemovalError(entry.filePath(), file));
        ++removed;
    }
    return removed;
}

} // namespace LocalAccountFiles
