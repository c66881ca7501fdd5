/*
 * Turns a local data document into a dated JSON file and later finds or deletes such files. The
 * name alone marks a file as a backup: writing composes it from a prefix, while deletion and
 * lookup match prefix and ending without opening anything. Errors stop the work and are returned,
 * except in the lookup, which answers with no value.
 */
#include "Sync/LocalDataBackup.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/OwnerOnlyFile.h"
#include "Sync/LocalDataJson.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

namespace LocalDataBackup {

namespace {

// The first entry is the one fileName writes for automatic backups, so the order matters; the
// others are only recognised. The prefix of backups the user asked for is absent, which is why
// removeAllBackups leaves those in place.
const QStringList& backupPrefixes()
{
    static const QStringList prefixes{"orv-velmo-auto-", "ov-velmo-auto-", "tallybook-auto-"};
    return prefixes;
}

bool isBackupName(const QString& name, const QStringList& prefixes)
{
    return name.endsWith(QStringLiteral(".json")) &&
           std::any_of(prefixes.cbegin(), prefixes.cend(),
                       [&](const QString& prefix) { return name.startsWith(prefix); });
}

// Local wall-clock time in the zone of the first call, kept for the life of the process.
QString fileName(const QDateTime& now, Trigger trigger)
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    // The name resolves to whole seconds, so two writes with the same trigger within one second
    // share a name and the later replaces the earlier.
    return (trigger == Trigger::user ? QStringLiteral("orv-velmo-backup-")
                                     : backupPrefixes().first()) +
           now.toTimeZone(zone).toString(u"yyyyMMdd-HHmmss") + QStringLiteral(".json");
}

Platform::Result<QString, Platform::FileError> folder(const std::optional<QString>& directory)
{
    if (directory)
        return *directory;
    return defaultBackupDirectory();
}

} // namespace

Platform::Result<QString, Platform::FileError> defaultBackupDirectory()
{
    auto application = Platform::AppPaths::applicationSupportFolder();
    if (!application)
        return Platform::failure(application.error());
    return application.value() + QStringLiteral("/Backups");
}

Platform::Result<Result, Platform::FileError> writeBackup(const LocalDataDocument& document,
                                                          const QDateTime& now,
                                                          const std::optional<QString>& directory,
                                                          Trigger trigger)
{
    auto target = folder(directory);
    if (!target)
        return Platform::failure(target.error());
    auto created = Platform::AppPaths::ensurePrivateFolder(target.value());
    if (!created)
        return Platform::failure(created.error());
    // Encoding comes before the file is touched, so a document that cannot be encoded leaves no
    // file, though the folder may already have been created.
    auto text = LocalDataTransfer::encodeJSON(document);
    if (!text)
        return Platform::failure(Platform::FileError{text.error().message});
    const QString path = created.value() + u'/' + fileName(now, trigger);
    const QString problem = Platform::OwnerOnlyFile::write(path, text.value());
    if (!problem.isEmpty())
        return Platform::failure(Platform::FileError{problem});
    return Result{path};
}

Platform::Result<int, Platform::FileError> removeAllBackups(const std::optional<QString>& directory)
{
    auto target = folder(directory);
    if (!target)
        return Platform::failure(target.error());
    const QDir dir(target.value());
    if (!dir.exists())
        return 0;
    int removed = 0;
    // The listing is complete before the first removal, so deleting does not disturb the loop.
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (!isBackupName(name, backupPrefixes()))
            continue;
        QFile file(dir.filePath(name));
        // The count is lost on failure and earlier removals stand: if the second of three matches
        // fails, the first is gone, the third remains and the caller gets the error, not 1.
        if (!file.remove())
            return Platform::failure(Platform::FileError{
                QStringLiteral("%1: %2").arg(file.fileName(), file.errorString())});
        ++removed;
    }
    return removed;
}

std::optional<QString> latestBackup(const std::optional<QString>& directory)
{
    auto target = folder(directory);
    if (!target)
        return std::nullopt;
    const QStringList prefixes =
        backupPrefixes() + QStringList{QStringLiteral("orv-velmo-backup-")};
    const QDir dir(target.value());
    // QDir::Time lists the latest modification first, so the first match is the answer; the time
    // in the name plays no part.
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time))
        if (isBackupName(name, prefixes))
            return dir.filePath(name);
    return std::nullopt;
}

} // namespace LocalDataBackup
