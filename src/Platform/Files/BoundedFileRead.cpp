#include "Platform/Files/BoundedFileRead.h"

#include "Platform/Core/Result.h"

#include <QFile>

#include <cerrno>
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
    const Descriptor file{::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return errno == ELOOP ? readFailure(Kind::link) : readFailure(Kind::system, errno);
    struct stat opened {};
    if (::fstat(file.fd, &opened) != 0)
        return readFailure(Kind::system, errno);
    if (!S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid())
        return readFailure(Kind::notOwnRegularFile);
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
        if (bytes.size() > limit)
            return readFailure(Kind::oversized);
    }
}

} // namespace Platform
