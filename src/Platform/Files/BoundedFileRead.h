// Reads a small file of this process's own whole: opened without following a link or waiting on
// a FIFO, refused unless it is a regular file owned by the effective user, and never read past
// a size limit, so a planted link, device or huge file cannot hang or flood its reader.
#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>

namespace Platform {

template <class T, class E> class Result;

struct BoundedFileReadFailure {
    enum class Kind {
        system,            // `code` holds the errno
        link,              // the path names a symbolic link
        notOwnRegularFile, // a FIFO, a device, a folder or another user's file
        oversized,
    };
    Kind kind = Kind::system;
    int code = 0;

    // Nothing at the path: for most readers an empty file rather than a fault.
    bool isMissing() const { return kind == Kind::system && code == ENOENT; }
};

Result<QByteArray, BoundedFileReadFailure> readOwnRegularFile(const QString& path, qint64 limit);

// Why the read was refused, in a few words to follow a file's name ("o caminho é um link
// simbólico…", "passa do limite de 16 MiB"); `limit` is the one the read was given.
QString describe(const BoundedFileReadFailure& failure, qint64 limit);

} // namespace Platform
