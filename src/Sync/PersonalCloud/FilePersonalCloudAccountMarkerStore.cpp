/*
 * Loads, saves and deletes one marker file, working out its path anew on each call. Loading and
 * clearing leave the folder alone, while saving has it made first. The only thing kept between
 * calls is the optional folder, so no call depends on an earlier one having run.
 */
#include "Sync/PersonalCloud/FilePersonalCloudAccountMarkerStore.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/BoundedFileRead.h"
#include "Platform/Files/OwnerOnlyFile.h"

#include <QDir>
#include <QFile>

FilePersonalCloudAccountMarkerStore::FilePersonalCloudAccountMarkerStore(
    std::optional<QString> directory)
    : m_directory(std::move(directory))
{
}

// A folder given to the constructor is used as it is; only without one is the application support
// path looked up, and a failure of that lookup ends the call.
Platform::Result<QString, QString>
FilePersonalCloudAccountMarkerStore::fileURL(bool createDirectory) const
{
    QString folder;
    if (m_directory) {
        folder = *m_directory;
    } else {
        const auto standard = Platform::AppPaths::applicationSupportPath();
        if (!standard)
            return Platform::failure(standard.error().message);
        folder = standard.value();
    }
    // Only saveMarker() passes true, so that looking for a marker or clearing it does not create a
    // folder.
    if (createDirectory) {
        if (auto made = Platform::AppPaths::ensurePrivateFolder(folder); !made)
            return Platform::failure(made.error().message);
    }
    return QDir(folder).filePath(QString::fromLatin1(fileName));
}

Platform::Result<std::optional<PersonalCloudAccountMarker>, QString>
FilePersonalCloudAccountMarkerStore::loadMarker() const
{
    const auto path = fileURL(false);
    if (!path)
        return Platform::failure(path.error());
    // A marker is well under a kilobyte.
    constexpr qint64 limit = 64 * 1024;
    const auto bytes = Platform::readOwnRegularFile(path.value(), limit);
    if (!bytes) {
        // No file is the normal state before the first save, so it is a success without a marker.
        // Other read errors stay failures.
        if (bytes.error().isMissing())
            return std::optional<PersonalCloudAccountMarker>();
        return Platform::failure(Platform::describe(bytes.error(), limit));
    }
    const std::optional<PersonalCloudAccountMarker> marker =
        PersonalCloudAccountMarker::fromJson(bytes.value());
    // Must not become an empty optional: PersonalCloudAccountIsolation::evaluate() takes that for
    // a first account and would tie the data to whoever is signed in now.
    if (!marker)
        return Platform::failure(QStringLiteral("O marcador da conta de nuvem não pôde ser lido."));
    return marker;
}

Platform::Result<void, QString>
FilePersonalCloudAccountMarkerStore::saveMarker(const PersonalCloudAccountMarker& marker)
{
    const auto path = fileURL(true);
    if (!path)
        return Platform::failure(path.error());
    if (const QString problem = Platform::OwnerOnlyFile::write(path.value(), marker.toJson());
        !problem.isEmpty())
        return Platform::failure(problem);
    return {};
}

Platform::Result<void, QString> FilePersonalCloudAccountMarkerStore::clearMarker()
{
    const auto path = fileURL(false);
    if (!path)
        return Platform::failure(path.error());
    QFile file(path.value());
    // QFile::remove() returns false for an absent file, so the exists() test is what lets a second
    // clear succeed.
    if (file.exists() && !file.remove())
        return Platform::failure(file.errorString());
    return {};
}
