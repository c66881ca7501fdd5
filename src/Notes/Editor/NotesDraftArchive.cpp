/*
 * Works on the file system at each call and caches nothing, so the path is the only state.
 * Presence and removal look at the entry itself, so a symbolic link at the path counts as there
 * and is unlinked, not followed. Writing makes the private folder first; reading is bounded, then
 * decoded. A file moved aside by preserve() gets a name that removeEveryDraft() later recognizes
 * by its prefix and suffix.
 */
#include "Notes/Editor/NotesDraftArchive.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/BoundedFileRead.h"
#include "Platform/Files/OwnerOnlyFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 67,108,864 bytes. The product is worked out as int before it widens, so a first factor of 2048
// would already overflow.
constexpr qint64 draftFileLimit = 64 * 1024 * 1024;
const QString preservedPrefix = QStringLiteral("preserved-draft-");

// True for a dangling link too. Any lstat failure gives false and leaves the reason in errno.
bool statWithoutFollowing(const QString& path, struct stat& status)
{
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

QString noPermission()
{
    return QString::fromLocal8Bit(std::strerror(EACCES));
}

} // namespace

QString NotesDraftArchive::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
           QLatin1String(Platform::AppPaths::applicationFolderName) +
           QStringLiteral("/Notes/editor-draft.json");
}

QString NotesDraftArchive::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

bool NotesDraftArchive::exists() const
{
    struct stat status {};
    return statWithoutFollowing(m_path, status);
}

bool NotesDraftArchive::write(const NotesDraft& draft) const
{
    if (!Platform::AppPaths::ensurePrivateFolder(folder()))
        return false;
    // The writer answers with text; empty text counts as success.
    return Platform::OwnerOnlyFile::writeRefusingLink(m_path, draft.encoded()).isEmpty();
}

std::optional<NotesDraft> NotesDraftArchive::read() const
{
    const auto bytes = Platform::readOwnRegularFile(m_path, draftFileLimit);
    if (!bytes)
        return std::nullopt;
    return NotesDraft::decoded(bytes.value());
}

bool NotesDraftArchive::remove() const
{
    // A file already gone counts as removed.
    if (!exists())
        return true;
    return ::unlink(QFile::encodeName(m_path).constData()) == 0;
}

bool NotesDraftArchive::preserve() const
{
    const QString target = folder() + u'/' + preservedPrefix +
                           QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
                           QStringLiteral(".json");
    // rename() silently replaces an existing target, so a taken name is refused first.
    struct stat status {};
    if (statWithoutFollowing(target, status))
        return false;
    return ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) ==
           0;
}

Platform::Result<void, QString> NotesDraftArchive::removeEveryDraft() const
{
    struct stat status {};
    if (!statWithoutFollowing(folder(), status))
        return {};
    // A link to a folder fails here as well, because lstat does not follow it.
    if (!S_ISDIR(status.st_mode))
        return Platform::failure(noPermission());
    const QString archiveName = QFileInfo(m_path).fileName();
    // Without Hidden and System, dot files and broken links would be left out of the listing.
    const QStringList names = QDir(folder()).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names) {
        // "preserved-draft-A.json" matches; "preserved-draft-A.json.bak" has the suffix "bak" and
        // stays.
        const bool preserved =
            name.startsWith(preservedPrefix) && QFileInfo(name).suffix() == QLatin1String("json");
        if (name != archiveName && !preserved)
            continue;
        const QString path = folder() + u'/' + name;
        struct stat entry {};
        if (!statWithoutFollowing(path, entry))
            return Platform::failure(QString::fromLocal8Bit(std::strerror(errno)));
        // A folder or a pipe under a draft's name stops the run; entries unlinked before it stay
        // deleted.
        if (!S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode))
            return Platform::failure(noPermission());
        if (::unlink(QFile::encodeName(path).constData()) != 0)
            return Platform::failure(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}
