// The seam through which the notes service reaches the user's notes: the permission, the folder
// tree, the notes of the folders a scope allows, creating, rewriting and showing a note. Every
// call answers on the main thread, after its work ran one at a time off it, and stops at its
// next check once its scope is withdrawn.
#pragma once

#include "Notes/Records/NoteSnapshot.h"
#include "Notes/Records/NotesAccessScope.h"
#include "Notes/Records/NotesAuthorization.h"
#include "Notes/Records/NotesError.h"
#include "Notes/Records/NotesFolder.h"
#include "Notes/Records/NotesListingChange.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

using NotesScopePtr = std::shared_ptr<NotesAccessScope>;
template <class T> using NotesResult = Platform::Result<T, NotesError>;

class NotesProviding : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // `ask`: the user may be asked (here: to choose a folder of notes).
    virtual QFuture<NotesResult<NotesAuthorization>> authorization(bool ask) = 0;
    virtual QFuture<NotesResult<QList<NotesFolder>>> folders(NotesScopePtr scope) = 0;
    virtual QFuture<NotesResult<QList<NoteSnapshot>>> notes(NotesScopePtr scope) = 0;
    virtual QFuture<NotesResult<NoteSnapshot>> create(const QString& folderID, const QString& title,
                                                      const QString& body, NotesScopePtr scope) = 0;
    // Rewrites `note` only while it still is the version the edit started from.
    virtual QFuture<NotesResult<NoteSnapshot>> update(const NoteSnapshot& note,
                                                      const QString& title, const QString& body,
                                                      NotesScopePtr scope) = 0;
    virtual QFuture<NotesResult<bool>> show(const NoteSnapshot& note, NotesScopePtr scope) = 0;
    // What the last listing of notes left out and why (a folder or file it could not read);
    // none when it left out nothing.
    virtual std::optional<QString> listingNotice() const { return std::nullopt; }
    // How a folder the provider listed once is named ("account · path"), also while it cannot
    // be found; none when the provider cannot tell.
    virtual std::optional<QString> folderLabel(const QString& folderID) const
    {
        Q_UNUSED(folderID);
        return std::nullopt;
    }
    // How the last listing of notes that changed anything differs from the one before it; none
    // when the provider does not say (the service then takes each listing whole).
    virtual std::optional<NotesListingChange> listingChange() const { return std::nullopt; }

signals:
    // Something in the listed folders changed outside the application.
    void changedOutside();
};
