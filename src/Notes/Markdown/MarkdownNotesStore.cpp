#include "Notes/Markdown/MarkdownNotesStore.h"

#include "Notes/Markdown/MarkdownNoteFormat.h"
#include "Notes/Markdown/NotesDirectory.h"
#include "Notes/Records/AppleNotesText.h"
#include "Notes/Records/AppleNotesWriteReceipt.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <QCollator>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Platform::failure;

constexpr int folderDepthLimit = 64;
constexpr qint64 noteFileLimit = 8 * 1024 * 1024;
constexpr qint64 cacheLifeSeconds = 60;
const QString noteSuffix = QStringLiteral(".md");

AppleNotesError errorFromErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return AppleNotesError::permissionDenied();
    case ENOENT:
    case ELOOP:
    case ENOTDIR:
        return AppleNotesError::missingNote();
    default:
        return AppleNotesError::transport(error);
    }
}

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

bool isNoteFile(const QString& name)
{
    return name.size() > noteSuffix.size() && name.endsWith(noteSuffix, Qt::CaseInsensitive) &&
           !name.startsWith(u'.');
}

bool sameVersion(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

QDateTime modificationDate(const struct stat& status)
{
    return QDateTime::fromMSecsSinceEpoch(
        qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000, Qt::UTC);
}

// An open note file that closes itself.
class NoteFile {
public:
    explicit NoteFile(int fd) : m_fd(fd) {}
    NoteFile(const NoteFile&) = delete;
    NoteFile& operator=(const NoteFile&) = delete;
    ~NoteFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

struct NoteBytes {
    QByteArray bytes;
    struct stat status {};
};

Platform::Result<NoteBytes, AppleNotesError> readWhole(int fd)
{
    NoteBytes read;
    if (::fstat(fd, &read.status) != 0)
        return failure(errorFromErrno(errno));
    if (!S_ISREG(read.status.st_mode))
        return failure(AppleNotesError::missingNote());
    const qint64 size = std::min<qint64>(read.status.st_size, noteFileLimit);
    read.bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, read.bytes.data() + done, size_t(size - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(errorFromErrno(errno));
        if (got == 0)
            break;
        done += got;
    }
    read.bytes.truncate(done);
    struct stat after {};
    if (::fstat(fd, &after) != 0 || !sameVersion(after, read.status))
        return failure(AppleNotesError::invalidResponse());
    return read;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return ::fsync(fd) == 0;
}

// A new owner-only file beside the note, written whole; its name, or the errno.
Platform::Result<QString, int> writeTemporary(int dirfd, const QByteArray& bytes)
{
    const QString name = QStringLiteral(".orv-note-") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces) +
                         QStringLiteral(".tmp");
    const int fd = ::openat(dirfd, encoded(name).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return failure(errno);
    const NoteFile file(fd);
    if (!writeAll(fd, bytes)) {
        const int error = errno ? errno : EIO;
        ::unlinkat(dirfd, encoded(name).constData(), 0);
        return failure(error);
    }
    return name;
}

// The name a new note's file gets from its title: no folder separators, no control
// characters, not hidden, not too long.
QString fileStem(const QString& title)
{
    QString stem;
    for (const QChar c : AppleNotesText::trimmed(title))
        stem += (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) ? u' ' : c;
    stem = stem.simplified();
    while (stem.startsWith(u'.'))
        stem.remove(0, 1);
    while (encoded(stem).size() > 120)
        stem.chop(1);
    return stem.isEmpty() ? QStringLiteral("Nota") : stem;
}

} // namespace

QString MarkdownNotesStore::FolderLocation::path() const
{
    return names.isEmpty() ? root : root + u'/' + names.join(u'/');
}

MarkdownNotesStore::Result<AppleNotesAuthorization>
MarkdownNotesStore::authorization(const QStringList& roots)
{
    if (roots.isEmpty())
        return AppleNotesAuthorization::notDetermined;
    bool anyExists = false;
    for (const QString& root : roots) {
        int error = 0;
        const std::optional<NotesDirectory> folder = NotesDirectory::open(root, {}, &error);
        if (!folder)
            continue;
        anyExists = true;
        if (::faccessat(folder->fd(), ".", R_OK | W_OK | X_OK, 0) == 0)
            return AppleNotesAuthorization::authorized;
    }
    return anyExists ? AppleNotesAuthorization::denied : AppleNotesAuthorization::unavailable;
}

MarkdownNotesStore::Result<QList<AppleNotesFolder>>
MarkdownNotesStore::folders(const QStringList& roots, const AppleNotesAccessScope& scope)
{
    if (scope.isCancelled())
        return failure(AppleNotesError::cancelled());
    QList<AppleNotesFolder> result;
    QHash<QString, FolderLocation> references;
    for (const QString& root : roots) {
        if (!NotesDirectory::open(root, {}))
            continue;
        const QString name = QFileInfo(root).fileName();
        AppleNotesFolder account{root, root, name, name, name, false};
        if (references.contains(root))
            continue;
        references.insert(root, {root, {}});
        result.append(account);
        const auto walked =
            collectFolders({root, {}}, account, QString(), 0, scope, result, references);
        if (!walked)
            return failure(walked.error());
    }
    if (scope.isCancelled())
        return failure(AppleNotesError::cancelled());
    m_folderReferences = std::move(references);
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(result.begin(), result.end(),
                     [&](const AppleNotesFolder& a, const AppleNotesFolder& b) {
                         return collator.compare(a.path, b.path) < 0;
                     });
    return result;
}

Platform::Result<void, AppleNotesError> MarkdownNotesStore::collectFolders(
    const FolderLocation& location, const AppleNotesFolder& account, const QString& path, int depth,
    const AppleNotesAccessScope& scope, QList<AppleNotesFolder>& result,
    QHash<QString, FolderLocation>& references)
{
    if (depth >= folderDepthLimit)
        return failure(AppleNotesError::invalidResponse());
    if (scope.isCancelled())
        return failure(AppleNotesError::cancelled());
    int error = 0;
    const std::optional<NotesDirectory> folder =
        NotesDirectory::open(location.root, location.names, &error);
    if (!folder)
        return failure(errorFromErrno(error));
    for (const NotesDirectory::Entry& entry : folder->entries()) {
        if (!entry.isFolder || entry.name.startsWith(u'.'))
            continue;
        FolderLocation child{location.root, location.names + QStringList{entry.name}};
        const QString id = child.path();
        if (references.contains(id))
            continue;
        const QString childPath =
            path.isEmpty() ? entry.name : path + QStringLiteral(" / ") + entry.name;
        references.insert(id, child);
        result.append({id, account.accountID, account.accountName, entry.name, childPath, false});
        const auto walked =
            collectFolders(child, account, childPath, depth + 1, scope, result, references);
        if (!walked)
            return walked;
    }
    return {};
}

MarkdownNotesStore::Result<MarkdownNotesStore::FolderLocation>
MarkdownNotesStore::folderFor(const QString& folderID, const AppleNotesAccessScope& scope) const
{
    if (scope.isCancelled())
        return failure(AppleNotesError::cancelled());
    if (!scope.folderIDs().contains(folderID))
        return failure(AppleNotesError::folderNotSelected());
    const auto found = m_folderReferences.constFind(folderID);
    if (found == m_folderReferences.cend())
        return failure(AppleNotesError::folderNotSelected());
    return *found;
}

MarkdownNotesStore::Result<MarkdownNotesStore::NoteLocation>
MarkdownNotesStore::noteFor(const AppleNoteSnapshot& note, const AppleNotesAccessScope& scope) const
{
    auto folder = folderFor(note.folderID, scope);
    if (!folder)
        return failure(folder.error());
    const qsizetype slash = note.id.lastIndexOf(u'/');
    const QString fileName = note.id.mid(slash + 1);
    if (slash < 0 || note.id.left(slash) != note.folderID ||
        !NotesDirectory::isPlainName(fileName) || !isNoteFile(fileName))
        return failure(AppleNotesError::missingNote());
    return NoteLocation{folder.value(), fileName};
}

MarkdownNotesStore::Result<AppleNoteSnapshot>
MarkdownNotesStore::snapshot(const NoteLocation& location, const QString& folderID)
{
    int error = 0;
    const std::optional<NotesDirectory> folder =
        NotesDirectory::open(location.folder.root, location.folder.names, &error);
    if (!folder)
        return failure(errorFromErrno(error));
    const NoteFile file(::openat(folder->fd(), encoded(location.fileName).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.fd() < 0)
        return failure(errorFromErrno(errno));
    const auto read = readWhole(file.fd());
    if (!read)
        return failure(read.error());
    AppleNoteSnapshot note;
    note.id = location.folder.path() + u'/' + location.fileName;
    note.folderID = folderID;
    note.modifiedAt = modificationDate(read->status);
    note.isLocked =
        ::faccessat(folder->fd(), encoded(location.fileName).constData(), W_OK, 0) != 0 ||
        ::faccessat(folder->fd(), ".", W_OK | X_OK, 0) != 0;
    const QString baseName = location.fileName.chopped(noteSuffix.size());
    MarkdownNoteFormat::ReadNote read_note =
        MarkdownNoteFormat::read(QString::fromUtf8(read->bytes), baseName);
    note.title = read_note.title;
    if (!note.isLocked) {
        if (read->status.st_size > noteFileLimit)
            read_note.htmlBody = QStringLiteral("<pre></pre>");
        note.htmlBody = read_note.htmlBody;
        note.plainText = read_note.plainText;
        note.attachmentCount = read_note.attachmentCount;
    }
    return note;
}

MarkdownNotesStore::Result<QList<AppleNoteSnapshot>>
MarkdownNotesStore::notes(const AppleNotesAccessScope& scope)
{
    if (scope.isCancelled())
        return failure(AppleNotesError::cancelled());
    for (auto it = m_cache.begin(); it != m_cache.end();)
        it = scope.folderIDs().contains(it->folderID) ? std::next(it) : m_cache.erase(it);
    for (auto it = m_cacheValidatedAt.begin(); it != m_cacheValidatedAt.end();)
        it = m_cache.contains(it.key()) ? std::next(it) : m_cacheValidatedAt.erase(it);

    QList<AppleNoteSnapshot> result;
    QHash<QString, AppleNoteSnapshot> cache;
    QStringList folderIDs(scope.folderIDs().cbegin(), scope.folderIDs().cend());
    std::sort(folderIDs.begin(), folderIDs.end());
    const QDateTime now = m_clock.now();
    for (const QString& folderID : std::as_const(folderIDs)) {
        const auto location = folderFor(folderID, scope);
        if (!location)
            return failure(location.error());
        int error = 0;
        const std::optional<NotesDirectory> folder =
            NotesDirectory::open(location->root, location->names, &error);
        if (!folder)
            return failure(errorFromErrno(error));
        for (const NotesDirectory::Entry& entry : folder->entries()) {
            if (entry.isFolder || !isNoteFile(entry.name))
                continue;
            if (scope.isCancelled())
                return failure(AppleNotesError::cancelled());
            const NoteLocation noteLocation{location.value(), entry.name};
            const QString id = location->path() + u'/' + entry.name;
            struct stat status {};
            if (::fstatat(folder->fd(), encoded(entry.name).constData(), &status,
                          AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const auto cached = m_cache.constFind(id);
            const auto validated = m_cacheValidatedAt.constFind(id);
            const bool reusable = cached != m_cache.cend() && cached->folderID == folderID &&
                                  cached->modifiedAt == modificationDate(status) &&
                                  validated != m_cacheValidatedAt.cend() &&
                                  validated->secsTo(now) < cacheLifeSeconds;
            AppleNoteSnapshot note;
            if (reusable) {
                note = *cached;
            } else {
                const auto read = snapshot(noteLocation, folderID);
                if (!read && read.error().is(AppleNotesError::Kind::missingNote))
                    continue; // gone between the listing and the read
                if (!read)
                    return failure(read.error());
                note = read.value();
                m_cacheValidatedAt.insert(id, now);
            }
            result.append(note);
            cache.insert(id, note);
        }
    }
    if (scope.isCancelled())
        return failure(AppleNotesError::cancelled());
    m_cache = std::move(cache);
    for (auto it = m_cacheValidatedAt.begin(); it != m_cacheValidatedAt.end();)
        it = m_cache.contains(it.key()) ? std::next(it) : m_cacheValidatedAt.erase(it);
    return result;
}

void MarkdownNotesStore::remember(const AppleNoteSnapshot& note)
{
    m_cache.insert(note.id, note);
    m_cacheValidatedAt.insert(note.id, m_clock.now());
}

MarkdownNotesStore::Result<AppleNoteSnapshot>
MarkdownNotesStore::create(const QString& folderID, const QString& title, const QString& body,
                           const AppleNotesAccessScope& scope)
{
    if (const auto content = AppleNotesText::html(title, body); !content)
        return failure(content.error());
    const auto location = folderFor(folderID, scope);
    if (!location)
        return failure(location.error());
    int error = 0;
    const std::optional<NotesDirectory> folder =
        NotesDirectory::open(location->root, location->names, &error);
    if (!folder)
        return failure(errorFromErrno(error));
    const auto temporary =
        writeTemporary(folder->fd(), MarkdownNoteFormat::write(title, body).toUtf8());
    if (!temporary)
        return failure(errorFromErrno(temporary.error()));
    if (scope.isCancelled()) {
        ::unlinkat(folder->fd(), encoded(temporary.value()).constData(), 0);
        return failure(AppleNotesError::cancelled());
    }
    // A new name never replaces a note: the rename refuses a name that exists.
    const QString stem = fileStem(title);
    QString fileName;
    for (int attempt = 1; attempt <= 100 && fileName.isEmpty(); ++attempt) {
        const QString candidate =
            (attempt == 1 ? stem : stem + u' ' + QString::number(attempt)) + noteSuffix;
        if (::renameat2(folder->fd(), encoded(temporary.value()).constData(), folder->fd(),
                        encoded(candidate).constData(), RENAME_NOREPLACE) == 0)
            fileName = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (fileName.isEmpty()) {
        const int renameError = errno;
        ::unlinkat(folder->fd(), encoded(temporary.value()).constData(), 0);
        return failure(errorFromErrno(renameError));
    }
    ::fsync(folder->fd());
    const auto created = snapshot({location.value(), fileName}, folderID);
    if (!created || !AppleNotesWriteReceipt::matches(created.value(), title, body))
        return failure(AppleNotesError::creationUncertain());
    remember(created.value());
    return created;
}

MarkdownNotesStore::Result<AppleNoteSnapshot>
MarkdownNotesStore::update(const AppleNoteSnapshot& note, const QString& title, const QString& body,
                           const AppleNotesAccessScope& scope)
{
    if (const auto content = AppleNotesText::html(title, body); !content)
        return failure(content.error());
    const auto location = noteFor(note, scope);
    if (!location)
        return failure(location.error());
    int error = 0;
    const std::optional<NotesDirectory> folder =
        NotesDirectory::open(location->folder.root, location->folder.names, &error);
    if (!folder)
        return failure(errorFromErrno(error));
    const QByteArray name = encoded(location->fileName);
    const NoteFile file(
        ::openat(folder->fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.fd() < 0)
        return failure(errorFromErrno(errno));
    if (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0)
        return failure(errno == EWOULDBLOCK ? AppleNotesError::busy() : errorFromErrno(errno));
    const auto current = snapshot(location.value(), note.folderID);
    if (!current)
        return failure(current.error());
    struct stat readVersion {};
    if (::fstat(file.fd(), &readVersion) != 0)
        return failure(errorFromErrno(errno));
    if (const std::optional<QString> reason = current->readOnlyReason())
        return failure(AppleNotesError::readOnly(*reason));
    if (current->htmlBody != note.htmlBody || current->modifiedAt != note.modifiedAt ||
        !AppleNotesText::canonicallyEqual(current->title, note.title))
        return failure(AppleNotesError::conflict(current.value()));

    const auto temporary =
        writeTemporary(folder->fd(), MarkdownNoteFormat::write(title, body).toUtf8());
    if (!temporary)
        return failure(errorFromErrno(temporary.error()));
    const QByteArray temporaryName = encoded(temporary.value());
    if (m_beforeReplace)
        m_beforeReplace(location->folder.path() + u'/' + location->fileName);
    struct stat atPath {};
    struct stat stillOpen {};
    const bool unchanged =
        ::fstatat(folder->fd(), name.constData(), &atPath, AT_SYMLINK_NOFOLLOW) == 0 &&
        ::fstat(file.fd(), &stillOpen) == 0 && sameVersion(atPath, readVersion) &&
        sameVersion(stillOpen, readVersion);
    if (!unchanged || scope.isCancelled()) {
        ::unlinkat(folder->fd(), temporaryName.constData(), 0);
        if (scope.isCancelled())
            return failure(AppleNotesError::cancelled());
        const auto changed = snapshot(location.value(), note.folderID);
        return failure(changed ? AppleNotesError::conflict(changed.value())
                               : AppleNotesError::missingNote());
    }
    if (::renameat(folder->fd(), temporaryName.constData(), folder->fd(), name.constData()) != 0) {
        const int renameError = errno;
        ::unlinkat(folder->fd(), temporaryName.constData(), 0);
        return failure(errorFromErrno(renameError));
    }
    ::fsync(folder->fd());
    const auto saved = snapshot(location.value(), note.folderID);
    if (!saved || !AppleNotesWriteReceipt::matches(saved.value(), title, body))
        return failure(AppleNotesError::writeUncertain());
    remember(saved.value());
    return saved;
}

MarkdownNotesStore::Result<QString> MarkdownNotesStore::filePath(const AppleNoteSnapshot& note,
                                                                 const AppleNotesAccessScope& scope)
{
    const auto location = noteFor(note, scope);
    if (!location)
        return failure(location.error());
    return location->folder.path() + u'/' + location->fileName;
}
