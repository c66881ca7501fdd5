/*
 * Walks from a root down a list of names, one open per name, and lists the folder it ends in. Each
 * child is opened relative to its parent's descriptor, so renaming a folder higher up during the
 * walk cannot redirect it. An object owns at most one descriptor: moves hand it over, the
 * destructor closes it, and -1 marks an object that owns none.
 */
#include "Notes/Markdown/NotesDirectory.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<NotesDirectory> NotesDirectory::open(const QString& root, const QStringList& names,
                                                   int* error)
{
    const auto fail = [error]() -> std::optional<NotesDirectory> {
        if (error)
            *error = errno;
        return std::nullopt;
    };
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail();
    NotesDirectory current(fd);
    for (const QString& name : names) {
        // The name check sets no errno, so one is set here for fail() to report.
        if (!isPlainName(name)) {
            errno = ENOENT;
            return fail();
        }
        // O_NOFOLLOW guards only the last component of a path, which is enough because each name
        // is a single component.
        const int next = ::openat(current.fd(), QFile::encodeName(name).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            return fail();
        // The assignment closes the parent, now that the child is open.
        current = NotesDirectory(next);
    }
    return current;
}

NotesDirectory::NotesDirectory(NotesDirectory&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

NotesDirectory& NotesDirectory::operator=(NotesDirectory&& other) noexcept
{
    // Without this check a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

NotesDirectory::~NotesDirectory()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool NotesDirectory::isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(QChar(0));
}

QList<NotesDirectory::Entry> NotesDirectory::entries() const
{
    QList<Entry> found;
    // closedir also closes the descriptor given to fdopendir, so a duplicate is used and m_fd
    // stays open. The two share one read position, hence the rewind: a second listing would
    // otherwise start at the end.
    const int listing = ::dup(m_fd);
    if (listing < 0)
        return found;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return found;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // The listing's own type where the file system gives one: a poll of thousands of notes
        // asks the status of none of them here.
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            if (::fstatat(m_fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode))
                continue;
            isFolder = S_ISDIR(status.st_mode);
        } else if (entry->d_type != DT_DIR && entry->d_type != DT_REG) {
            continue;
        }
        // A byte that cannot be decoded does not survive the round trip: in UTF-8, 0xFF becomes
        // U+FFFD, which encodes to three other bytes.
        const bool undecodable = QFile::encodeName(name) != QByteArrayView(entry->d_name);
        found.append({name, isFolder, undecodable});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return found;
}
