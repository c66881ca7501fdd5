/*
 * Turns the state of the notes service and the editor session into what the notes screen draws,
 * and passes the user's requests back to them. Rows run from the service's notes through the
 * search and the folder filter to positions, and from those through a cache of rows; a small
 * change can be told as a difference instead. The search index and the row cache are mutable
 * because const getters fill them, and leaving the screen lets both go. A request that would lose
 * unsaved edits is parked with the editor's session id until a confirmation answers it.
 */
#include "Notes/Screen/NotesPageModel.h"

#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Markdown/MarkdownInlineText.h"
#include "Notes/Records/NoteHtmlText.h"
#include "Notes/Service/NotesService.h"
#include "Platform/Core/AppLocale.h"

#include <QtConcurrent>

#include <algorithm>

namespace {

using Authorization = NotesAuthorization;

// A row shows two lines of it: the start of a note of megabytes is enough.
constexpr qsizetype previewLimit = 300;

// The two extra characters read are room for a line ending of CR LF. With a title of 5 characters
// 307 are read, and taking out the title's line leaves the full 300. A first line that is not
// exactly the title stays in the preview.
QString previewOf(const NoteSnapshot& note)
{
    // The title's line (and its line ending), then the preview's characters, cut in place.
    QString preview = note.plainText.start(note.title.size() + 2 + previewLimit);
    const qsizetype firstEnd = preview.indexOf(u'\n');
    // Only a view into the preview's own characters, so it must not be read once they are removed
    // below.
    QStringView first = QStringView(preview).left(firstEnd < 0 ? preview.size() : firstEnd);
    if (first.endsWith(u'\r'))
        first.chop(1);
    if (first == note.title)
        preview.remove(0, firstEnd < 0 ? preview.size() : firstEnd + 1);
    qsizetype cut = std::min(preview.size(), previewLimit);
    // A cut between the halves of a surrogate pair would leave half a character. With the cut at
    // 300 and a high surrogate at index 299, the cut moves to 299 and the whole pair is left out.
    if (cut > 0 && cut < preview.size() && preview.at(cut - 1).isHighSurrogate())
        --cut;
    preview.truncate(cut);
    if (preview.contains(u'\r'))
        preview.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The text the lines show, not their marks.
    return MarkdownInlineText::plain(preview);
}

} // namespace

NotesPageModel::NotesPageModel(NotesService& service, NotesEditorSession& editor, QObject* parent)
    : QObject(parent), m_service(service), m_editor(editor)
{
    connect(&m_service, &NotesService::changed, this, &NotesPageModel::serviceChanged);
    connect(&m_editor, &NotesEditorSession::stateChanged, this, &NotesPageModel::changed);
    connect(&m_searchIndexInMaking, &QFutureWatcherBase::finished, this, [this] {
        // A future set before this one may still report.
        if (m_makesSearchIndex && m_searchIndexInMaking.isFinished())
            takeSearchIndex();
    });
}

void NotesPageModel::appeared()
{
    m_shown = true;
    beginSearchIndex();
    // Taken once only: serviceChanged goes on comparing while the screen is hidden, so a later
    // appearance finds these values current.
    if (!m_appeared) {
        m_appeared = true;
        m_seenAuthorization = int(m_service.authorization());
        m_seenSelection = m_service.selectedFolderIDs();
    }
    // Restores at once where access and folders are already there, without waiting for the check.
    // permissionChanged asks for the same again afterwards, so one appearance can call this more
    // than once.
    if (connected())
        m_editor.restoreAfterAuthorization();
    m_editor.configureAutosave(m_service, std::chrono::milliseconds(800));
    // No second check is started beside a request under way. The authorization as it stands is
    // handled now, and a later change of it arrives through serviceChanged.
    if (m_service.isRequestingAccess()) {
        permissionChanged();
        return;
    }
    QPointer<NotesPageModel> self(this);
    m_service.checkAccess().then(this, [self] {
        if (self)
            self->permissionChanged();
    });
}

void NotesPageModel::disappeared()
{
    m_editor.flushDraft();
    // Lowered so that a service change while the screen is hidden does not start a new index.
    m_shown = false;
    m_searchIndex.clear();
    dropSearchIndexInMaking();
    m_rowCache = {};
    m_rowCacheRevision = -1;
    m_rowCacheFolders = {};
    m_rowCacheFolderNames = {};
}

void NotesPageModel::serviceChanged()
{
    if (m_appeared && int(m_service.authorization()) != m_seenAuthorization) {
        // Stored before the call, so that a service signal raised from within it does not handle
        // the same change again.
        m_seenAuthorization = int(m_service.authorization());
        permissionChanged();
    }
    if (m_appeared && m_service.selectedFolderIDs() != m_seenSelection) {
        m_seenSelection = m_service.selectedFolderIDs();
        // availableFolders no longer offers that folder, so the filter would stay on a choice the
        // user cannot see.
        if (m_folderFilter && !m_seenSelection.contains(*m_folderFilter))
            m_folderFilter.reset();
    }
    // Tried at each change because the notes may arrive only after the screen was shown; where
    // there is nothing to start it returns at once.
    beginSearchIndex();
    emit changed();
}

void NotesPageModel::beginSearchIndex()
{
    // Starts at most one worker at a time. A revision of 0 or more means an index is already held,
    // which foldedSearch brings up to date instead. Without notes there is nothing worth a worker.
    if (!m_shown || m_searchIndex.revision() >= 0 || m_makesSearchIndex ||
        m_service.notes().isEmpty())
        return;
    // The snapshots share their texts: the worker reads them as they were at this revision.
    m_makesSearchIndex = true;
    m_searchIndexInMaking.setFuture(
        QtConcurrent::run([notes = m_service.notes(), revision = m_service.notesRevision()] {
            NoteSearchIndex index;
            // No change is passed: a fresh index holds no earlier revision to differ from.
            index.update(notes, revision, nullptr);
            return index;
        }));
}

// Reached from the watcher's signal or from a search, whichever comes first. If the worker is not
// done, the held index stays as it is and the update in foldedSearch fills it on this thread.
void NotesPageModel::takeSearchIndex() const
{
    // A search before the worker is done makes the index here: waiting on the shared pool
    // could wait behind work that waits for this thread.
    if (m_searchIndexInMaking.isFinished())
        m_searchIndex = m_searchIndexInMaking.future().takeResult();
    // Follows in both cases: a taken result cannot be taken twice, and one not yet ready is no
    // longer wanted.
    dropSearchIndexInMaking();
}

void NotesPageModel::dropSearchIndexInMaking() const
{
    // Lowering the flag also tells the watcher's handler in the constructor to ignore a report
    // that still arrives.
    if (!std::exchange(m_makesSearchIndex, false))
        return;
    // A result still to come is freed with the worker's task.
    m_searchIndexInMaking.setFuture(QFuture<NoteSearchIndex>());
}

bool NotesPageModel::connected() const
{
    return m_service.authorization() == Authorization::authorized &&
           !m_service.selectedFolderIDs().isEmpty();
}

QList<NotesFolder> NotesPageModel::availableFolders() const
{
    QList<NotesFolder> available;
    for (const NotesFolder& folder : m_service.folders())
        if (m_service.selectedFolderIDs().contains(folder.id))
            available.append(folder);
    return available;
}

QByteArray NotesPageModel::foldedSearch() const
{
    if (m_search.isEmpty())
        return {};
    if (m_makesSearchIndex)
        takeSearchIndex();
    // The index may lie several revisions back, as nothing updates it while there is no search, so
    // the change is asked for from its own revision. This has to run before matches or holds,
    // which answer from the index as it stands.
    m_searchIndex.update(m_service.notes(), m_service.notesRevision(),
                         m_service.notesChangeSince(m_searchIndex.revision()));
    return NoteSearchIndex::folded(m_search);
}

bool NotesPageModel::shows(const NoteSnapshot& note, const QByteArray& foldedSearch) const
{
    if (m_folderFilter && *m_folderFilter != note.folderID)
        return false;
    // Looks up one note by its id, for a row placed alone; the whole list goes through matches in
    // visiblePositions.
    return foldedSearch.isEmpty() || m_searchIndex.holds(note.id, foldedSearch);
}

QList<qsizetype> NotesPageModel::visiblePositions() const
{
    // Comes first because it also brings the index to the service's present notes; only then do
    // the positions it gives fit the list below.
    const QByteArray folded = foldedSearch();
    const QList<NoteSnapshot>& notes = m_service.notes();
    QList<qsizetype> visible;
    const auto keep = [&](qsizetype at) {
        if (!m_folderFilter || *m_folderFilter == notes.at(at).folderID)
            visible.append(at);
    };
    if (folded.isEmpty()) {
        visible.reserve(notes.size());
        for (qsizetype at = 0; at < notes.size(); ++at)
            keep(at);
    } else {
        for (const qsizetype at : m_searchIndex.matches(folded))
            keep(at);
    }
    return visible;
}

QList<NoteSnapshot> NotesPageModel::visibleNotes() const
{
    const QList<NoteSnapshot>& notes = m_service.notes();
    QList<NoteSnapshot> visible;
    for (const qsizetype at : visiblePositions())
        visible.append(notes.at(at));
    return visible;
}

bool NotesPageModel::showsEditor() const
{
    // A draft whose folder is no longer among the chosen ones stays open in the editor but is not
    // drawn as the pane; showsUnavailableDraft covers that case.
    return connected() && m_editor.isOpen() &&
           m_service.selectedFolderIDs().contains(m_editor.folderID());
}

QString NotesPageModel::statusText() const
{
    // Loading wins over the time of the last sync, so an old time is not shown while a new read
    // runs.
    if (m_service.isLoading())
        return QStringLiteral("Lendo a pasta de notas…");
    if (m_service.lastSyncAt() && connected())
        return QStringLiteral("Atualizado neste computador às ") +
               Platform::AppLocale::locale().toString(m_service.lastSyncAt()->toLocalTime().time(),
                                                      QLocale::ShortFormat) +
               u'.';
    return QStringLiteral("Suas notas nas pastas escolhidas deste computador.");
}

QString NotesPageModel::folderName(const QString& folderID) const
{
    for (const NotesFolder& folder : m_service.folders())
        if (folder.id == folderID)
            return folder.displayName();
    return m_service.folderLabel(folderID).value_or(QStringLiteral("Pasta selecionada"));
}

bool NotesPageModel::showsFoldersAction() const
{
    return m_service.authorization() == Authorization::authorized;
}

bool NotesPageModel::canRefresh() const
{
    return !m_service.isLoading();
}

bool NotesPageModel::canBeginNew() const
{
    return !availableFolders().isEmpty() && !m_editor.isSaving() && !m_editor.isRecoveryBlocked();
}

std::optional<QString> NotesPageModel::editorErrorBanner() const
{
    if (!connected() || !m_editor.errorMessage())
        return std::nullopt;
    // While the editor pane is shown, only a blocked recovery gets this banner; other errors get
    // it when there is no pane.
    if (showsEditor() && !m_editor.isRecoveryBlocked())
        return std::nullopt;
    return m_editor.errorMessage();
}

bool NotesPageModel::offersPreserveDraft() const
{
    return editorErrorBanner().has_value() && m_editor.isRecoveryBlocked();
}

bool NotesPageModel::showsUnavailableDraft() const
{
    // Excludes a blocked recovery, which offersPreserveDraft requires, so the two offers cannot
    // stand together.
    return connected() && m_editor.isOpen() && !showsEditor() && !m_editor.isRecoveryBlocked();
}

bool NotesPageModel::canKeepAsNewNoteElsewhere() const
{
    return !availableFolders().isEmpty() && !m_editor.isSaving();
}

bool NotesPageModel::canDiscardUnavailableDraft() const
{
    return !m_editor.isSaving();
}

std::optional<QString> NotesPageModel::serviceErrorBanner() const
{
    return connected() ? m_service.errorMessage() : std::nullopt;
}

bool NotesPageModel::offersChoosingFoldersAgain() const
{
    return connected() && !m_service.missingFolderIDs().isEmpty();
}

NotesPageModel::PermissionContent NotesPageModel::permissionContent() const
{
    PermissionContent content;
    const Authorization authorization = m_service.authorization();
    content.showsProgress = m_service.isLoading();
    // With access granted, this content is for the case where no folder is chosen yet, since
    // connected() needs both.
    if (authorization == Authorization::authorized) {
        content.heading = QStringLiteral("Escolha suas pastas");
        content.symbol = QStringLiteral("folder");
        content.text =
            QStringLiteral("Selecione as pastas que deseja acompanhar e editar no Orv-Velmo.");
        content.primaryButton = QStringLiteral("Escolher pastas para importar notas");
        content.primaryChoosesFolders = true;
        content.error = m_service.errorMessage();
        return content;
    }
    content.heading = QStringLiteral("Escolha a pasta das suas notas");
    content.symbol = QStringLiteral("hand.raised");
    content.text = QStringLiteral(
        "Anotações precisa de acesso a uma pasta de notas deste computador. Sem esse acesso, esta página permanece indisponível.");
    content.primaryEnabled = !m_service.isLoading() && !m_service.isRequestingAccess();
    // Denied access shows guidance and leaves the service's error out; the other states without
    // access show the error and no guidance.
    if (authorization == Authorization::denied) {
        content.primaryButton = QStringLiteral("Verificar acesso");
        content.offersSettings = true;
        content.guidance = QStringLiteral(
            "Confira as permissões da pasta de notas escolhida, para que o Orv-Velmo possa ler e gravar nela, ou escolha outra pasta.");
    } else {
        content.primaryButton = QStringLiteral("Escolher pasta de notas");
        content.error = m_service.errorMessage();
    }
    return content;
}

bool NotesPageModel::rowsEnabled() const
{
    return !m_editor.isSaving() && !m_editor.isRecoveryBlocked();
}

bool NotesPageModel::RowsSource::operator==(const RowsSource& other) const
{
    // Sharing is tested by storage, without comparing folder by folder. Each source holds its own
    // reference to the list, so that storage cannot be freed and reused for other folders while it
    // is compared. An equal list with storage of its own counts as different, which costs a
    // rebuild and not a stale row.
    return notesRevision == other.notesRevision && folders.isSharedWith(other.folders) &&
           search == other.search && folderFilter == other.folderFilter &&
           selectedID == other.selectedID && enabled == other.enabled;
}

std::optional<QString> NotesPageModel::selectedNoteID() const
{
    // A new note has no base yet, so no row is marked while it is being written.
    if (showsEditor() && m_editor.base())
        return m_editor.base()->id;
    return std::nullopt;
}

NotesPageModel::RowsSource NotesPageModel::rowsSource() const
{
    return {m_service.notesRevision(), m_service.folders(), m_search, m_folderFilter,
            selectedNoteID(),          rowsEnabled()};
}

NotesPageModel::NoteRow NotesPageModel::rowOf(const NoteSnapshot& note,
                                              const std::optional<QString>& selectedID,
                                              QHash<QString, QString>& folderNames) const
{
    NoteRow row;
    row.note = note;
    row.title = note.title.isEmpty() ? QStringLiteral("Sem título") : note.title;
    // One name per folder, shared by its rows.
    auto folder = folderNames.find(note.folderID);
    if (folder == folderNames.end())
        folder = folderNames.insert(note.folderID, folderName(note.folderID));
    row.folder = *folder;
    row.isSelected = selectedID == note.id;
    return row;
}

QString NotesPageModel::NoteRow::preview() const
{
    return note.plainText.isEmpty() ? QString() : previewOf(note);
}

NotesPageModel::NoteRow NotesPageModel::rowAt(qsizetype position,
                                              const std::optional<QString>& selectedID) const
{
    // A position means something only within one revision of the notes, and a row carries its
    // folder's name, so a change of either drops all rows. The new list has one empty slot per
    // note, filled when its row is first asked for.
    if (m_rowCacheRevision != m_service.notesRevision() ||
        !m_rowCacheFolders.isSharedWith(m_service.folders())) {
        m_rowCache = QList<std::optional<NoteRow>>(m_service.notes().size());
        m_rowCacheRevision = m_service.notesRevision();
        m_rowCacheFolders = m_service.folders();
        m_rowCacheFolderNames.clear();
    }
    std::optional<NoteRow>& cached = m_rowCache[position];
    if (!cached)
        cached = rowOf(m_service.notes().at(position), std::nullopt, m_rowCacheFolderNames);
    // The selection is set on a copy, so opening another note leaves the cached rows usable.
    NoteRow row = *cached;
    row.isSelected = selectedID == row.note.id;
    return row;
}

QList<NotesPageModel::NoteRow> NotesPageModel::rows() const
{
    const std::optional<QString> selected = selectedNoteID();
    const QList<qsizetype> positions = visiblePositions();
    QList<NoteRow> rows;
    rows.reserve(positions.size());
    for (const qsizetype at : positions)
        rows.append(rowAt(at, selected));
    return rows;
}

std::optional<NotesPageModel::RowsUpdate>
NotesPageModel::rowsUpdateSince(const RowsSource& shown, const RowsSource& now) const
{
    // A different search, filter or folder list can touch any row, so no difference is worked out.
    if (!now.folders.isSharedWith(shown.folders) || now.search != shown.search ||
        now.folderFilter != shown.folderFilter)
        return std::nullopt;
    const NotesListingChange* change = nullptr;
    if (now.notesRevision != shown.notesRevision) {
        change = m_service.notesChangeSince(shown.notesRevision);
        if (!change)
            return std::nullopt;
    }
    RowsUpdate update;
    update.takenOut = change ? change->removed : QStringList();
    update.enabled = now.enabled;
    // Keeps each note to one entry. If A was open, B is opened and a write changed A, A is placed
    // by the change and skipped in the selection step, which then places only B.
    QSet<QString> placed;
    QHash<QString, QString> folderNames;
    // Needed before the first note is placed, as shows reads the index this brings up to date.
    const QByteArray folded = foldedSearch();
    const auto place = [&](const NoteSnapshot& note) {
        if (placed.contains(note.id))
            return;
        placed.insert(note.id);
        // A note that does not pass is listed as taken out even if it had no row before, so
        // whoever applies the update must accept ids it does not hold.
        if (shows(note, folded))
            update.placed.append(rowOf(note, now.selectedID, folderNames));
        else
            update.takenOut.append(note.id);
    };
    if (change)
        for (const NoteSnapshot& note : change->changed)
            place(note);
    // The rows of the note opened before and of the one opened now show whether they are.
    if (now.selectedID != shown.selectedID) {
        for (const std::optional<QString>& id : {shown.selectedID, now.selectedID}) {
            if (!id || placed.contains(*id))
                continue;
            const QList<NoteSnapshot>& notes = m_service.notes();
            const auto note = std::find_if(notes.cbegin(), notes.cend(),
                                           [&](const NoteSnapshot& n) { return n.id == *id; });
            // A note opened before may be gone from the service by now; it then has no row to
            // place.
            if (note != notes.cend())
                place(*note);
        }
    }
    return update;
}

void NotesPageModel::setSearch(const QString& search)
{
    // An unchanged value emits nothing, so a view that writes back what it has just read does not
    // set off another round.
    if (m_search == search)
        return;
    m_search = search;
    emit changed();
}

void NotesPageModel::setFolderFilter(const std::optional<QString>& folderID)
{
    if (m_folderFilter == folderID)
        return;
    m_folderFilter = folderID;
    emit changed();
}

void NotesPageModel::setShowingFolders(bool showing)
{
    if (m_showingFolders == showing)
        return;
    m_showingFolders = showing;
    emit changed();
}

void NotesPageModel::requestOpen(const NoteSnapshot& note)
{
    // The note already open stays as it is, edits included, and no confirmation is raised for it.
    if (m_editor.base() && m_editor.base()->id == note.id)
        return;
    if (m_editor.hasChanges()) {
        m_pendingSessionID = m_editor.sessionID();
        // A copy of the note as it was when asked for; discardDraft opens this copy, whatever the
        // service has read since.
        m_pendingNote = note;
        m_pendingNewFolder.reset();
        m_confirmsDiscard = true;
        emit changed();
        return;
    }
    m_editor.open(note);
}

void NotesPageModel::requestNew(const QString& folderID)
{
    if (!m_editor.hasChanges()) {
        m_editor.beginNew(folderID);
        return;
    }
    m_pendingSessionID = m_editor.sessionID();
    m_pendingNewFolder = folderID;
    // discardDraft looks at the pending note first, so one left from an earlier request would be
    // opened in place of the new note.
    m_pendingNote.reset();
    m_confirmsDiscard = true;
    emit changed();
}

void NotesPageModel::requestClose()
{
    if (!m_editor.hasChanges()) {
        m_editor.closeDiscardingDraft(std::nullopt);
        return;
    }
    m_pendingSessionID = m_editor.sessionID();
    // With neither a note nor a folder waiting, a confirmed discard only closes the editor.
    m_pendingNote.reset();
    m_pendingNewFolder.reset();
    m_confirmsDiscard = true;
    emit changed();
}

void NotesPageModel::requestUseRemote()
{
    // Kept apart from the discard confirmation's id, so that neither request overwrites the
    // session the other was asked for.
    m_pendingRemoteSessionID = m_editor.sessionID();
    m_confirmsUseRemote = true;
    emit changed();
}

void NotesPageModel::keepAsNewNoteIn(const QString& folderID)
{
    // Checked again here, since a save may have begun after the offer was drawn.
    if (m_editor.isSaving())
        return;
    m_editor.keepAsNewNote();
    m_editor.chooseNewFolder(folderID);
}

void NotesPageModel::discardDraft()
{
    m_confirmsDiscard = false;
    // What waited is carried out only if the editor accepts the close for the session recorded
    // with the request. A note is opened or a new one begun after the close, never over the old
    // draft.
    if (m_editor.closeDiscardingDraft(m_pendingSessionID)) {
        if (m_pendingNote)
            m_editor.open(*m_pendingNote);
        else if (m_pendingNewFolder)
            m_editor.beginNew(*m_pendingNewFolder);
        m_pendingNote.reset();
        m_pendingNewFolder.reset();
    }
    emit changed();
}

void NotesPageModel::continueEditing()
{
    // The recorded session id may stay: each of the requests that raise this confirmation writes
    // it anew.
    m_confirmsDiscard = false;
    m_pendingNote.reset();
    m_pendingNewFolder.reset();
    emit changed();
}

void NotesPageModel::discardMyDraft()
{
    m_confirmsUseRemote = false;
    if (m_pendingRemoteSessionID)
        m_editor.useRemoteVersion(*m_pendingRemoteSessionID);
    emit changed();
}

void NotesPageModel::cancelUseRemote()
{
    m_confirmsUseRemote = false;
    emit changed();
}

void NotesPageModel::requestAccess()
{
    QPointer<NotesPageModel> self(this);
    // Runs once the request ends, whether or not the authorization changed. serviceChanged may
    // already have handled the same change, so permissionChanged has to bear being called twice in
    // a row.
    m_service.requestAccess().then(this, [self] {
        if (self)
            self->permissionChanged();
    });
}

void NotesPageModel::permissionChanged()
{
    if (m_service.authorization() == Authorization::authorized) {
        m_editor.restoreAfterAuthorization();
        // Access alone shows no notes, so the folder sheet opens by itself until something is
        // chosen. Without access it is closed, as there is nothing to choose from.
        if (m_service.selectedFolderIDs().isEmpty())
            setShowingFolders(true);
        return;
    }
    setShowingFolders(false);
}

#include "moc_NotesPageModel.cpp"
