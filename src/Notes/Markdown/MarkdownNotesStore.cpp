/*
 * Lists, reads and writes the Markdown files under the chosen roots, reaching files through the
 * descriptor of their opened folder. folders() walks the roots and fills m_folderReferences, the
 * table in which the other requests look up a folder ID, so it has to run first. notes() compares
 * each file's status with its cache, reads only what may have changed and leaves a numbered
 * account of the difference. create() and update() write a complete temporary file, rename it into
 * place, read it back and mark the note so that the next listing tells of it. Nothing here locks
 * the shared tables, so calls must come one at a time.
 */
#include "Notes/Markdown/MarkdownNotesStore.h"

#include "Notes/Markdown/MarkdownNoteFormat.h"
#include "Notes/Markdown/NotesDirectory.h"
#include "Notes/Records/NoteHtmlText.h"
#include "Notes/Records/NoteWriteReceipt.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <QCollator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Platform::failure;

// Bounds the recursion of collectFolders, which keeps a directory open at each level. The root is
// depth 0, so a folder 64 levels below it fails the whole folder listing.
constexpr int folderDepthLimit = 64;
// The most bytes read of one file, 8,388,608. A longer file is cut there, and readOpen then makes
// the note read-only so that the cut text is never saved over it.
constexpr qint64 noteFileLimit = 8 * 1024 * 1024;
// A note whose file status has not changed is read again only this long after its last read,
// in case a file system keeps a status that a write did not change.
constexpr qint64 cacheLifeSeconds = 600;
// A file changed less than this before a listing began may change again within the same tick
// of its file system's clock: it is read again until its status is older.
constexpr qint64 settleSeconds = 3;
const QString noteSuffix = QStringLiteral(".md");
// The leading dot and the .tmp ending both keep an unfinished file from passing isNoteFile, so a
// listing never shows one.
const QString temporaryPrefix = QStringLiteral(".orv-note-");
const QString temporarySuffix = QStringLiteral(".tmp");
constexpr int noticeItemLimit = 5;
// A listing that read this many notes or more gives the heap it freed back to the system.
constexpr qsizetype trimAfterReads = 500;

const QString tooLargeText = QStringLiteral(
    "Esta nota passa de 1 MB de texto, o limite para editar no Orv-Velmo. Você pode lê-la aqui e editá-la em outro editor.");
const QString notUtf8Text = QStringLiteral(
    "Este arquivo tem bytes que não são texto UTF-8. Para não perder esses caracteres, o Orv-Velmo apenas mostra a nota; edite-a em um editor que conheça a codificação dela.");
const QString otherOwnerText = QStringLiteral(
    "Este arquivo pertence a outro usuário deste computador. Para não trocar o dono dele, o Orv-Velmo apenas mostra a nota.");
const QString notWritableText = QStringLiteral(
    "Você não tem permissão para gravar este arquivo ou a pasta dele, então o Orv-Velmo apenas mostra a nota.");

// ELOOP is what opening a symbolic link with O_NOFOLLOW gives, so a link counts as a missing note.
// A folder that is gone also comes out as missingNote, and other codes keep their number.
NotesError errorFromErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return NotesError::permissionDenied();
    case ENOENT:
    case ELOOP:
    case ENOTDIR:
        return NotesError::missingNote();
    default:
        return NotesError::transport(error);
    }
}

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

// Callers cut three characters off names accepted here to get the stem, so "README.MD" passes and
// gives "README". A bare ".md" has no stem and is refused.
bool isNoteFile(const QString& name)
{
    return name.size() > noteSuffix.size() && name.endsWith(noteSuffix, Qt::CaseInsensitive) &&
           !name.startsWith(u'.');
}

// Leaves out the status change time on purpose: a change of permissions alone moves it, and that
// must not count as an edit of the text. FileStamp, used for the cache, is stricter.
bool sameVersion(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Nanoseconds are cut to whole milliseconds: 10 s and 1,999,999 ns give 10,001 ms. update()
// compares dates made by this same function, so both sides lose the same part.
QDateTime modificationDate(const struct stat& status)
{
    return QDateTime::fromMSecsSinceEpoch(
        qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000, Qt::UTC);
}

// An open note file that closes itself.
class NoteFile {
public:
    explicit NoteFile(int fd) : m_fd(fd) {}
    // A copy would close the same descriptor twice, and by then its number could belong to another
    // file.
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

// Reads from offset 0 with pread, which leaves the descriptor's own position alone. The status is
// taken before and after, and a file that changed in between is refused, so a mix of old and new
// text is never returned.
Platform::Result<NoteBytes, NotesError> readWhole(int fd)
{
    NoteBytes read;
    if (::fstat(fd, &read.status) != 0)
        return failure(errorFromErrno(errno));
    // A directory, FIFO or device under a note's name is treated as no note.
    if (!S_ISREG(read.status.st_mode))
        return failure(NotesError::missingNote());
    const qint64 size = std::min<qint64>(read.status.st_size, noteFileLimit);
    read.bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, read.bytes.data() + done, size_t(size - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(errorFromErrno(errno));
        // The file became shorter than its first status said. The buffer is cut to what arrived,
        // and the second status then tells of the change.
        if (got == 0)
            break;
        done += got;
    }
    read.bytes.truncate(done);
    struct stat after {};
    if (::fstat(fd, &after) != 0 || !sameVersion(after, read.status))
        return failure(NotesError::invalidResponse());
    return read;
}

// A write may take only part of the bytes, so it goes on from where the last one stopped. On false
// the caller reads errno, which a write that took nothing may have left unset.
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
    return true;
}

// A new file beside the note, written whole: with the mode and owner of `original` (the note it
// will replace), or for a new note the mode the user's umask gives. Its name, or the errno.
Platform::Result<QString, int> writeTemporary(int dirfd, const QByteArray& bytes,
                                              const struct stat* original)
{
    // The random UUID together with O_EXCL means an existing file is never opened or overwritten.
    // isLeftoverTemporary recognises this exact shape.
    const QString name =
        temporaryPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + temporarySuffix;
    // Owner-only while it is written; it takes the note's own mode once whole.
    const int fd =
        ::openat(dirfd, encoded(name).constData(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, original ? 0600 : 0666);
    if (fd < 0)
        return failure(errno);
    const NoteFile file(fd);
    // The error arrives as an argument, so errno has been read before unlinkat can change it. A
    // zero becomes EIO, so that a failure never carries the code for success.
    const auto fail = [&](int error) -> Platform::Result<QString, int> {
        ::unlinkat(dirfd, encoded(name).constData(), 0);
        return failure(error ? error : EIO);
    };
    if (!writeAll(fd, bytes))
        return fail(errno);
    if (original) {
        // A group the user is no member of cannot be kept; the mode and the owner can.
        if (original->st_gid != ::getegid())
            (void)::fchown(fd, uid_t(-1), original->st_gid);
        if (original->st_uid != ::geteuid() && ::fchown(fd, original->st_uid, gid_t(-1)) != 0)
            return fail(errno);
        // Comes after the ownership calls because changing the owner or group can clear the
        // set-user-ID and set-group-ID bits, which this puts back.
        if (::fchmod(fd, original->st_mode & 07777) != 0)
            return fail(errno);
    }
    // The content must reach the disk before the rename does, or a crash could leave the note's
    // name on an incomplete file.
    if (::fsync(fd) != 0)
        return fail(errno);
    return name;
}

// The middle part must parse as a UUID, so a user's own ".orv-note-draft.tmp" is not taken for one
// of these and deleted by the sweep in notes().
bool isLeftoverTemporary(const QString& name)
{
    return name.startsWith(temporaryPrefix) && name.endsWith(temporarySuffix) &&
           !QUuid::fromString(
                QStringView(name).mid(temporaryPrefix.size(), name.size() - temporaryPrefix.size() -
                                                                  temporarySuffix.size()))
                .isNull();
}

struct DecodedNoteText {
    QString text;
    bool isUtf8 = true;
};

// An initial byte order mark stays in the text as U+FEFF instead of being dropped. Being
// stateless, the decoder counts a character cut off at the end as an error.
DecodedNoteText decodedNote(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    DecodedNoteText result;
    // decode() converts only when its result is assigned to the string, so hasError() means
    // something only after this line.
    result.text = decoder.decode(bytes);
    result.isUtf8 = !decoder.hasError();
    return result;
}

// The name a new note's file gets from its title, one that every file system a folder is synced
// to takes (FAT and exFAT drives, Windows shares): no folder separators, none of the characters
// those refuse (a colon reads as a dash), no control characters or line breaks, not hidden, no
// space or full stop at either end, no device name of theirs, not too long.
QString fileStem(const QString& title)
{
    // A heading "Ata 3/4: v1." turns into "Ata 3 4 -  v1.", simplified() joins the double space,
    // and the trimming below leaves "Ata 3 4 - v1".
    QString stem;
    for (const QChar c : MarkdownNoteFormat::headingTitle(title)) {
        if (c == u':')
            stem += QStringLiteral(" - ");
        else if (QStringView(u"/\\<>\"|?*").contains(c) || c.category() == QChar::Other_Control)
            stem += u' ';
        else
            stem += c;
    }
    stem = stem.simplified();
    while (stem.startsWith(u'.') || stem.startsWith(u' '))
        stem.remove(0, 1);
    // Measured in encoded bytes, not characters: with UTF-8 names, 100 letters "ã" take 200 bytes
    // and are cut to 60 letters. The limit leaves room for a number and the suffix, and a
    // surrogate pair is removed whole.
    while (encoded(stem).size() > 120)
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    // Runs after the cut, which may itself have left a space or full stop at the end.
    while (stem.endsWith(u'.') || stem.endsWith(u' '))
        stem.chop(1);
    static const QRegularExpression deviceName(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // The device names are matched with an extension too, so "con.txt" becomes "Nota con.txt",
    // while "Contas" is left alone.
    if (deviceName.match(stem).hasMatch())
        stem = QStringLiteral("Nota ") + stem;
    return stem.isEmpty() ? QStringLiteral("Nota") : stem;
}

QString reasonOfErrno(int error)
{
    if (error == EACCES || error == EPERM)
        return QStringLiteral("sem permissão de leitura");
    if (error == ENOENT || error == ENOTDIR)
        return QStringLiteral("não foi encontrada");
    return QStringLiteral("não pôde ser lido, código %1").arg(error);
}

} // namespace

MarkdownNotesStore::FileStamp::FileStamp(const struct stat& status)
    : device(status.st_dev), inode(status.st_ino), size(status.st_size), modified(status.st_mtim),
      changed(status.st_ctim)
{
}

// Also compares the status change time, so a program that writes a file and then sets its old
// modification time back does not leave a stale cache entry in use.
bool MarkdownNotesStore::FileStamp::operator==(const FileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

// This path is also the folder's ID: root "/n" with names "a" and "b" gives "/n/a/b". The root
// alone has no names.
QString MarkdownNotesStore::FolderLocation::path() const
{
    return names.isEmpty() ? root : root + u'/' + names.join(u'/');
}

// One usable folder is enough for authorized. With none usable, denied means that at least one
// could be opened, and unavailable that none could.
MarkdownNotesStore::Result<NotesAuthorization>
MarkdownNotesStore::authorization(const QStringList& roots)
{
    if (roots.isEmpty())
        return NotesAuthorization::notDetermined;
    bool anyExists = false;
    for (const QString& root : roots) {
        int error = 0;
        const std::optional<NotesDirectory> folder = NotesDirectory::open(root, {}, &error);
        if (!folder)
            continue;
        anyExists = true;
        // Search permission is needed as well as read and write, since files are opened by name
        // inside the folder.
        if (::faccessat(folder->fd(), ".", R_OK | W_OK | X_OK, 0) == 0)
            return NotesAuthorization::authorized;
    }
    return anyExists ? NotesAuthorization::denied : NotesAuthorization::unavailable;
}

// Builds the new table aside and installs it only at the end, so a failed or cancelled walk leaves
// note requests working with the previous one.
MarkdownNotesStore::Result<QList<NotesFolder>>
MarkdownNotesStore::folders(const QStringList& roots, const NotesAccessScope& scope)
{
    if (scope.isCancelled())
        return failure(NotesError::cancelled());
    QList<NotesFolder> result;
    QHash<QString, FolderLocation> references;
    m_skippedFolders.clear();
    for (const QString& root : roots) {
        if (!NotesDirectory::open(root, {}))
            continue;
        const QString name = QFileInfo(root).fileName();
        NotesFolder account{root, root, name, name, QString(), false};
        // Happens when one root lies inside another: after "/a" is walked, "/a/b" is already known
        // and does not become a second account. In the other order, the walk of "/a" passes over
        // "/a/b".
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
        return failure(NotesError::cancelled());
    m_folderReferences = std::move(references);
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric order puts "Aula 2" before "Aula 10". Accounts have an empty path and so come first,
    // and the stable sort keeps equal paths in the order they were found.
    std::stable_sort(result.begin(), result.end(), [&](const NotesFolder& a, const NotesFolder& b) {
        return collator.compare(a.path, b.path) < 0;
    });
    return result;
}

// Walks depth first and adds each folder before its children, filling the caller's list and table.
// Any failure returned ends the whole listing, while a child that is merely skipped goes into
// m_skippedFolders.
Platform::Result<void, NotesError>
MarkdownNotesStore::collectFolders(const FolderLocation& location, const NotesFolder& account,
                                   const QString& path, int depth, const NotesAccessScope& scope,
                                   QList<NotesFolder>& result,
                                   QHash<QString, FolderLocation>& references)
{
    if (depth >= folderDepthLimit)
        return failure(NotesError::invalidResponse());
    if (scope.isCancelled())
        return failure(NotesError::cancelled());
    int error = 0;
    const std::optional<NotesDirectory> folder =
        NotesDirectory::open(location.root, location.names, &error);
    if (!folder)
        return failure(errorFromErrno(error));
    for (const NotesDirectory::Entry& entry : folder->entries()) {
        if (!entry.isFolder || entry.name.startsWith(u'.'))
            continue;
        const QString childPath =
            path.isEmpty() ? entry.name : path + QStringLiteral(" / ") + entry.name;
        const QString named = QStringLiteral("a pasta “") + account.accountName +
                              QStringLiteral(" / ") + childPath + QStringLiteral("” (");
        if (entry.nameIsUndecodable) {
            m_skippedFolders.append(named + QStringLiteral("o nome dela não está em UTF-8)"));
            continue;
        }
        FolderLocation child{location.root, location.names + QStringList{entry.name}};
        const QString id = child.path();
        if (references.contains(id))
            continue;
        // One folder the user may not read leaves out its own notes, not every other one.
        int childError = 0;
        // This trial open tells an unreadable child, which is named and passed over, from an error
        // inside the recursive call, which ends the walk.
        if (!NotesDirectory::open(child.root, child.names, &childError)) {
            m_skippedFolders.append(named + reasonOfErrno(childError) + u')');
            continue;
        }
        references.insert(id, child);
        result.append({id, account.accountID, account.accountName, entry.name, childPath, false});
        const auto walked =
            collectFolders(child, account, childPath, depth + 1, scope, result, references);
        if (!walked)
            return walked;
    }
    return {};
}

// An ID is only looked up, never split into a path, so it reaches nothing the last folders() did
// not find. An unselected and an unknown folder give the same error, which notes() relies on to
// pass over the folder.
MarkdownNotesStore::Result<MarkdownNotesStore::FolderLocation>
MarkdownNotesStore::folderFor(const QString& folderID, const NotesAccessScope& scope) const
{
    if (scope.isCancelled())
        return failure(NotesError::cancelled());
    if (!scope.folderIDs().contains(folderID))
        return failure(NotesError::folderNotSelected());
    const auto found = m_folderReferences.constFind(folderID);
    if (found == m_folderReferences.cend())
        return failure(NotesError::folderNotSelected());
    return *found;
}

// Splits the ID at its last slash: "/n/Work/a.md" is the file "a.md" in "/n/Work". The folder part
// must equal the note's own folderID, so an ID cannot name a file outside the folder that was
// checked.
MarkdownNotesStore::Result<MarkdownNotesStore::NoteLocation>
MarkdownNotesStore::noteFor(const NoteSnapshot& note, const NotesAccessScope& scope) const
{
    auto folder = folderFor(note.folderID, scope);
    if (!folder)
        return failure(folder.error());
    const qsizetype slash = note.id.lastIndexOf(u'/');
    const QString fileName = note.id.mid(slash + 1);
    if (slash < 0 || note.id.left(slash) != note.folderID ||
        !NotesDirectory::isPlainName(fileName) || !isNoteFile(fileName))
        return failure(NotesError::missingNote());
    return NoteLocation{folder.value(), fileName};
}

// Opens the file relative to the folder's descriptor and does not follow a symbolic link, which
// fails with ELOOP and is told as a missing note.
MarkdownNotesStore::Result<MarkdownNotesStore::ReadFile>
MarkdownNotesStore::readFile(const NoteLocation& location, const QString& folderID)
{
    int error = 0;
    const std::optional<NotesDirectory> folder =
        NotesDirectory::open(location.folder.root, location.folder.names, &error);
    if (!folder)
        return failure(errorFromErrno(error));
    // Without blocking: a name swapped for a FIFO must not hold the worker.
    const NoteFile file(::openat(folder->fd(), encoded(location.fileName).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.fd() < 0)
        return failure(errorFromErrno(errno));
    return readOpen(folder->fd(), file.fd(), location, folderID);
}

// Takes a descriptor that is already open so that update() can read through the one it has locked.
// The caller still owns both descriptors.
MarkdownNotesStore::Result<MarkdownNotesStore::ReadFile>
MarkdownNotesStore::readOpen(int folderFd, int fd, const NoteLocation& location,
                             const QString& folderID)
{
    const auto read = readWhole(fd);
    if (!read)
        return failure(read.error());
    ReadFile result;
    DecodedNoteText content = decodedNote(read->bytes);
    const MarkdownNoteFormat::ReadNote parsed =
        MarkdownNoteFormat::read(content.text, location.fileName.chopped(noteSuffix.size()));
    NoteSnapshot& note = result.note;
    note.id = location.folder.path() + u'/' + location.fileName;
    note.folderID = folderID;
    note.modifiedAt = modificationDate(read->status);
    note.title = parsed.title;
    note.plainText = parsed.plainText;
    note.attachmentCount = parsed.attachmentCount;
    // The file's text is at most its size in bytes, so only a large file can pass the bound.
    const bool tooLarge = read->status.st_size > NoteHtmlText::contentByteLimit &&
                          (read->status.st_size > noteFileLimit ||
                           parsed.title.toUtf8().size() + parsed.body.toUtf8().size() >
                               NoteHtmlText::contentByteLimit);
    // The folder has to be writable too, because update() puts a new file in the note's place and
    // does not write into the old one.
    const bool writable =
        ::faccessat(folderFd, encoded(location.fileName).constData(), W_OK, 0) == 0 &&
        ::faccessat(folderFd, ".", W_OK | X_OK, 0) == 0;
    // The first reason that applies is shown. Size goes first because a file cut at the limit may
    // end inside a character and would otherwise be told as not UTF-8. Root passes the owner test
    // since it can give the new file its old owner.
    if (tooLarge)
        note.fileReadOnlyReason = tooLargeText;
    else if (!content.isUtf8)
        note.fileReadOnlyReason = notUtf8Text;
    else if (read->status.st_uid != ::geteuid() && ::geteuid() != 0)
        note.fileReadOnlyReason = otherOwnerText;
    else if (!writable)
        note.fileReadOnlyReason = notWritableText;
    result.text = std::move(content.text);
    return result;
}

MarkdownNotesStore::Result<NoteSnapshot> MarkdownNotesStore::snapshot(const NoteLocation& location,
                                                                      const QString& folderID)
{
    auto read = readFile(location, folderID);
    if (!read)
        return failure(read.error());
    return std::move(read->note);
}

// Builds a new cache beside the old one, reusing entries whose file status still matches, and then
// compares the two to tell what changed. Up to the last check for cancelling, a return leaves the
// cache, the listing and the written IDs as they were.
MarkdownNotesStore::Result<QList<NoteSnapshot>>
MarkdownNotesStore::notes(const NotesAccessScope& scope)
{
    if (scope.isCancelled())
        return failure(NotesError::cancelled());

    QList<NoteSnapshot> result;
    result.reserve(m_listing.size());
    QHash<QString, CachedNote> cache;
    cache.reserve(m_cache.size());
    QList<NoteSnapshot> changed;
    const QDateTime now = m_clock.now();
    // With the clock at 1000 this is 997: a file changed at 996 gets a stamp and may be reused,
    // one changed at 997 gets none and is read again next time.
    const qint64 settledBefore = now.toSecsSinceEpoch() - settleSeconds;
    QStringList skipped;
    qsizetype reads = 0;
    QStringList folderIDs(scope.folderIDs().cbegin(), scope.folderIDs().cend());
    // A set has no fixed order; sorting keeps the folders in the same order in the notice from one
    // listing to the next.
    std::sort(folderIDs.begin(), folderIDs.end());
    for (const QString& folderID : std::as_const(folderIDs)) {
        // A chosen folder the last folder listing did not find leaves out its own notes only;
        // the service names it.
        const auto location = folderFor(folderID, scope);
        if (!location && location.error().is(NotesError::Kind::folderNotSelected))
            continue;
        if (!location)
            return failure(location.error());
        int error = 0;
        const std::optional<NotesDirectory> folder =
            NotesDirectory::open(location->root, location->names, &error);
        if (!folder) {
            const QStringList path =
                QStringList{QFileInfo(location->root).fileName()} + location->names;
            skipped.append(QStringLiteral("a pasta “") + path.join(QStringLiteral(" / ")) +
                           QStringLiteral("” (") + reasonOfErrno(error) + u')');
            continue;
        }
        const QList<NotesDirectory::Entry> entries = folder->entries();
        // Done once per folder in this store's life. It removes what a run that ended between
        // writing and renaming left behind.
        if (!m_sweptFolders.contains(folderID)) {
            // Only this worker writes them, one save at a time, and none runs now.
            for (const NotesDirectory::Entry& entry : entries)
                if (!entry.isFolder && !entry.nameIsUndecodable && isLeftoverTemporary(entry.name))
                    ::unlinkat(folder->fd(), encoded(entry.name).constData(), 0);
            m_sweptFolders.insert(folderID);
        }
        // The text ends with an open parenthesis; each use adds the reason and closes it.
        const auto shownName = [&](const QString& name) {
            const QStringList path = QStringList{QFileInfo(location->root).fileName()} +
                                     location->names + QStringList{name};
            return QStringLiteral("o arquivo “") + path.join(QStringLiteral(" / ")) +
                   QStringLiteral("” (");
        };
        for (const NotesDirectory::Entry& entry : entries) {
            if (entry.isFolder || !isNoteFile(entry.name))
                continue;
            if (scope.isCancelled())
                return failure(NotesError::cancelled());
            if (entry.nameIsUndecodable) {
                skipped.append(shownName(entry.name) +
                               QStringLiteral("o nome dele não está em UTF-8)"));
                continue;
            }
            const NoteLocation noteLocation{location.value(), entry.name};
            const QString id = location->path() + u'/' + entry.name;
            struct stat status {};
            // Gives a link's own status, not its target's. A file gone since the folder was read
            // is passed over without a notice.
            if (::fstatat(folder->fd(), encoded(entry.name).constData(), &status,
                          AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const auto cached = m_cache.constFind(id);
            // The stamp is missing after wrote() or while the file was still settling, and either
            // forces a read. A clock difference of exactly 600 seconds does too.
            const bool reusable = cached != m_cache.cend() && cached->note.folderID == folderID &&
                                  cached->stamp && *cached->stamp == FileStamp(status) &&
                                  cached->readAt.secsTo(now) < cacheLifeSeconds;
            CachedNote note;
            if (reusable) {
                // Copies readAt with the rest, so the cache life counts from the last real read
                // and is not extended by each reuse.
                note = *cached;
            } else {
                ++reads;
                const auto read = snapshot(noteLocation, folderID);
                if (!read && read.error().is(NotesError::Kind::missingNote))
                    continue; // gone between the listing and the read
                if (!read && read.error().is(NotesError::Kind::permissionDenied)) {
                    skipped.append(shownName(entry.name) + reasonOfErrno(EACCES) + u')');
                    continue;
                }
                // Other errors, such as a file that changed while it was read, end the listing and
                // keep the previous one.
                if (!read)
                    return failure(read.error());
                // Read again with nothing new (a file still settling): the listed note stays.
                if (cached != m_cache.cend() && cached->note == read.value() &&
                    !m_written.contains(id)) {
                    note.note = cached->note;
                } else {
                    note.note = read.value();
                    changed.append(note.note);
                }
                note.readAt = now;
                // Taken before the read: a write since then shows at the next listing.
                if (status.st_ctim.tv_sec < settledBefore)
                    note.stamp = FileStamp(status);
            }
            result.append(note.note);
            cache.insert(id, std::move(note));
        }
    }
    // The last point at which cancelling has an effect: below, the cache, the notices and the
    // listing are replaced together.
    if (scope.isCancelled())
        return failure(NotesError::cancelled());
    // The cache holds the last listing's notes, so what it held and the new one lacks is gone.
    // The notes this store wrote are told too: the service holds them as written.
    QStringList removed;
    for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it)
        if (!cache.contains(it.key()))
            removed.append(it.key());
    // A note created and deleted before any listing saw it is in neither cache. The second test
    // keeps an ID the loop above already added from being told twice.
    for (const QString& id : std::as_const(m_written))
        if (!cache.contains(id) && !m_cache.contains(id))
            removed.append(id);
    // Cleared only by a complete listing, so writes are still told by the next one if this one
    // failed.
    m_written.clear();
    m_cache = std::move(cache);
    m_skippedFiles = std::move(skipped);
    // In the order the notes are shown in, so that the service can show this very list.
    std::sort(result.begin(), result.end(), &NoteSnapshot::listsBefore);
    // The same list when nothing changed, so that the interface thread can tell at once.
    const bool unchanged =
        changed.isEmpty() && removed.isEmpty() && result.size() == m_listing.size() &&
        std::equal(result.cbegin(), result.cend(), m_listing.cbegin(),
                   [](const NoteSnapshot& a, const NoteSnapshot& b) { return a.id == b.id; });
    if (!unchanged) {
        m_listing = std::move(result);
        // Serials join the changes: after serial 4, the next difference runs from 4 to 5. Of 10
        // notes, 5 changed ones are told as a difference (10 > 10 is false), while 6 make it a
        // full listing, which starts from 0 with empty lists. An unchanged listing keeps the old
        // serial.
        const qint64 serial = m_change.to + 1;
        // Most notes new (a first listing, another folder): told as a listing of its own.
        if (2 * (changed.size() + removed.size()) > m_listing.size())
            m_change = {0, serial, {}, {}};
        else
            m_change = {m_change.to, serial, std::move(changed), std::move(removed)};
    }
    // The files' bytes and the texts made of them lie freed between the notes kept, in this
    // worker's heap, which the window's trims after a page is left may never reach in time.
    if (reads >= trimAfterReads) {
        // A full listing did not move these notes into m_change, so they are let go first for the
        // trim to return their memory as well.
        changed = {};
        ::malloc_trim(0);
    }
    return m_listing;
}

// Belongs to the last successful notes() and is replaced by the next one that finds a difference,
// so a caller must copy it before then.
const NotesListingChange& MarkdownNotesStore::lastChange() const
{
    return m_change;
}

// Joins folders left out by the last folders() with files and folders left out by the last
// notes(). Seven items give the first five and " e mais 2".
std::optional<QString> MarkdownNotesStore::listingNotice() const
{
    const QStringList items = m_skippedFolders + m_skippedFiles;
    if (items.isEmpty())
        return std::nullopt;
    QString notice = QStringLiteral("Ficaram de fora da lista ") +
                     items.mid(0, noticeItemLimit).join(QStringLiteral("; "));
    if (items.size() > noticeItemLimit)
        notice += QStringLiteral(" e mais %1").arg(items.size() - noticeItemLimit);
    return notice + u'.';
}

// Called after a confirmed write. A newly created note has no cache entry yet, so for it only the
// set of written IDs carries the news to the next listing.
void MarkdownNotesStore::wrote(const QString& noteID)
{
    // Its file's status is not known here: the next listing reads it again.
    if (const auto cached = m_cache.find(noteID); cached != m_cache.end())
        cached->stamp.reset();
    m_written.insert(noteID);
}

MarkdownNotesStore::Result<NoteSnapshot> MarkdownNotesStore::create(const QString& folderID,
                                                                    const QString& title,
                                                                    const QString& body,
                                                                    const NotesAccessScope& scope)
{
    // Only the check matters here, and the HTML is thrown away: content that cannot be converted
    // is refused before anything is written.
    if (const auto content = NoteHtmlText::html(title, body); !content)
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
        writeTemporary(folder->fd(), MarkdownNoteFormat::write(title, body).toUtf8(), nullptr);
    if (!temporary)
        return failure(errorFromErrno(temporary.error()));
    // The last chance to cancel without a trace, as after the rename the note exists under its own
    // name.
    if (scope.isCancelled()) {
        ::unlinkat(folder->fd(), encoded(temporary.value()).constData(), 0);
        return failure(NotesError::cancelled());
    }
    // A new name never replaces a note: the rename refuses a name that exists.
    const QString stem = fileStem(title);
    QString fileName;
    // Tries "Nota.md", then "Nota 2.md" and so on up to "Nota 100.md". Only a taken name leads to
    // another try; any other error ends the loop at once.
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
        // Kept before unlinkat, which may set errno itself. If all hundred names were taken, this
        // is EEXIST.
        const int renameError = errno;
        ::unlinkat(folder->fd(), encoded(temporary.value()).constData(), 0);
        return failure(errorFromErrno(renameError));
    }
    ::fsync(folder->fd());
    // Reads the file back and compares it with what was asked, using the title in the form the
    // heading holds. If they differ, the file stays on disk and the answer says the outcome is
    // uncertain, not that nothing was created.
    const auto created = snapshot({location.value(), fileName}, folderID);
    if (!created ||
        !NoteWriteReceipt::matches(created.value(), MarkdownNoteFormat::headingTitle(title), body))
        return failure(NotesError::creationUncertain());
    wrote(created->id);
    return created;
}

// Locks the file, checks that it still holds what the user was editing, writes the new text beside
// it, checks once more and renames. Each failure before the rename leaves the old file in place.
MarkdownNotesStore::Result<NoteSnapshot> MarkdownNotesStore::update(const NoteSnapshot& note,
                                                                    const QString& title,
                                                                    const QString& body,
                                                                    const NotesAccessScope& scope)
{
    if (const auto content = NoteHtmlText::html(title, body); !content)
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
    // Stays open until the method returns, and closing it releases the lock taken below.
    const NoteFile file(
        ::openat(folder->fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.fd() < 0)
        return failure(errorFromErrno(errno));
    struct stat opened {};
    if (::fstat(file.fd(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return failure(NotesError::missingNote());
    // The lock is advisory, so it holds off only programs that use flock too; the comparisons
    // below catch the others. LOCK_NB returns at once, so a lock held elsewhere does not stall the
    // worker.
    if (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0)
        return failure(errno == EWOULDBLOCK ? NotesError::heldByAnotherProgram()
                                            : errorFromErrno(errno));
    // Read through the locked descriptor: the text the edit applies to is the locked file's.
    const auto current = readOpen(folder->fd(), file.fd(), location.value(), note.folderID);
    if (!current)
        return failure(current.error());
    // Serves twice: its mode and owner go to the new file, and its version is what the last check
    // before the rename compares with.
    struct stat readVersion {};
    if (::fstat(file.fd(), &readVersion) != 0)
        return failure(errorFromErrno(errno));
    if (const std::optional<QString> reason = current->note.readOnlyReason())
        return failure(NotesError::readOnly(*reason));
    // The modification time counts even when the text is equal, so a file merely touched since the
    // listing is a conflict too. The error carries the note as it is now on disk.
    if (current->note.plainText != note.plainText || current->note.modifiedAt != note.modifiedAt ||
        !NoteHtmlText::canonicallyEqual(current->note.title, note.title))
        return failure(NotesError::conflict(current->note));

    // Starts from the file's full text as read under the lock, not from the caller's snapshot,
    // which holds only the plain text.
    const QString rewritten = MarkdownNoteFormat::rewrite(
        current->text, location->fileName.chopped(noteSuffix.size()), title, body);
    const auto temporary = writeTemporary(folder->fd(), rewritten.toUtf8(), &readVersion);
    if (!temporary)
        return failure(errorFromErrno(temporary.error()));
    const QByteArray temporaryName = encoded(temporary.value());
    if (m_beforeReplace)
        m_beforeReplace(location->folder.path() + u'/' + location->fileName);
    struct stat atPath {};
    struct stat stillOpen {};
    // Both views are needed. A program that saves by renaming puts another inode at the path while
    // the open file stays the same, and a write in place shows in the status of the file held
    // open.
    const bool unchanged =
        ::fstatat(folder->fd(), name.constData(), &atPath, AT_SYMLINK_NOFOLLOW) == 0 &&
        ::fstat(file.fd(), &stillOpen) == 0 && sameVersion(atPath, readVersion) &&
        sameVersion(stillOpen, readVersion);
    if (!unchanged || scope.isCancelled()) {
        ::unlinkat(folder->fd(), temporaryName.constData(), 0);
        if (scope.isCancelled())
            return failure(NotesError::cancelled());
        // Reads the path afresh so that the conflict shows the other program's text. If that
        // cannot be read, the note counts as missing.
        const auto changed = snapshot(location.value(), note.folderID);
        return failure(changed ? NotesError::conflict(changed.value()) : NotesError::missingNote());
    }
    // The rename replaces the file in one step, so other programs see either the whole old note or
    // the whole new one.
    if (::renameat(folder->fd(), temporaryName.constData(), folder->fd(), name.constData()) != 0) {
        const int renameError = errno;
        ::unlinkat(folder->fd(), temporaryName.constData(), 0);
        return failure(errorFromErrno(renameError));
    }
    ::fsync(folder->fd());
    // The old text is already replaced here, so a mismatch is told as an uncertain write and
    // nothing is rolled back.
    const auto saved = snapshot(location.value(), note.folderID);
    if (!saved ||
        !NoteWriteReceipt::matches(saved.value(), MarkdownNoteFormat::headingTitle(title), body))
        return failure(NotesError::writeUncertain());
    wrote(saved->id);
    return saved;
}

// Does not look at the disk: it checks the scope and the ID and joins the path, so the file itself
// may be gone by now.
MarkdownNotesStore::Result<QString> MarkdownNotesStore::filePath(const NoteSnapshot& note,
                                                                 const NotesAccessScope& scope)
{
    const auto location = noteFor(note, scope);
    if (!location)
        return failure(location.error());
    return location->folder.path() + u'/' + location->fileName;
}
