// A folder of notes: a folder under one of the chosen folders of Markdown notes (the account),
// or the chosen folder itself. `path` names the folders from the account down to this one,
// joined by " / "; the account's own folder has none.
#pragma once

#include <QString>

struct NotesFolder {
    QString id;
    QString accountID;
    QString accountName;
    QString name;
    QString path;
    bool isShared = false;

    bool operator==(const NotesFolder&) const = default;

    // How every notes view names a folder: "account · path", the account's own folder by its
    // name alone.
    QString displayName() const;
};
