// A note as last read from its file: what the list shows, what an edit starts from and what a
// write is checked against. Two snapshots are equal when every field is; dates exactly.
#pragma once

#include "Notes/Records/NoteText.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

struct NoteSnapshot {
    QString id;
    QString folderID;
    QString title;
    // An HTML form of the note (see NoteHtmlText), where one came with it: a note read from its
    // Markdown file has none, its text is `plainText`.
    QString htmlBody;
    NoteText plainText;
    QDateTime modifiedAt;
    bool isLocked = false;
    bool isShared = false;
    qint64 attachmentCount = 0;
    // Why the file itself cannot be rewritten safely (past the size bound, not UTF-8, not the
    // user's to write); it comes before every other reason.
    std::optional<QString> fileReadOnlyReason;

    bool operator==(const NoteSnapshot& other) const;
    // The order notes are listed in: newest first, equal dates by id.
    static bool listsBefore(const NoteSnapshot& a, const NoteSnapshot& b);

    // Why the application may not rewrite this note; none when it may.
    std::optional<QString> readOnlyReason() const;

    // The keys of the record; "modifiedAt" in seconds since 2001-01-01 UTC, as the draft
    // archive stores dates; "fileReadOnlyReason" only when there is one.
    QJsonObject toJson() const;
    // None unless every key is there with its type ("fileReadOnlyReason" may be missing). An
    // HTML form that is only the one made of the title and text (the drafts of earlier
    // versions) is left out, as the notes listed now have none.
    static std::optional<NoteSnapshot> fromJson(const QJsonObject& object);
};
