/*
 * Reads a whole file into memory only if it is a regular file of the current user and within a
 * size limit. One descriptor serves the checks and the reading, so both concern the same file even
 * if the path is replaced meanwhile. Each refusal carries a kind, which describe turns into a
 * Portuguese message.
 */
#include "Platform/Files/BoundedFileRead.h"

#include "Platform/Core/Result.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

Failure<BoundedFileReadFailure> readFailure(BoundedFileReadFailure::Kind kind, int code = 0)
{
    return failure(BoundedFileReadFailure{kind, code});
}

// Closes the descriptor on every way out.
struct Descriptor {
    // Copying this struct would close the same descriptor twice, so keep it a single local.
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Result<QByteArray, BoundedFileReadFailure> readOwnRegularFile(const QString& path, qint64 limit)
{
    using Kind = BoundedFileReadFailure::Kind;
    // O_NOFOLLOW makes a link in the last path component fail with ELOOP, and O_NONBLOCK keeps the
    // open of a FIFO without a writer from hanging before its type can be checked.
    const Descriptor file{::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return errno == ELOOP ? readFailure(Kind::link) : readFailure(Kind::system, errno);
    struct stat opened {};
    if (::fstat(file.fd, &opened) != 0)
        return readFailure(Kind::system, errno);
    if (!S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid())
        return readFailure(Kind::notOwnRegularFile);
    // This refuses a large file before reading any of it. A file of exactly the limit is accepted.
    if (opened.st_size > limit)
        return readFailure(Kind::oversized);
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return readFailure(Kind::system, errno);
        if (count == 0)
            return bytes;
        bytes.append(buffer, count);
        // The size is checked again because the file may grow after fstat; the excess held in
        // memory stays within one buffer.
        if (bytes.size() > limit)
            return readFailure(Kind::oversized);
    }
}

QString describe(const BoundedFileReadFailure& failure, qint64 limit)
{
    using Kind = BoundedFileReadFailure::Kind;
    switch (failure.kind) {
    case Kind::link:
        return QStringLiteral("o caminho é um link simbólico e não foi seguido");
    case Kind::notOwnRegularFile:
        return QStringLiteral(
            "o caminho não é um arquivo comum deste usuário (é uma pasta, um FIFO, um dispositivo ou um arquivo de outro usuário)");
    case Kind::oversized:
        // Pass the limit the read was given: 5242880 is shown as 5 MiB, and 65536 as 65536 bytes.
        return limit >= 1024 * 1024
                   ? QStringLiteral("passa do limite de %1 MiB").arg(limit / (1024 * 1024))
                   : QStringLiteral("passa do limite de %1 bytes").arg(limit);
    case Kind::system:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(failure.code));
}

} // namespace Platform
