/*
 * Keeps at most one pending meeting record on disk and checks what lies at each path before
 * reading, replacing or deleting it. Load and remove only work out the folder path, and treat a
 * missing folder or file as success; save also creates the folder and sets its mode. The helpers
 * turn errno values and the platform's failures into the store's own error kinds, so callers see a
 * single error type. The order of the checks matters, since chmod, stat and open with ordinary
 * flags follow symbolic links.
 */
#include "Timeline/Creation/FileTimelineMeetingSubmissionStore.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/BoundedFileRead.h"
#include "Platform/Files/OwnerOnlyFile.h"
#include "Platform/Json/JsonError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using StoreError = TimelineMeetingSubmissionStoreError;
template <class T> using StoreResult = TimelineMeetingSubmissionStoring::Result<T>;

// For the kinds that explain themselves; the text stays empty, and only system errors carry a
// message.
StoreError errorOf(StoreError::Kind kind)
{
    return {kind, {}};
}

// A code of zero or below is reported as EIO, so a failure never carries the system's text for
// success.
StoreError systemError(int code)
{
    const int known = code > 0 ? code : EIO;
    return {StoreError::Kind::system, QStringLiteral("Erro do sistema (%1): %2")
                                          .arg(known)
                                          .arg(QString::fromLocal8Bit(std::strerror(known)))};
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// The lstat record of `path`, or none when nothing is there.
StoreResult<std::optional<struct stat>> metadataNoFollow(const QString& path)
{
    struct stat info {};
    if (::lstat(nativePath(path).constData(), &info) == 0)
        return std::optional<struct stat>(info);
    // ENOENT is an answer, not an error: the result succeeds and holds an empty optional. Callers
    // therefore test twice, first the result, then the optional inside it.
    if (errno == ENOENT)
        return std::optional<struct stat>();
    return Platform::failure(systemError(errno));
}

// stat looks at the target, so a dangling link gives false, as does any other failure of the call.
bool existsFollowingLinks(const QString& path)
{
    struct stat info {};
    return ::stat(nativePath(path).constData(), &info) == 0;
}

// A path that leads nowhere passes, a dangling link included; save refuses such a link at the
// record's path through replaceableRecord().
StoreResult<void> refuseSymbolicLink(const QString& path)
{
    if (!existsFollowingLinks(path))
        return {};
    auto metadata = metadataNoFollow(path);
    if (!metadata)
        return Platform::failure(metadata.error());
    if (metadata.value() && S_ISLNK(metadata.value()->st_mode))
        return Platform::failure(errorOf(StoreError::Kind::unsafeLocation));
    return {};
}

// Expects an lstat record when links matter: there a link has its own file type and fails the
// test, whatever it points to.
bool isOwnRegularFile(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// The whole file, refused unless it is a regular file of ours (a FIFO would never answer, a
// device or another user's file is nothing this process wrote), never read past the limit.
StoreResult<QByteArray> readAtMost(const QString& path, qint64 limit)
{
    using Kind = Platform::BoundedFileReadFailure::Kind;
    auto bytes = Platform::readOwnRegularFile(path, limit);
    if (bytes)
        return std::move(bytes).value();
    // A link and a file of the wrong type or owner both become unsafeLocation; a system failure
    // leaves the switch and keeps its errno code.
    switch (bytes.error().kind) {
    case Kind::link:
    case Kind::notOwnRegularFile:
        return Platform::failure(errorOf(StoreError::Kind::unsafeLocation));
    case Kind::oversized:
        return Platform::failure(errorOf(StoreError::Kind::oversized));
    case Kind::system:
        break;
    }
    return Platform::failure(systemError(bytes.error().code));
}

StoreResult<void> setMode(const QString& path, mode_t mode)
{
    if (::chmod(nativePath(path).constData(), mode) != 0)
        return Platform::failure(systemError(errno));
    return {};
}

// What a save may replace: nothing, or a regular file of ours whatever its mode (a record
// left 0000 is replaced too, not a block on every later save). A link, dangling or not, is
// refused: writing through it would create a file outside the folder.
StoreResult<void> replaceableRecord(const QString& path)
{
    auto metadata = metadataNoFollow(path);
    if (!metadata)
        return Platform::failure(metadata.error());
    if (!metadata.value())
        return {};
    if (!isOwnRegularFile(*metadata.value()))
        return Platform::failure(errorOf(StoreError::Kind::unsafeLocation));
    // chmod follows links, so it comes after the lstat record has shown a regular file of this
    // user.
    return setMode(path, 0600);
}

} // namespace

FileTimelineMeetingSubmissionStore::FileTimelineMeetingSubmissionStore(QString directory)
    : m_directory(std::move(directory))
{
}

// A directory given to the constructor wins whatever `create` says. Otherwise `create` asks
// AppPaths for the application folder, while its absence only composes the path, so load and
// remove create nothing here.
StoreResult<QString> FileTimelineMeetingSubmissionStore::resolvedDirectory(bool create) const
{
    if (!m_directory.isEmpty())
        return QDir::cleanPath(m_directory);
    if (create) {
        auto folder = Platform::AppPaths::applicationSupportFolder();
        if (!folder)
            return Platform::failure(StoreError{StoreError::Kind::system, folder.error().message});
        return folder.value() + QLatin1Char('/') + folderName;
    }
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return Platform::failure(
            StoreError{StoreError::Kind::system,
                       QStringLiteral("A pasta de dados do usuário não foi encontrada.")});
    return QDir::cleanPath(dataHome + QLatin1Char('/') +
                           QLatin1String(Platform::AppPaths::applicationFolderName) +
                           QLatin1Char('/') + folderName);
}

// Three outcomes: a record, success with an empty optional when there is none, or a failure when
// something is there but can't be used.
StoreResult<std::optional<TimelinePendingMeetingSubmission>>
FileTimelineMeetingSubmissionStore::load()
{
    auto folder = resolvedDirectory(false);
    if (!folder)
        return Platform::failure(folder.error());
    if (auto checked = refuseSymbolicLink(folder.value()); !checked)
        return Platform::failure(checked.error());
    const QString file = folder.value() + QLatin1Char('/') + fileName;
    // A missing folder, a missing file and a dangling link all mean no record.
    if (!existsFollowingLinks(file))
        return std::optional<TimelinePendingMeetingSubmission>();
    if (auto checked = refuseSymbolicLink(file); !checked)
        return Platform::failure(checked.error());
    auto bytes = readAtMost(file, maximumBytes);
    if (!bytes)
        return Platform::failure(bytes.error());
    auto record = TimelinePendingMeetingSubmission::decoded(bytes.value());
    if (!record)
        return Platform::failure(StoreError{StoreError::Kind::system, record.error().message});
    // The version is compared after decoding, so bytes that don't decode report a system error
    // with the decoder's message, and unsupportedSchema means a readable record of another
    // version.
    if (record.value().schemaVersion != TimelinePendingMeetingSubmission::currentSchemaVersion)
        return Platform::failure(errorOf(StoreError::Kind::unsupportedSchema));
    return std::optional<TimelinePendingMeetingSubmission>(std::move(record).value());
}

// The folder is made and secured first, then the old record is examined, and only then are the new
// bytes produced. An encoding failure or an oversized record thus ends the save with the old
// record's content untouched.
StoreResult<void>
FileTimelineMeetingSubmissionStore::save(const TimelinePendingMeetingSubmission& submission)
{
    auto folder = resolvedDirectory(true);
    if (!folder)
        return Platform::failure(folder.error());
    const QString directory = folder.value();
    if (auto checked = refuseSymbolicLink(directory); !checked)
        return Platform::failure(checked.error());
    if (auto created = Platform::AppPaths::ensurePrivateFolder(directory); !created)
        return Platform::failure(StoreError{StoreError::Kind::system, created.error().message});
    // Checked again because creating the folder is a separate step, and setMode() below would
    // follow a link.
    if (auto checked = refuseSymbolicLink(directory); !checked)
        return Platform::failure(checked.error());
    if (auto secured = setMode(directory, 0700); !secured)
        return secured;
    const QString file = directory + QLatin1Char('/') + fileName;
    if (auto replaced = replaceableRecord(file); !replaced)
        return replaced;
    auto bytes = submission.encoded();
    if (!bytes)
        return Platform::failure(StoreError{StoreError::Kind::system, bytes.error().message});
    // Exactly 65,536 bytes still pass; one more is refused before anything is written. Load reads
    // with the same limit.
    if (bytes.value().size() > maximumBytes)
        return Platform::failure(errorOf(StoreError::Kind::oversized));
    if (auto checked = refuseSymbolicLink(directory); !checked)
        return Platform::failure(checked.error());
    // The writer answers with an error text, and an empty text means success.
    if (const QString failed = Platform::OwnerOnlyFile::write(file, bytes.value());
        !failed.isEmpty())
        return Platform::failure(StoreError{StoreError::Kind::system, failed});
    return setMode(file, 0600);
}

// Can be repeated: a missing folder or record counts as removed. The folder itself stays, and only
// the record's name is taken out of it.
StoreResult<void> FileTimelineMeetingSubmissionStore::remove()
{
    auto folder = resolvedDirectory(false);
    if (!folder)
        return Platform::failure(folder.error());
    const QByteArray directory = nativePath(folder.value());
    auto first = metadataNoFollow(folder.value());
    if (!first)
        return Platform::failure(first.error());
    // A linked folder: only the link itself goes, never what it points to.
    if (first.value() && S_ISLNK(first.value()->st_mode)) {
        // ENOENT means the link is already gone, which is the wanted result.
        if (::unlink(directory.constData()) != 0 && errno != ENOENT)
            return Platform::failure(systemError(errno));
        return {};
    }
    auto examined = metadataNoFollow(folder.value());
    if (!examined)
        return Platform::failure(examined.error());
    if (!examined.value())
        return {};
    if (!S_ISDIR(examined.value()->st_mode))
        return Platform::failure(errorOf(StoreError::Kind::unsafeLocation));
    // O_NOFOLLOW and O_DIRECTORY make open fail on a link or a non-folder, which the ENOTDIR and
    // ELOOP case below reports as unsafeLocation.
    const int fd =
        ::open(directory.constData(), O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        if (errno == ENOTDIR || errno == ELOOP)
            return Platform::failure(errorOf(StoreError::Kind::unsafeLocation));
        return Platform::failure(systemError(errno));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        // close() may overwrite errno, so the code is kept before the descriptor is released.
        const int code = errno;
        ::close(fd);
        return Platform::failure(systemError(code));
    }
    // Device and inode together identify a folder. If they differ from the lstat record, the path
    // was given another folder between the two calls, and nothing is deleted.
    if (!S_ISDIR(opened.st_mode) || opened.st_dev != examined.value()->st_dev ||
        opened.st_ino != examined.value()->st_ino) {
        ::close(fd);
        return Platform::failure(errorOf(StoreError::Kind::unsafeLocation));
    }
    // The name is resolved against the open descriptor, so a later change of the path can't
    // redirect the deletion. unlinkat removes a link itself, not its target.
    const int unlinked = ::unlinkat(fd, nativePath(fileName).constData(), 0);
    const int code = errno;
    ::close(fd);
    if (unlinked != 0 && code != ENOENT)
        return Platform::failure(systemError(code));
    return {};
}
