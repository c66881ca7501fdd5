// The records of the retired Bible cloud copy, one per study note and per verse highlight, and
// what a cloud container offers the controller that deletes that copy. No container exists on
// this desktop; the seam lets the deletion be exercised where one is given.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace Platform {
template <class T, class E> class Result;
}

class BibleStudyNote;
class BibleVerseHighlight;

struct BibleCloudRecord {
    QString recordType;
    QString recordName;
    // In the order they are set; an invalid value is a field set to no value.
    QList<std::pair<QString, QVariant>> fields;

    static BibleCloudRecord of(const BibleStudyNote& note);
    static BibleCloudRecord of(const BibleVerseHighlight& highlight);
    static QString noteRecordName(const QString& noteID);

    bool operator==(const BibleCloudRecord&) const = default;
};

namespace BibleCloudRecordTypes {
inline const QString note = QStringLiteral("BibleStudyNote");
inline const QString highlight = QStringLiteral("BibleVerseHighlight");
} // namespace BibleCloudRecordTypes

class BibleCloudDatabase {
public:
    struct Page {
        // One entry per record; a failed one holds its error.
        QList<Platform::Result<BibleCloudRecord, QString>> results;
        // Where the next page starts; none: this was the last.
        std::optional<QString> cursor;
    };
    virtual ~BibleCloudDatabase() = default;
    // Every record of the type, from the start or from a cursor, as many per page as allowed.
    virtual Platform::Result<Page, QString> query(const QString& recordType,
                                                  const std::optional<QString>& cursor) = 0;
    virtual Platform::Result<void, QString> deleteRecord(const QString& recordName) = 0;
};

class BibleCloudContainer {
public:
    virtual ~BibleCloudContainer() = default;
    // True when an account is signed in and usable; the error's description when asking fails.
    virtual Platform::Result<bool, QString> accountAvailable() = 0;
    // None when the container has no private database.
    virtual BibleCloudDatabase* privateDatabase() = 0;
};
