// The notes screen's state and every decision it draws: whether it is connected, the folders and
// notes it shows (search and folder filter), whether the editor pane is beside the list, the
// status line, the banners, the permission content, and the two confirmations that stand
// between the user and a lost draft. Confirmations record the editor's session id when they
// are asked for, so an answer for a draft that has since been replaced does nothing. Holds no
// widget; the view draws it and calls its operations.
#pragma once

#include "Notes/Records/NoteSnapshot.h"
#include "Notes/Records/NotesFolder.h"
#include "Notes/Screen/NoteSearchIndex.h"

#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <optional>

class NotesService;
class NotesEditorSession;

class NotesPageModel final : public QObject {
    Q_OBJECT
public:
    NotesPageModel(NotesService& service, NotesEditorSession& editor, QObject* parent = nullptr);

    NotesService& service() const { return m_service; }
    NotesEditorSession& editor() const { return m_editor; }

    // The screen came on screen: restore a draft, autosave through the service, ask for access.
    void appeared();
    // The screen was left: an edit waiting for the draft's next write is written now.
    void disappeared();

    bool connected() const;
    QList<NotesFolder> availableFolders() const;
    QList<NoteSnapshot> visibleNotes() const;
    bool showsEditor() const;
    QString statusText() const;
    // "account · path" of a known folder, or of one the service can still name (a chosen folder
    // that was moved away), else "Pasta selecionada".
    QString folderName(const QString& folderID) const;

    // Header.
    bool showsFoldersAction() const;
    bool showsNoteActions() const { return connected(); }
    bool canRefresh() const;
    bool canBeginNew() const;

    // Banners, shown only while connected.
    std::optional<QString> editorErrorBanner() const;
    bool offersPreserveDraft() const;
    bool showsUnavailableDraft() const;
    bool canKeepAsNewNoteElsewhere() const;
    bool canDiscardUnavailableDraft() const;
    std::optional<QString> serviceErrorBanner() const;
    // A chosen folder cannot be found: the folder sheet is offered beside the service's text.
    bool offersChoosingFoldersAgain() const;

    // The content while not connected.
    struct PermissionContent {
        QString heading;
        QString symbol;
        QString text;
        QString primaryButton;
        bool primaryEnabled = true;
        // The primary button opens the folder sheet instead of asking for access.
        bool primaryChoosesFolders = false;
        bool offersSettings = false;
        std::optional<QString> guidance;
        std::optional<QString> error;
        bool showsProgress = false;
    };
    PermissionContent permissionContent() const;

    // A row of the list.
    struct NoteRow {
        NoteSnapshot note;
        QString title;
        QString folder;
        bool isSelected = false;
        // The start of the note's text as the row shows it, made when asked: a list of
        // thousands of notes paints a screenful of them.
        QString preview() const;
    };
    QList<NoteRow> rows() const;
    bool rowsEnabled() const;
    // What the rows are made of. Equal sources make equal rows, so the list is rebuilt only
    // when one changed: a key typed in the open note changes none of them.
    struct RowsSource {
        qint64 notesRevision = -1;
        QList<NotesFolder> folders;
        QString search;
        std::optional<QString> folderFilter;
        std::optional<QString> selectedID;
        bool enabled = true;
        // The service's folders are compared by identity: it replaces them when they change.
        bool operator==(const RowsSource& other) const;
    };
    RowsSource rowsSource() const;
    // The rows of `now` (this model's `rowsSource()`) that differ from those made of `shown`, when
    // only a few notes changed since (a poll, a write), another note was opened or a save began or
    // ended: each such row as it is now, where it is still shown, the ids of the rows no longer
    // shown, and whether the rows take clicks. None: the rows are to be made again.
    struct RowsUpdate {
        QList<NoteRow> placed;
        QStringList takenOut;
        bool enabled = true;
    };
    std::optional<RowsUpdate> rowsUpdateSince(const RowsSource& shown, const RowsSource& now) const;

    // Whether the search's index is made and held: from a while after the screen shows until
    // it is left.
    bool holdsSearchIndex() const { return m_searchIndex.revision() >= 0; }

    const QString& search() const { return m_search; }
    void setSearch(const QString& search);
    const std::optional<QString>& folderFilter() const { return m_folderFilter; }
    void setFolderFilter(const std::optional<QString>& folderID);

    bool showingFolders() const { return m_showingFolders; }
    void setShowingFolders(bool showing);
    bool confirmsDiscard() const { return m_confirmsDiscard; }
    bool confirmsUseRemote() const { return m_confirmsUseRemote; }

    void requestOpen(const NoteSnapshot& note);
    void requestNew(const QString& folderID);
    void requestClose();
    void requestUseRemote();
    void keepAsNewNoteIn(const QString& folderID);
    // The discard confirmation's answers.
    void discardDraft();
    void continueEditing();
    // The remote-version confirmation's answers.
    void discardMyDraft();
    void cancelUseRemote();
    // Access asked for from the permission content; `permissionChanged` follows.
    void requestAccess();
    void permissionChanged();

signals:
    void changed();

private:
    void serviceChanged();

    NotesService& m_service;
    NotesEditorSession& m_editor;
    bool m_showingFolders = false;
    QString m_search;
    std::optional<QString> m_folderFilter;
    std::optional<NoteSnapshot> m_pendingNote;
    std::optional<QString> m_pendingNewFolder;
    bool m_confirmsDiscard = false;
    bool m_confirmsUseRemote = false;
    std::optional<QUuid> m_pendingSessionID;
    std::optional<QUuid> m_pendingRemoteSessionID;
    std::optional<QString> selectedNoteID() const;
    // `folderNames`: the names of the folders met so far, by id.
    NoteRow rowOf(const NoteSnapshot& note, const std::optional<QString>& selectedID,
                  QHash<QString, QString>& folderNames) const;
    // Whether the filter and the search show `note`; `foldedSearch` as foldedSearch() gives it.
    bool shows(const NoteSnapshot& note, const QByteArray& foldedSearch) const;
    // The search folded as the index compares it, the index brought up to the notes; empty
    // without a search.
    QByteArray foldedSearch() const;
    // The positions in the service's notes of those the list shows, ascending.
    QList<qsizetype> visiblePositions() const;
    // The row of the note at `position` in the service's notes, made once per revision of them.
    NoteRow rowAt(qsizetype position, const std::optional<QString>& selectedID) const;
    // Made on a worker when the screen is shown (here, for a search typed before it is ready),
    // kept up with the notes that change, let go when the screen is left.
    mutable NoteSearchIndex m_searchIndex;
    // The worker's index, until it is taken or given up; the watcher holds the only future of
    // it, so that what the worker made is freed once it is let go.
    mutable QFutureWatcher<NoteSearchIndex> m_searchIndexInMaking;
    mutable bool m_makesSearchIndex = false;
    bool m_shown = false;
    void beginSearchIndex();
    void takeSearchIndex() const;
    void dropSearchIndexInMaking() const;
    // The rows of the notes shown so far, by position, for one revision of the notes and the
    // folders; unselected.
    mutable QList<std::optional<NoteRow>> m_rowCache;
    mutable qint64 m_rowCacheRevision = -1;
    mutable QList<NotesFolder> m_rowCacheFolders;
    mutable QHash<QString, QString> m_rowCacheFolderNames;
    // What the screen last saw of the service, to react to changes only.
    bool m_appeared = false;
    int m_seenAuthorization = -1;
    QSet<QString> m_seenSelection;
};
