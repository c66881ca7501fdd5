// The one note the user edits at a time: the draft (folder, title, body), the version it started
// from, the flags the editor pane shows, the automatic save 0.8 s after the last edit and the
// save pipeline through the notes service, which drops results for a draft that is no longer
// current (compared by session and save identifiers, never by time). The draft goes to a
// crash-safe archive: an edit is kept for the writer's next interval, written off this thread,
// and written at once before a save, when the draft is replaced and when this object goes; it
// is read back once per process, and an archive that cannot be read blocks the editor until
// the user moves it aside. After every refresh the open note
// is compared with the notes on disk: a note that left the chosen folders, a conflicting edit
// outside and the outcome of an unconfirmed write are found there. Main thread only.
#pragma once

#include "Notes/Editor/NotesDraftWriter.h"
#include "Notes/Records/NoteSnapshot.h"
#include "Notes/Records/NotesError.h"
#include "Platform/Async/Timers.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <chrono>
#include <memory>
#include <optional>

class NotesService;

class NotesEditorSession final : public QObject {
    Q_OBJECT
public:
    // No archive: nothing is read, written or deleted (the isolation flags).
    NotesEditorSession(std::optional<QString> archivePath, Platform::Timers& timers,
                       QObject* parent = nullptr);
    ~NotesEditorSession() override;

    const std::optional<NoteSnapshot>& base() const { return m_base; }
    // The base's read-only reason; none without a base.
    const std::optional<QString>& baseReadOnlyReason() const { return m_baseReadOnlyReason; }
    const QString& folderID() const { return m_folderID; }
    const QString& title() const { return m_title; }
    const QString& body() const { return m_body; }
    bool isOpen() const { return m_isOpen; }
    qint64 revision() const { return m_revision; }
    const QUuid& sessionID() const { return m_sessionID; }
    bool isSaving() const { return m_isSaving; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<NoteSnapshot>& conflict() const { return m_conflict; }
    bool creationNeedsReconciliation() const { return m_creationNeedsReconciliation; }
    bool isRecoveryBlocked() const { return m_isRecoveryBlocked; }
    bool remoteIsMissing() const { return m_remoteIsMissing; }
    bool writeNeedsReconciliation() const { return m_writeNeedsReconciliation; }
    bool hasPendingAutosave() const { return m_autosave->isActive(); }
    // An edit waits for the draft writer's interval.
    bool hasPendingDraftWrite() const { return m_draftWriter && m_draftWriter->hasKeptDraft(); }

    bool hasChanges() const;
    bool canSave() const;

    // By value: each change is announced at once, and a listener may replace where `note` came
    // from (the list's rows, the pending conflict).
    void open(NoteSnapshot note);
    void beginNew(QString folderID);
    void chooseNewFolder(QString folderID);
    // The title or body as typed in the field that shows it, taken only while a draft is open
    // and not blocked: announced only when more changed with it (the first key makes the draft
    // differ, for one), as the field holds it.
    void typeTitle(const QString& title);
    void typeBody(const QString& body);
    void changed();
    void configureAutosave(NotesService& service, std::chrono::milliseconds delay);
    // Never fails: every outcome ends in the fields.
    QFuture<void> save(NotesService& service, bool automatically);

    void observeRemote(const QList<NoteSnapshot>& notes);
    void restoreAfterAuthorization();
    void preserveUnreadableDraftAndContinue();
    void useRemoteVersion(const QUuid& expectedSessionID);
    void keepAsNewNote();
    bool closeDiscardingDraft(const std::optional<QUuid>& expectedSessionID);
    // "Conferi: a nota não foi criada": the user saw the note was not created.
    void confirmCreationNotDone();
    // Empties the session and deletes the draft and its preserved copies; the system's reason
    // when one could not go (the session then stays blocked with its own text).
    Platform::Result<void, QString> resetForLocalDataDeletion();
    // Writes an edit still waiting for the writer's interval now: the screen is left.
    void flushDraft();

signals:
    // Any observed field changed.
    void stateChanged();

private:
    void apply(NoteSnapshot note);
    void scheduleAutosave();
    void cancelPendingAutosave();
    void autosaveDue();
    // An edit is kept for the draft writer and restarts the automatic save's wait.
    void keepEdit();
    void type(QString& field, const QString& text);
    void deferBlockedSave(const NotesError& error, bool automatically);
    // The end of a save in flight: clears the flags it set, unless a reset took them.
    void completeSave(const QUuid& saveID);
    bool persistDraft();
    // The edit kept for the writer's interval; false where persistDraft would write nothing.
    bool keepDraft();
    void draftWriteFailed();
    NotesDraft draft() const;
    void removeArchive();
    void didRefreshSuccessfully(const QList<NoteSnapshot>& notes);
    void setPauses(bool needsValidatedRefresh, bool requiresManualSave);
    void clearBlocks();

    template <class T> void assign(T& field, const T& value);
    void setBase(const std::optional<NoteSnapshot>& base);
    // A field changed: `stateChanged()` now, or once the outermost OneAnnouncement ends.
    void announce();
    bool differsFromBase() const;

    // While one lives, the changes of an operation are announced once, at its end: a key typed
    // changes the body and the revision, and the screen redraws once for both.
    struct OneAnnouncement {
        explicit OneAnnouncement(NotesEditorSession& session);
        ~OneAnnouncement();
        NotesEditorSession& m_session;
    };
    int m_changesHeld = 0;
    bool m_heldChange = false;
    // hasChanges() as worked out since the last change of a field.
    mutable std::optional<bool> m_hasChanges;

    std::unique_ptr<NotesDraftWriter> m_draftWriter;

    std::optional<NoteSnapshot> m_base;
    QString m_baseBody;
    std::optional<QString> m_baseReadOnlyReason;
    QString m_folderID;
    QString m_title;
    QString m_body;
    bool m_isOpen = false;
    qint64 m_revision = 0;
    QUuid m_sessionID = QUuid::createUuid();
    bool m_isSaving = false;
    std::optional<QString> m_errorMessage;
    std::optional<NoteSnapshot> m_conflict;
    bool m_creationNeedsReconciliation = false;
    bool m_isRecoveryBlocked = false;
    bool m_remoteIsMissing = false;
    bool m_writeNeedsReconciliation = false;
    bool m_archiveLoaded = false;
    std::optional<QUuid> m_activeSaveID;
    QPointer<NotesService> m_autosaveService;
    std::chrono::milliseconds m_autosaveDelay{800};
    // One wait, started again by every edit: the draft and revision it was started for.
    std::unique_ptr<Platform::Timers::Wait> m_autosave;
    QUuid m_autosaveSessionID;
    qint64 m_autosaveRevision = 0;
    std::optional<QUuid> m_refreshObserverID;
    bool m_autosaveNeedsValidatedRefresh = false;
    bool m_autosaveRequiresManualSave = false;
};
