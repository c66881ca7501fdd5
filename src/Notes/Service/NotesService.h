// The one service through which the application reads and writes the user's notes: whether it
// may, every folder and the folders the user chose (remembered across launches), the notes of
// the chosen folders newest first, three busy flags, the last synchronisation and one status
// text. It reaches the notes only through its provider.
//
// Every answer arrives after a wait, and by then the folders, the access or a local-account
// reset may have changed. Four devices guard each step: a generation renewed whenever the
// connection context is torn down (work of an older one publishes nothing), a scope withdrawn
// with it, a token that lets one refresh run at a time, and a revision of local writes so that
// a refresh never overwrites a write that finished while it was fetching. Main thread only.
#pragma once

#include "Notes/Service/NotesProviding.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace Platform {
class Clock;
class Timers;
class UserDefaults;
} // namespace Platform

class NotesService final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        NotesProviding& provider;
        Platform::UserDefaults& defaults;
        bool pollingEnabled = false;
        const Platform::Clock& clock;
        Platform::Timers& timers;
    };
    using RefreshObserver = std::function<void(const QList<NoteSnapshot>&)>;

    inline static const QString selectedFoldersKey =
        QStringLiteral("ovvelmo.appleNotes.selectedFolderIDs.v1");
    static constexpr std::chrono::seconds pollInterval{15};

    explicit NotesService(Parts parts, QObject* parent = nullptr);
    ~NotesService() override;

    NotesAuthorization authorization() const { return m_authorization; }
    const QList<NotesFolder>& folders() const { return m_folders; }
    const QList<NoteSnapshot>& notes() const { return m_notes; }
    // Counts the changes of `notes()`.
    qint64 notesRevision() const { return m_notesRevision; }
    // How `notes()` changed since `revision`, when that was the revision just before and the
    // change was one of a few notes (a poll, a write); none otherwise: the list was replaced.
    const NotesListingChange* notesChangeSince(qint64 revision) const;
    const QSet<QString>& selectedFolderIDs() const { return m_selectedFolderIDs; }
    // The chosen folders the last refresh did not find; they stay chosen.
    const QSet<QString>& missingFolderIDs() const { return m_missingFolderIDs; }
    // "account · path" of a folder the provider can name, found or not.
    std::optional<QString> folderLabel(const QString& folderID) const;
    bool isLoading() const { return m_isLoading; }
    bool isSaving() const { return m_isSaving; }
    bool isRequestingAccess() const { return m_isRequestingAccess; }
    const std::optional<QDateTime>& lastSyncAt() const { return m_lastSyncAt; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool isPolling() const { return m_pollTask != nullptr; }

    // Each finishes when its work is over; none reports a failure but through the fields. A
    // refresh asked while one runs finishes with the running one.
    // Asks for access (the folder chooser, where no folder is chosen yet).
    QFuture<void> requestAccess();
    // The access as it stands, asking nothing: what a page does when it appears, so that the
    // chooser opens only when the user asks for it.
    QFuture<void> checkAccess();
    QFuture<void> refresh();
    QFuture<void> applicationBecameActive();
    QFuture<void> selectFolders(const QSet<QString>& folderIDs);
    QFuture<NotesResult<NoteSnapshot>> create(const QString& folderID, const QString& title,
                                              const QString& body);
    QFuture<NotesResult<NoteSnapshot>> update(const NoteSnapshot& note, const QString& title,
                                              const QString& body);
    QFuture<void> openInNotes(const NoteSnapshot& note);
    // Drops everything loaded and stops all work; the chosen folders stay chosen.
    void suspendForAccountReset();
    // Drops everything, the remembered choice of folders too.
    void forgetConnection();
    void startPolling();

    // Called with the published notes after every refresh that publishes them.
    QUuid addRefreshObserver(RefreshObserver observer);
    void removeRefreshObserver(const QUuid& key);

signals:
    // Any of the observed fields changed.
    void changed();

private:
    struct RefreshRun;

    QFuture<void> access(bool ask);
    QFuture<void> fetchFolders(const RefreshRun& run);
    QFuture<void> fetchNotes(const RefreshRun& run);
    void endRefresh(const RefreshRun& run);
    void releaseRefreshWaiters();
    void setAuthorization(NotesAuthorization value);
    void invalidateScope();
    void handle(const NotesError& error, const QUuid& epoch);
    void handleUnnamedFailure(const QUuid& epoch);
    std::optional<NotesError> requireWriteAccess(const QString& folderID) const;
    void upsert(const NoteSnapshot& note);
    // The notes replaced whole, or changed by a few, in their order.
    void setNotes(const QList<NoteSnapshot>& notes);
    void changeNotes(const QList<NoteSnapshot>& notes, const QStringList& removed);
    void schedulePoll();
    void publish(const QList<NoteSnapshot>& notes);
    void keepNotesOfFolders(const QSet<QString>& folderIDs);
    // The missing folders' labels, sorted; none unless the provider names each.
    QStringList missingFolderLabels() const;
    void storeSelection();
    // The write's failure: reported through `handle` and passed on.
    NotesResult<NoteSnapshot> failWrite(const NotesError& error, const QUuid& epoch);
    void endWrite(const QUuid& epoch);

    template <class T> bool assign(T& field, const T& value);

    NotesProviding& m_provider;
    Platform::UserDefaults& m_defaults;
    const bool m_pollingEnabled;
    const Platform::Clock& m_clock;
    Platform::Timers& m_timers;

    NotesAuthorization m_authorization = NotesAuthorization::notDetermined;
    QList<NotesFolder> m_folders;
    QList<NoteSnapshot> m_notes;
    qint64 m_notesRevision = 0;
    std::optional<NotesListingChange> m_notesChange;
    QSet<QString> m_selectedFolderIDs;
    QSet<QString> m_missingFolderIDs;
    bool m_isLoading = false;
    bool m_isSaving = false;
    bool m_isRequestingAccess = false;
    std::optional<QDateTime> m_lastSyncAt;
    std::optional<QString> m_errorMessage;

    NotesScopePtr m_scope;
    QUuid m_generation = QUuid::createUuid();
    // The polling loop's timers live while it does; deleting it stops the loop.
    std::unique_ptr<QObject> m_pollTask;
    std::optional<QUuid> m_refreshGeneration;
    // The refreshes asked while one ran; they finish when it ends.
    QList<std::shared_ptr<QPromise<void>>> m_refreshWaiters;
    qint64 m_contentRevision = 0;
    QHash<QUuid, RefreshObserver> m_refreshObservers;
    // The provider's last listing, the revision of the notes made of it, for the selection, and
    // the number the provider's change gave it (0: none).
    struct Listing {
        QList<NoteSnapshot> fetched;
        qint64 shownRevision = -1;
        QSet<QString> selection;
        qint64 serial = 0;
    };
    Listing m_listing;
};
