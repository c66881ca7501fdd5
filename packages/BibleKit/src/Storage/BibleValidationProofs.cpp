/*
 * Keeps a JSON list that ties a database's path and expected digest to a stamp of the file's
 * identity, size and times. begin() takes the stamp and the clock before a check and sets proven
 * when a stored entry matches; record() takes the same Check afterwards and stores it only if the
 * file still carries that stamp. No digest is computed here, so record() must be called only once
 * the contents have matched. A list that can't be read counts as empty and a failed write is
 * dropped, which costs a proof but raises no error.
 */
#include "BibleKit/Storage/BibleValidationProofs.h"

#include "CorpusFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>

namespace BibleKit {
namespace {

// A file changed later than this before its check began may still be changing within the
// timestamps' resolution.
constexpr qint64 settledNanoseconds = 2'000'000'000;
// Enough for the shipped databases and a few earlier installs; the oldest go first.
constexpr qsizetype keptProofs = 16;

const QString proofsKey = QStringLiteral("proofs");

qint64 nanoseconds(const timespec& time)
{
    // 5 s and 20 ns give 5,000,000,020; the 64-bit range lasts until the year 2262.
    return qint64(time.tv_sec) * 1'000'000'000 + qint64(time.tv_nsec);
}

// Whole numbers as text: nanosecond times and inodes exceed what a JSON number holds exactly.
QJsonObject proofEntry(const QString& path, const QString& digest,
                       const BibleValidationProofs::FileStamp& stamp)
{
    // begin() and decodedStamp() look these keys up by the same spelling; changing one on one side
    // stops stored proofs from matching.
    return {{QStringLiteral("path"), path},
            {QStringLiteral("sha256"), digest},
            {QStringLiteral("device"), QString::number(stamp.device)},
            {QStringLiteral("inode"), QString::number(stamp.inode)},
            {QStringLiteral("size"), QString::number(stamp.size)},
            {QStringLiteral("modified"), QString::number(stamp.modifiedNanoseconds)},
            {QStringLiteral("changed"), QString::number(stamp.changedNanoseconds)}};
}

std::optional<qint64> wholeNumber(const QJsonObject& object, const QString& key)
{
    bool ok = false;
    // A missing key, or a value stored as a JSON number, reads as empty text and fails the
    // conversion, so it ends as nullopt and not as 0.
    const qint64 number = object.value(key).toString().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<BibleValidationProofs::FileStamp> decodedStamp(const QJsonObject& object)
{
    const auto device = wholeNumber(object, QStringLiteral("device"));
    const auto inode = wholeNumber(object, QStringLiteral("inode"));
    const auto size = wholeNumber(object, QStringLiteral("size"));
    const auto modified = wholeNumber(object, QStringLiteral("modified"));
    const auto changed = wholeNumber(object, QStringLiteral("changed"));
    if (!device || !inode || !size || !modified || !changed)
        return std::nullopt;
    return BibleValidationProofs::FileStamp{*device, *inode, *size, *modified, *changed};
}

// The user's own regular file, closed to everyone else; anything else is not trusted.
QJsonArray readProofs(const QString& filePath)
{
    struct stat status {};
    // lstat() examines the path itself, so a symbolic link is refused. Mode 0600 passes the mask,
    // while 0644 leaves 044 and is refused.
    if (::lstat(QFile::encodeName(filePath).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Malformed JSON falls through as an empty document, object and array.
    return QJsonDocument::fromJson(file.readAll()).object().value(proofsKey).toArray();
}

void writeProofs(const QString& filePath, const QJsonArray& proofs)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!CorpusFiles::makePrivateDirectory(folder))
        return;
    const QByteArray text = QJsonDocument(QJsonObject{{proofsKey, proofs}}).toJson();
    // Staging in the same folder keeps the rename within one filesystem, so a reader finds either
    // the old list or the new one, not half of one.
    const QString staging =
        CorpusFiles::stagingPath(folder, QStringLiteral(".proofs-"), QStringLiteral(".json"));
    const BibleResult<void> written = CorpusFiles::writeNewFile(staging, [&](int descriptor) {
        return CorpusFiles::writeAll(descriptor, text.constData(), text.size(), staging);
    });
    if (!written || !CorpusFiles::renameInto(staging, filePath))
        CorpusFiles::discard(staging);
}

QString absolute(const QString& path)
{
    // Works on the text alone: "/a/./b/../c.db" becomes "/a/c.db", but links are not resolved, so
    // two links to one database need separate proofs.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

BibleValidationProofs::BibleValidationProofs(QString filePath, Now now)
    : m_filePath(std::move(filePath)), m_now(std::move(now))
{
}

std::optional<BibleValidationProofs::FileStamp> BibleValidationProofs::stampOf(const QString& path)
{
    struct stat status {};
    // Unlike readProofs(), this follows links, so the stamp describes the file that would be read.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStamp{qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size),
                     nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

BibleValidationProofs::Check BibleValidationProofs::begin(const QString& databasePath,
                                                          const QString& expectedDigest) const
{
    // Braced initialisers run left to right, so the stamp is taken before the clock is read.
    Check check{absolute(databasePath), expectedDigest.toLower(), stampOf(databasePath), m_now(),
                false};
    // An empty stamp must leave here: in the loop it would compare equal to an entry whose stamp
    // failed to decode.
    if (!check.stamp)
        return check;
    for (const QJsonValue& value : readProofs(m_filePath)) {
        const QJsonObject proof = value.toObject();
        if (proof.value(QStringLiteral("path")).toString() == check.path &&
            proof.value(QStringLiteral("sha256")).toString() == check.expectedDigest &&
            decodedStamp(proof) == check.stamp) {
            check.proven = true;
            break;
        }
    }
    return check;
}

void BibleValidationProofs::record(const Check& check) const
{
    // Taking the stamp again catches a file that was altered or replaced while the check ran.
    if (check.proven || !check.stamp || stampOf(check.path) != check.stamp)
        return;
    const qint64 began = check.began.toMSecsSinceEpoch() * 1'000'000;
    // With a check begun at 10.0 s, a change at 8.5 s is past the 8.0 s limit and goes unrecorded,
    // while one at 7.9 s is accepted.
    if (std::max(check.stamp->modifiedNanoseconds, check.stamp->changedNanoseconds) >
        began - settledNanoseconds)
        return;
    QJsonArray proofs;
    for (const QJsonValue& value : readProofs(m_filePath)) {
        // Dropping the path's earlier entry and appending the new one keeps one proof per path,
        // ordered from oldest to newest.
        if (value.toObject().value(QStringLiteral("path")).toString() != check.path)
            proofs.append(value);
    }
    // Trims to 15 at most, leaving room for the entry appended next.
    while (proofs.size() >= keptProofs)
        proofs.removeFirst();
    proofs.append(proofEntry(check.path, check.expectedDigest, *check.stamp));
    writeProofs(m_filePath, proofs);
}

} // namespace BibleKit
