// The seam through which the notes service reaches the user's notes: the permission, the folder
// tree, the notes of the folders a scope allows, creating, rewriting and showing a note. Every
// call answers on the main thread, after its work ran one at a time off it, and stops at its
// next check once its scope is withdrawn.
#pragma once

#include "Notes/Records/AppleNoteSnapshot.h"
#include "Notes/Records/AppleNotesAccessScope.h"
#include "Notes/Records/AppleNotesAuthorization.h"
#include "Notes/Records/AppleNotesError.h"
#include "Notes/Records/AppleNotesFolder.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

using AppleNotesScopePtr = std::shared_ptr<AppleNotesAccessScope>;
template <class T> using AppleNotesResult = Platform::Result<T, AppleNotesError>;

class AppleNotesProviding : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // `ask`: the user may be asked (here: to choose a folder of notes).
    virtual QFuture<AppleNotesResult<AppleNotesAuthorization>> authorization(bool ask) = 0;
    virtual QFuture<AppleNotesResult<QList<AppleNotesFolder>>>
    folders(AppleNotesScopePtr scope) = 0;
    virtual QFuture<AppleNotesResult<QList<AppleNoteSnapshot>>> notes(AppleNotesScopePtr scope) = 0;
    virtual QFuture<AppleNotesResult<AppleNoteSnapshot>> create(const QString& folderID,
                                                                const QString& title,
                                                                const QString& body,
                                                                AppleNotesScopePtr scope) = 0;
    // Rewrites `note` only while it still is the version the edit started from.
    virtual QFuture<AppleNotesResult<AppleNoteSnapshot>> update(const AppleNoteSnapshot& note,
                                                                const QString& title,
                                                                const QString& body,
                                                                AppleNotesScopePtr scope) = 0;
    virtual QFuture<AppleNotesResult<bool>> show(const AppleNoteSnapshot& note,
                                                 AppleNotesScopePtr scope) = 0;
    // What the last listing of notes left out and why (a folder or file it could not read);
    // none when it left out nothing.
    virtual std::optional<QString> listingNotice() const { return std::nullopt; }

signals:
    // Something in the listed folders changed outside the application.
    void changedOutside();
};
