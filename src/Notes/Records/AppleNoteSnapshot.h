// A note as last read from its file: what the list shows, what an edit starts from and what a
// write is checked against. Two snapshots are equal when every field is; dates exactly.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

struct AppleNoteSnapshot {
    QString id;
    QString folderID;
    QString title;
    // Our HTML form of the note (see AppleNotesText); empty for a locked note.
    QString htmlBody;
    QString plainText;
    QDateTime modifiedAt;
    bool isLocked = false;
    bool isShared = false;
    qint64 attachmentCount = 0;

    bool operator==(const AppleNoteSnapshot& other) const;

    // Why the application may not rewrite this note; none when it may.
    std::optional<QString> readOnlyReason() const;

    // The keys of the record; "modifiedAt" in seconds since 2001-01-01 UTC, as the draft
    // archive stores dates.
    QJsonObject toJson() const;
    // None unless every key is there with its type.
    static std::optional<AppleNoteSnapshot> fromJson(const QJsonObject& object);
};
