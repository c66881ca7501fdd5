/*
 * Keeps the feedback queue as one JSON document in a folder with owner-only permissions. `load`,
 * `save` and `removeAll` share one mutex, so calls on the same object do not overlap. `save`
 * checks and encodes the list before it prepares the folder and writes; `load` checks the file,
 * decodes it, applies the limits again and sorts. An empty queue is stored as no file: saving an
 * empty list removes it, and `load` reads its absence as an empty list. Unreadable or invalid
 * content is an error instead, so it cannot pass for an empty queue.
 */
#include "Assistant/Feedback/FileVelmoFeedbackQueueStore.h"

#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/BoundedFileRead.h"
#include "Platform/Files/OwnerOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace Assistant {

namespace {

Platform::Result<qint64, QString> wholeNumber(const QJsonValue& value)
{
    // A string such as "1" is refused, not converted.
    if (!value.isDouble())
        return Platform::failure(QStringLiteral("o valor não é um número"));
    return Platform::CheckedNumber::integer(value.toDouble(), std::numeric_limits<qint64>::min(),
                                            std::numeric_limits<qint64>::max());
}

using Error = VelmoFeedbackCaptureError;
template <class T> using StoreResult = VelmoFeedbackQueueStoring::Result<T>;

Error systemError(int code)
{
    // Zero and negative codes are not errno values, so they are reported as a general input/output
    // error.
    return Error::fileSystem(QString::fromLocal8Bit(std::strerror(code > 0 ? code : EIO)));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString defaultDirectory()
{
    // With no data location the result is empty. The object then has no folder: `load` gives an
    // empty list, removal succeeds, and saving a non-empty list fails in `requireDirectory`.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return {};
    return QDir::cleanPath(dataHome + QLatin1Char('/') +
                           QLatin1String(Platform::AppPaths::applicationFolderName) +
                           QLatin1Char('/') + FileVelmoFeedbackQueueStore::folderName);
}

// The folder and every missing parent, each made 0700 as it is created.
StoreResult<void> makeFolder(const QString& path)
{
    // `stat` follows links, so a link to a folder passes as a folder here. `save` therefore looks
    // for a link at the queue folder before it calls this.
    struct stat info {};
    if (::stat(native(path).constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? StoreResult<void>{}
                                     : Platform::failure(systemError(ENOTDIR));
    const QString parent = QFileInfo(path).absolutePath();
    // Parents come first: if only "/a" exists, a call for "/a/b/c" makes "/a/b" and then "/a/b/c".
    // At the root the parent equals the path, which ends the recursion.
    if (parent != path)
        if (auto made = makeFolder(parent); !made)
            return made;
    // EEXIST is accepted because another process may create the folder between the `stat` above
    // and this call.
    if (::mkdir(native(path).constData(), 0700) != 0 && errno != EEXIST)
        return Platform::failure(systemError(errno));
    return {};
}

StoreResult<void> setMode(const QString& path, mode_t mode)
{
    if (::chmod(native(path).constData(), mode) != 0)
        return Platform::failure(systemError(errno));
    return {};
}

// The file's bytes, read only when it is a regular file of ours within the size limit; a link
// is never followed.
StoreResult<QByteArray> readQueueFile(const QString& path)
{
    auto bytes = Platform::readOwnRegularFile(path, FileVelmoFeedbackQueueStore::maximumBytes);
    if (bytes)
        return std::move(bytes).value();
    // System errors keep their own message; the other refusals of the read become `invalidQueue`.
    if (bytes.error().kind == Platform::BoundedFileReadFailure::Kind::system)
        return Platform::failure(systemError(bytes.error().code));
    return Platform::failure(Error::invalidQueue());
}

StoreResult<QList<VelmoFeedbackCandidate>> decodeDocument(const QByteArray& bytes)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return Platform::failure(Error::undecodable(parse.errorString()));
    if (!document.isObject())
        return Platform::failure(Error::undecodable(QStringLiteral("documento sem objeto")));
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("schemaVersion"));
    const QJsonValue list = object.value(QLatin1String("candidates"));
    // The version has to be a whole number here, but it is compared with the current one after the
    // candidates are decoded. A document of another version that also holds a bad candidate thus
    // reports the candidate's error.
    const auto documentVersion = wholeNumber(version);
    if (!documentVersion)
        return Platform::failure(Error::undecodable(
            QStringLiteral("valor invalido em schemaVersion: %1").arg(documentVersion.error())));
    if (!list.isArray())
        return Platform::failure(
            Error::undecodable(QStringLiteral("valor invalido em candidates")));
    QList<VelmoFeedbackCandidate> candidates;
    for (const QJsonValue& element : list.toArray()) {
        // One bad element fails the whole document; skipping it would make the next save drop it
        // without a word.
        if (!element.isObject())
            return Platform::failure(Error::undecodable(QStringLiteral("candidato invalido")));
        auto candidate = VelmoFeedbackCandidate::fromJson(element.toObject());
        if (!candidate)
            return Platform::failure(candidate.error());
        candidates.append(std::move(candidate).value());
    }
    if (documentVersion.value() != VelmoFeedbackCandidate::currentSchemaVersion)
        return Platform::failure(Error::unsupportedSchema(documentVersion.value()));
    return candidates;
}

} // namespace

// `cleanPath` removes a trailing slash, so the other methods can append one separator and the file
// name.
FileVelmoFeedbackQueueStore::FileVelmoFeedbackQueueStore(QString directory)
    : m_directory(directory.isEmpty() ? defaultDirectory() : QDir::cleanPath(directory))
{
}

StoreResult<QString> FileVelmoFeedbackQueueStore::requireDirectory() const
{
    if (m_directory.isEmpty())
        return Platform::failure(
            Error::fileSystem(QStringLiteral("a pasta de dados do usuário não foi encontrada")));
    return m_directory;
}

StoreResult<QList<VelmoFeedbackCandidate>> FileVelmoFeedbackQueueStore::load()
{
    const QMutexLocker locker(&m_lock);
    if (m_directory.isEmpty())
        return QList<VelmoFeedbackCandidate>();
    const QString path = m_directory + QLatin1Char('/') + fileName;
    struct stat info {};
    // `lstat` describes a link itself, so a link at this path fails the regular-file test below.
    // ENOENT covers a missing folder as well as a missing file.
    if (::lstat(native(path).constData(), &info) != 0) {
        if (errno == ENOENT)
            return QList<VelmoFeedbackCandidate>();
        return Platform::failure(systemError(errno));
    }
    // Turns away a wrong type or size before opening. `readQueueFile` applies the size limit once
    // more, since the file may change in between.
    if (!S_ISREG(info.st_mode) || info.st_size > maximumBytes)
        return Platform::failure(Error::invalidQueue());
    auto bytes = readQueueFile(path);
    if (!bytes)
        return Platform::failure(bytes.error());
    auto decoded = decodeDocument(bytes.value());
    if (!decoded)
        return decoded;
    QList<VelmoFeedbackCandidate> candidates = std::move(decoded).value();
    // Candidates carry a version of their own beside the document's, and both must be current. The
    // count limit is the same one that `save` applies.
    if (candidates.size() > maximumCandidates ||
        std::any_of(candidates.cbegin(), candidates.cend(), [](const auto& candidate) {
            return candidate.schemaVersion != VelmoFeedbackCandidate::currentSchemaVersion;
        }))
        return Platform::failure(Error::invalidQueue());
    // Newest first; candidates with equal times keep their order from the file.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.detectedAt > b.detectedAt; });
    return candidates;
}

StoreResult<void> FileVelmoFeedbackQueueStore::save(const QList<VelmoFeedbackCandidate>& candidates)
{
    const QMutexLocker locker(&m_lock);
    // The checks on count, versions and encoded size come before the disk is touched, so a refused
    // list leaves the stored queue as it was.
    if (candidates.size() > maximumCandidates)
        return Platform::failure(Error::queueLimitReached());
    // The mutex is already held, so this calls the helper and not `removeAll`, which would lock it
    // again.
    if (candidates.isEmpty())
        return removeQueueLocked();
    QJsonArray list;
    for (const VelmoFeedbackCandidate& candidate : candidates) {
        if (candidate.schemaVersion != VelmoFeedbackCandidate::currentSchemaVersion)
            return Platform::failure(Error::invalidQueue());
        list.append(candidate.toJson());
    }
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{QStringLiteral("schemaVersion"),
                                   double(VelmoFeedbackCandidate::currentSchemaVersion)},
                                  {QStringLiteral("candidates"), list}})
            .toJson(QJsonDocument::Compact);
    if (bytes.size() > maximumBytes)
        return Platform::failure(Error::invalidQueue());
    auto directory = requireDirectory();
    if (!directory)
        return Platform::failure(directory.error());
    // Has to come before `makeFolder` and `setMode`: `stat` and `chmod` follow links, so they
    // would act on the link's target.
    if (QFileInfo(directory.value()).isSymLink())
        return Platform::failure(Error::fileSystem(
            QStringLiteral("a pasta da fila é um link simbólico e não foi seguida")));
    if (auto made = makeFolder(directory.value()); !made)
        return made;
    // Also tightens a folder that existed with wider permissions.
    if (auto secured = setMode(directory.value(), 0700); !secured)
        return secured;
    const QString path = directory.value() + QLatin1Char('/') + fileName;
    // An empty string means the write succeeded; otherwise it is the message to report.
    if (const QString failed = Platform::OwnerOnlyFile::writeRefusingLink(path, bytes);
        !failed.isEmpty())
        return Platform::failure(Error::fileSystem(failed));
    return {};
}

StoreResult<void> FileVelmoFeedbackQueueStore::removeAll()
{
    const QMutexLocker locker(&m_lock);
    return removeQueueLocked();
}

// The caller must hold `m_lock`. Removes the file first and then the folder, if nothing else is in
// it.
StoreResult<void> FileVelmoFeedbackQueueStore::removeQueueLocked()
{
    if (m_directory.isEmpty())
        return {};
    const QString path = m_directory + QLatin1Char('/') + fileName;
    // A file that is already gone counts as removed, so repeated calls succeed. `unlink` on a link
    // removes the link and leaves its target.
    if (::unlink(native(path).constData()) != 0 && errno != ENOENT)
        return Platform::failure(systemError(errno));
    QDir folder(m_directory);
    if (!folder.exists())
        return {};
    // Hidden and system entries are listed too, so a dotfile or a broken link is enough to keep
    // the folder.
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!entries.isEmpty())
        return {};
    // `rmdir` refuses a folder that is not empty, so a file that appears after the listing is kept
    // and the call reports an error.
    if (::rmdir(native(m_directory).constData()) != 0 && errno != ENOENT)
        return Platform::failure(systemError(errno));
    return {};
}

} // namespace Assistant
