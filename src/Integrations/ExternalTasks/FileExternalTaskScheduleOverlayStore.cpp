/*
 * Keeps the locally stored schedule overlays in one JSON file and reports each failure as a
 * FileError with a text ready to show. Loading goes through the folder and link checks, a
 * size-bounded read, the decoding of the entries and then the version and count limits. Saving
 * deduplicates and applies the same limits before it replaces the file, so a list over a limit
 * leaves the stored one untouched. Removal works on a folder descriptor instead and never parses
 * the file. The folder path is the one state the operations share, and each of them checks it
 * anew.
 */
#include "Integrations/ExternalTasks/FileExternalTaskScheduleOverlayStore.h"

#include "Integrations/ExternalTasks/ExternalTaskLocalPlanning.h"
#include "Platform/Core/Result.h"
#include "Platform/Files/BoundedFileRead.h"
#include "Platform/Files/OwnerOnlyFile.h"
#include "Platform/Json/JsonParseErrorText.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The error number comes in as an argument because later calls may overwrite errno before the text
// is built.
Platform::FileError overlayRemovalError(const QString& path, int error)
{
    return {QStringLiteral("Não foi possível excluir os agendamentos locais em %1: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(error)))};
}

// Shared by the byte limit and the overlay limit, both when loading and when saving.
Platform::FileError oversized()
{
    return {QStringLiteral("O arquivo local de agendamentos externos excede o limite seguro.")};
}

Platform::FileError unsupportedSchema()
{
    return {
        QStringLiteral("O arquivo local de agendamentos externos usa um formato desconhecido.")};
}

Platform::FileError unsafeLocation()
{
    return {
        QStringLiteral("O arquivo local de agendamentos externos aponta para um local inseguro.")};
}

Platform::FileError unreadable(const QString& detail)
{
    return {QStringLiteral("Não foi possível ler os agendamentos locais: %1").arg(detail)};
}

// Examines the link itself and not its target, so a dangling link counts too.
bool isLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}

} // namespace

// The path is stored unchecked; a relative one is refused later by the operation that uses it.
FileExternalTaskScheduleOverlayStore::FileExternalTaskScheduleOverlayStore(QString directory)
    : m_directory(std::move(directory))
{
}

FileExternalTaskScheduleOverlayStore
FileExternalTaskScheduleOverlayStore::inApplicationFolder(const QString& applicationFolder)
{
    return FileExternalTaskScheduleOverlayStore(
        QDir(applicationFolder).filePath(QString::fromLatin1(folderName)));
}

// Succeeds when there is nothing to remove, so it can be repeated. The folder itself stays, and
// since the content is not read, a file that no longer decodes can still be removed.
Platform::Result<void, Platform::FileError>
FileExternalTaskScheduleOverlayStore::removeAllStoredOverlays()
{
    // The folder is opened once, refusing a link, and the file removed relative to it, so a
    // folder swapped for a link in between cannot redirect the removal.
    if (!QDir::isAbsolutePath(m_directory))
        return Platform::failure(Platform::FileError{
            QStringLiteral("A pasta dos agendamentos locais não está disponível.")});
    const QByteArray folder = QFile::encodeName(m_directory);
    // O_DIRECTORY makes the open fail on anything but a folder, and O_CLOEXEC keeps the descriptor
    // out of programs started meanwhile.
    const int folderDescriptor =
        ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderDescriptor < 0) {
        // No folder means nothing was ever stored there, which is the wanted end state.
        if (errno == ENOENT)
            return {};
        return Platform::failure(overlayRemovalError(m_directory, errno));
    }
    // With flags 0 only a non-directory entry is removed, and a link of that name is itself
    // removed, not its target.
    const int removed = ::unlinkat(folderDescriptor, fileName, 0);
    // Saved before close(), which may change errno.
    const int removalError = errno;
    ::close(folderDescriptor);
    if (removed != 0 && removalError != ENOENT)
        return Platform::failure(overlayRemovalError(
            QDir(m_directory).filePath(QString::fromLatin1(fileName)), removalError));
    return {};
}

QString FileExternalTaskScheduleOverlayStore::filePath() const
{
    return QDir(m_directory).filePath(QString::fromLatin1(fileName));
}

Platform::Result<QList<ExternalTaskScheduleOverlay>, Platform::FileError>
FileExternalTaskScheduleOverlayStore::loadOverlays()
{
    using Failure = Platform::BoundedFileReadFailure::Kind;
    // A relative path would depend on the process's working directory.
    if (!QDir::isAbsolutePath(m_directory) || isLink(m_directory))
        return Platform::failure(unsafeLocation());
    const QString path = filePath();
    const QFileInfo file(path);
    // exists() follows the link, so it tells the two cases apart: a link to something real is
    // refused, while a dangling one counts as no file yet.
    if (file.isSymLink())
        return file.exists()
                   ? Platform::Result<QList<ExternalTaskScheduleOverlay>, Platform::FileError>(
                         Platform::failure(unsafeLocation()))
                   : QList<ExternalTaskScheduleOverlay>{};
    if (!file.exists())
        return QList<ExternalTaskScheduleOverlay>{};
    const auto read = Platform::readOwnRegularFile(path, largestFile);
    if (!read) {
        switch (read.error().kind) {
        case Failure::oversized:
            return Platform::failure(oversized());
        case Failure::link:
        case Failure::notOwnRegularFile:
            return Platform::failure(unsafeLocation());
        case Failure::system:
            // Only a system failure carries an error number worth showing, so it leaves the switch
            // for the strerror text below.
            break;
        }
        return Platform::failure(
            unreadable(QString::fromLocal8Bit(std::strerror(read.error().code))));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(read.value(), &parseError);
    if (!document.isObject())
        return Platform::failure(unreadable(Platform::jsonParseErrorText(parseError)));
    const QJsonObject envelope = document.object();
    const QJsonValue version = envelope.value(QStringLiteral("schemaVersion"));
    const QJsonValue stored = envelope.value(QStringLiteral("overlays"));
    if (!version.isDouble() || !stored.isArray())
        return Platform::failure(unreadable(QStringLiteral("o arquivo não tem a forma esperada.")));
    QList<ExternalTaskScheduleOverlay> overlays;
    // One entry that does not decode fails the whole load, so the caller never gets a partial
    // list.
    for (const QJsonValue entry : stored.toArray()) {
        auto overlay = ExternalTaskScheduleOverlay::fromJson(entry);
        if (!overlay)
            return Platform::failure(unreadable(overlay.error()));
        overlays.push_back(std::move(overlay.value()));
    }
    // Compared as a double so that 2.5 does not pass as 2. The entries are decoded first, so a
    // file of another version whose entries do not decode is reported as unreadable, not as an
    // unknown format.
    if (version.toDouble() != double(schemaVersion))
        return Platform::failure(unsupportedSchema());
    // Counts the entries as stored, before deduplication: 10,000 pass and 10,001 fail, even if
    // some are duplicates.
    if (overlays.size() > mostOverlays)
        return Platform::failure(oversized());
    return ExternalTaskLocalPlanning::deduplicate(overlays);
}

Platform::Result<void, Platform::FileError> FileExternalTaskScheduleOverlayStore::saveOverlays(
    const QList<ExternalTaskScheduleOverlay>& overlays)
{
    // Deduplicated before counting, unlike in loadOverlays(): 10,001 overlays that shrink to
    // 10,000 are still saved.
    const QList<ExternalTaskScheduleOverlay> kept =
        ExternalTaskLocalPlanning::deduplicate(overlays);
    if (kept.size() > mostOverlays)
        return Platform::failure(oversized());
    if (!QDir::isAbsolutePath(m_directory) || isLink(m_directory))
        return Platform::failure(unsafeLocation());
    // mkpath() also succeeds on an existing folder, so the permissions are narrowed again at every
    // save. The link check stands before setPermissions() so that a link's target does not get its
    // permissions changed.
    if (!QDir().mkpath(m_directory) || isLink(m_directory) ||
        !QFile::setPermissions(m_directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner))
        return Platform::failure(Platform::FileError{
            QStringLiteral("Não foi possível criar a pasta dos agendamentos locais em %1.")
                .arg(m_directory)});
    const QString path = filePath();
    const QFileInfo file(path);
    // Only a link that leads somewhere is refused here; a dangling one is dealt with just before
    // the write.
    if (file.isSymLink() && file.exists())
        return Platform::failure(unsafeLocation());
    QJsonArray list;
    for (const ExternalTaskScheduleOverlay& overlay : kept)
        list.append(overlay.toJson());
    const QByteArray document =
        QJsonDocument(QJsonObject{{QStringLiteral("overlays"), list},
                                  {QStringLiteral("schemaVersion"), schemaVersion}})
            .toJson(QJsonDocument::Compact);
    // The same limit as for reading, so a file written here is not too large to load again.
    if (document.size() > largestFile)
        return Platform::failure(oversized());
    // Checked once more because the folder may have been replaced while the document was being
    // built.
    if (isLink(m_directory))
        return Platform::failure(unsafeLocation());
    // A dangling link gives way to the file, never to a write through it.
    if (file.isSymLink() && !QFile::remove(path))
        return Platform::failure(unsafeLocation());
    // An empty string from the write means success; otherwise it is the reason, which goes into
    // the message.
    if (const QString error = Platform::OwnerOnlyFile::writeRefusingLink(path, document);
        !error.isEmpty())
        return Platform::failure(Platform::FileError{
            QStringLiteral("Não foi possível salvar os agendamentos locais: %1").arg(error)});
    return {};
}
