// What the full check of a shipped database found, remembered so that the next start need not
// read all of it again: the file, as it was then, had the manifest's SHA-256 digest and no broken
// foreign key. A proof names the file by its path, device, inode, size, and modification and
// status-change times (nanoseconds); when any of them differs the file is read whole again. A
// file replaced, truncated or rewritten in place gets a new status-change time from the kernel,
// which no program can set back, so only someone able to set the system clock or to write the
// disk under the file system could change the bytes unseen, and they could change the program as
// well. The cheap checks (manifest, licences, schema, provenance, counts) still run every time.
//
// The proofs are one owner-only JSON file, written whole under a new name and renamed into place;
// a file that cannot be read, is not the user's own, or is open to others counts as empty. A file
// changed shortly before its check began gets no proof: timestamps are coarse, and a write in the
// same tick would leave them as they were.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace BibleKit {

class BibleValidationProofs {
public:
    // The file's identity as stat(2) reports it, following links as SQLite opens the path.
    struct FileStamp {
        qint64 device = 0;
        qint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNanoseconds = 0;
        qint64 changedNanoseconds = 0;

        bool operator==(const FileStamp&) const = default;
    };

    // One database's check, begun before the file is read.
    struct Check {
        QString path;
        QString expectedDigest;
        std::optional<FileStamp> stamp;
        QDateTime began;
        // An earlier check of the same unchanged file against the same digest passed.
        bool proven = false;
    };

    using Now = std::function<QDateTime()>;

    explicit BibleValidationProofs(QString filePath, Now now = &QDateTime::currentDateTimeUtc);

    Check begin(const QString& databasePath, const QString& expectedDigest) const;
    // After every check of the database passed: keeps the proof when the file is still as it
    // was when the check began and had been left alone for a while before. Failing to write
    // the proofs only means the next start checks again.
    void record(const Check& check) const;

    static std::optional<FileStamp> stampOf(const QString& path);

private:
    QString m_filePath;
    Now m_now;
};

} // namespace BibleKit
