/*
 * Wraps POSIX file calls so that new files and folders are open to their owner only and most
 * failures return as a BibleError naming the path. To replace a file, stagingPath() picks a name
 * beside it, writeNewFile() or copyToNewFile() fills and syncs that file, and renameInto() moves
 * it over the target; discard() clears it away after a failure. Presence tests look at the path
 * itself and don't follow a final link. The sidecar functions handle the files SQLite keeps next
 * to a database.
 */
#include "CorpusFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BibleKit::CorpusFiles {
namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

bool lstatOf(const QString& path, struct stat& status)
{
    return ::lstat(encoded(path).constData(), &status) == 0;
}

// A rename survives a power loss only once its folder is synced too. Errors are ignored because
// the rename has already taken effect by then.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

// A dangling link counts as present; any lstat() failure, even a denied permission, counts as
// absent.
bool isPresent(const QString& path)
{
    struct stat status {};
    return lstatOf(path, status);
}

bool isRegularFile(const QString& path)
{
    struct stat status {};
    return lstatOf(path, status) && S_ISREG(status.st_mode);
}

bool isPlainDirectory(const QString& path)
{
    struct stat status {};
    return lstatOf(path, status) && S_ISDIR(status.st_mode);
}

BibleError systemError(const QString& path, int error)
{
    // An error of 0 becomes EIO, so a failure is not described as a success.
    return BibleError::file(path, QString::fromLocal8Bit(std::strerror(error ? error : EIO)));
}

BibleResult<void> makePrivateDirectory(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    QString current = clean;
    // Climbs to the nearest existing ancestor, prepending as it goes: if only /a exists, /a/b/c
    // yields /a/b then /a/b/c, the order mkdir() needs. Folders that already exist keep their
    // mode.
    while (!isPresent(current)) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        // The root is its own parent, so without this the climb might not end.
        if (parent == current)
            break;
        current = parent;
    }
    for (const QString& folder : missing) {
        // EEXIST is accepted because another process may have created the folder since the climb.
        if (::mkdir(encoded(folder).constData(), 0700) != 0 && errno != EEXIST)
            return systemError(folder, errno);
    }
    return {};
}

QString stagingPath(const QString& folder, const QString& prefix, const QString& suffix)
{
    return QDir(folder).filePath(
        prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + suffix);
}

BibleResult<void> writeAll(int descriptor, const char* data, qsizetype size, const QString& path)
{
    while (size > 0) {
        // write() may take fewer bytes than asked: if 60 of 100 go out, the next round sends the
        // 40 left from data + 60.
        const ssize_t written = ::write(descriptor, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return systemError(path, errno);
        }
        data += written;
        size -= written;
    }
    return {};
}

BibleResult<void> writeNewFile(const QString& path,
                               const std::function<BibleResult<void>(int descriptor)>& write)
{
    // O_EXCL makes an existing file or link an error, so nothing already there is overwritten.
    const int descriptor = ::open(encoded(path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return systemError(path, errno);
    BibleResult<void> written = write(descriptor);
    // Syncing before the caller renames keeps the new name from pointing at data that never
    // reached the disk. errno is read before close() can change it.
    if (written && ::fsync(descriptor) != 0)
        written = systemError(path, errno);
    ::close(descriptor);
    return written;
}

BibleResult<void> copyToNewFile(const QString& source, const QString& destination)
{
    // O_NOFOLLOW makes the copy fail if the source's last component is a link.
    const int input = ::open(encoded(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (input < 0)
        return systemError(source, errno);
    BibleResult<void> copied = writeNewFile(destination, [&](int output) -> BibleResult<void> {
        QByteArray buffer(65536, Qt::Uninitialized);
        while (true) {
            const ssize_t read = ::read(input, buffer.data(), size_t(buffer.size()));
            if (read < 0) {
                if (errno == EINTR)
                    continue;
                return systemError(source, errno);
            }
            // Zero bytes means the end of the file, so an empty source gives an empty copy.
            if (read == 0)
                return {};
            if (BibleResult<void> written = writeAll(output, buffer.constData(), read, destination);
                !written)
                return written;
        }
    });
    ::close(input);
    return copied;
}

BibleResult<void> renameInto(const QString& source, const QString& destination)
{
    // rename() replaces an existing destination in one step, but fails across filesystems.
    if (::rename(encoded(source).constData(), encoded(destination).constData()) != 0)
        return systemError(destination, errno);
    syncFolder(QFileInfo(destination).path());
    return {};
}

void discard(const QString& path)
{
    ::unlink(encoded(path).constData());
}

QStringList sidecars(const QString& databasePath, bool withJournal)
{
    QStringList paths{databasePath + QStringLiteral("-wal"), databasePath + QStringLiteral("-shm")};
    if (withJournal)
        paths.append(databasePath + QStringLiteral("-journal"));
    return paths;
}

QString firstPresentSidecar(const QString& databasePath, bool withJournal)
{
    for (const QString& sidecar : sidecars(databasePath, withJournal)) {
        if (isPresent(sidecar))
            return sidecar;
    }
    return {};
}

// Absent sidecars are skipped, and the first failure stops the loop with earlier ones already
// gone. A -wal file can hold committed changes not yet in the database, so call this only when
// those may be lost.
BibleResult<void> removeSidecars(const QString& databasePath, bool withJournal)
{
    for (const QString& sidecar : sidecars(databasePath, withJournal)) {
        if (isPresent(sidecar) && ::unlink(encoded(sidecar).constData()) != 0)
            return systemError(sidecar, errno);
    }
    return {};
}

} // namespace BibleKit::CorpusFiles
