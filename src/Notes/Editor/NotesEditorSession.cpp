/*
 * Moves one draft through editing, local protection and saving, with every step reading the same
 * fields. An edit raises the revision, hands the draft to the writer and restarts the autosave
 * wait; the save writes the draft to the archive, sends it to the service and takes the answer
 * only if the session and save identifiers still match. The base decides between creating and
 * updating, and each refresh compares it with the notes on disk. The archive must be read before a
 * draft is opened or begun, since replacing a draft can delete the file.
 */
#include "Notes/Editor/NotesEditorSession.h"

#include "Notes/Records/NoteHtmlText.h"
#include "Notes/Service/NotesService.h"
#include "Platform/Core/Result.h"

namespace {

using Kind = NotesError::Kind;

const QString remoteChangedText = QStringLiteral(
    "O arquivo desta nota também mudou fora do Orv-Velmo. Seu rascunho foi preservado.");
const QString unprotectedText = QStringLiteral(
    "Não foi possível proteger o rascunho neste computador. Mantenha esta janela aberta e tente salvar novamente.");

const QString unansweredSaveText = QStringLiteral(
    "Não foi possível confirmar a gravação. Seu rascunho foi preservado. Atualize as notas antes de tentar novamente.");

// The base, an opened note and a note seen in a refresh all pass through here, so bodies are
// compared in the same form.
QString editorBodyOf(const NoteSnapshot& note)
{
    return NoteHtmlText::editorBody(note.plainText.toString(), note.title);
}

} // namespace

NotesEditorSession::NotesEditorSession(std::optional<QString> archivePath, Platform::Timers& timers,
                                       QObject* parent)
    : QObject(parent), m_autosave(timers.wait(this, [this] { autosaveDue(); }))
{
    // Without a path the writer stays null; persistDraft() and keepDraft() then still answer true
    // for an open draft, so saving works with no draft file.
    if (archivePath)
        m_draftWriter = std::make_unique<NotesDraftWriter>(NotesDraftArchive(*archivePath), timers,
                                                           [this] { draftWriteFailed(); });
}

NotesEditorSession::~NotesEditorSession()
{
    // The pointer is null when the service was destroyed first, and then there is nothing to
    // unregister from.
    if (m_autosaveService && m_refreshObserverID)
        m_autosaveService->removeRefreshObserver(*m_refreshObserverID);
}

// The only place that sets the base and the two values derived from it. All three are in place
// before the announcement, so a listener cannot pair a new base with the old body.
void NotesEditorSession::setBase(const std::optional<NoteSnapshot>& base)
{
    if (m_base == base)
        return;
    // Worked out once: every key typed asks both, and a note may hold a megabyte.
    m_baseBody = base ? editorBodyOf(*base) : QString();
    m_baseReadOnlyReason = base ? base->readOnlyReason() : std::nullopt;
    m_base = base;
    announce();
}

// An equal value announces nothing. Outside a OneAnnouncement each change is announced at once, so
// a listener can run while the calling method still has fields to set; the order of assignments in
// those methods is visible from outside.
template <class T> void NotesEditorSession::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    announce();
}

void NotesEditorSession::announce()
{
    // Dropped before the signal, because a listener may ask hasChanges() from inside it.
    m_hasChanges.reset();
    if (m_changesHeld > 0)
        m_heldChange = true;
    else
        emit stateChanged();
}

NotesEditorSession::OneAnnouncement::OneAnnouncement(NotesEditorSession& session)
    : m_session(session)
{
    ++m_session.m_changesHeld;
}

NotesEditorSession::OneAnnouncement::~OneAnnouncement()
{
    // Nested holders count 2, 1, 0 and only the last one emits. The held flag is cleared before
    // the signal, so changes made by a listener start afresh.
    if (--m_session.m_changesHeld == 0 && std::exchange(m_session.m_heldChange, false))
        emit m_session.stateChanged();
}

// Two different holds on the automatic save. The first is lifted by a refresh that finds the base
// unchanged; the second lasts until a manual save gets as far as the service or the draft is
// replaced or reset. Neither stops a manual save, and neither is announced.
void NotesEditorSession::setPauses(bool needsValidatedRefresh, bool requiresManualSave)
{
    m_autosaveNeedsValidatedRefresh = needsValidatedRefresh;
    m_autosaveRequiresManualSave = requiresManualSave;
}

// Leaves the recovery block alone: that one protects an unreadable archive file, not the state of
// a note.
void NotesEditorSession::clearBlocks()
{
    assign(m_conflict, {});
    assign(m_errorMessage, {});
    assign(m_creationNeedsReconciliation, false);
    assign(m_remoteIsMissing, false);
    assign(m_writeNeedsReconciliation, false);
}

bool NotesEditorSession::hasChanges() const
{
    // Asked several times for each key typed, and a note may hold a megabyte.
    if (!m_hasChanges)
        m_hasChanges = differsFromBase();
    return *m_hasChanges;
}

bool NotesEditorSession::differsFromBase() const
{
    if (!m_isOpen)
        return false;
    // The folder does not count: a new draft with both texts empty has no changes, whatever folder
    // was chosen.
    if (!m_base)
        return !m_title.isEmpty() || !m_body.isEmpty();
    if (!NoteHtmlText::canonicallyEqual(m_title, m_base->title))
        return true;
    return !NoteHtmlText::canonicallyEqual(m_body, m_baseBody);
}

// The gate for manual and automatic saves alike. The error message and the pauses are left out on
// purpose of the conditions, so the user can retry by hand while an error is shown. A title of
// blanks only is refused.
bool NotesEditorSession::canSave() const
{
    return m_isOpen && hasChanges() && !NoteHtmlText::trimmed(m_title).isEmpty() &&
           !m_baseReadOnlyReason && !m_isSaving && !m_conflict && !m_creationNeedsReconciliation &&
           !m_isRecoveryBlocked && !m_remoteIsMissing && !m_writeNeedsReconciliation;
}

void NotesEditorSession::typeTitle(const QString& title)
{
    type(m_title, title);
}

void NotesEditorSession::typeBody(const QString& body)
{
    type(m_body, body);
}

void NotesEditorSession::type(QString& field, const QString& text)
{
    if (!m_isOpen || m_isRecoveryBlocked || field == text)
        return;
    // Both answers are taken before the edit and compared after it. The first key in an unchanged
    // note turns hasChanges() from false to true and is announced; a second key that leaves both
    // answers as they were is silent.
    const bool hadChanges = hasChanges();
    const bool couldSave = canSave();
    const OneAnnouncement once(*this);
    field = text;
    ++m_revision;
    // The field was set directly, not through assign(), so the remembered answer must be dropped
    // by hand.
    m_hasChanges.reset();
    keepEdit();
    if (hasChanges() != hadChanges || canSave() != couldSave)
        announce();
}

void NotesEditorSession::changed()
{
    if (!m_isOpen || m_isRecoveryBlocked)
        return;
    // The raised revision always differs, so unlike type() this announces on every accepted call.
    assign(m_revision, m_revision + 1);
    keepEdit();
}

void NotesEditorSession::keepEdit()
{
    // Stopping the wait on each edit means the autosave runs only after a full delay without
    // typing. It starts again only if the draft was accepted for keeping.
    cancelPendingAutosave();
    if (keepDraft())
        scheduleAutosave();
}

void NotesEditorSession::open(NoteSnapshot note)
{
    // Must come first: apply() ends by deleting the archive, and a draft left from an earlier run
    // would go with it. A recovered draft sets the manual-save pause, which makes the check below
    // refuse the new note.
    restoreAfterAuthorization();
    if (m_isSaving || hasChanges() || m_isRecoveryBlocked || m_autosaveRequiresManualSave)
        return;
    apply(std::move(note));
}

// Replaces the draft without asking about unsaved changes, so callers check first. The new session
// identifier disowns answers still on their way for the old draft.
void NotesEditorSession::apply(NoteSnapshot note)
{
    cancelPendingAutosave();
    setPauses(false, false);
    assign(m_sessionID, QUuid::createUuid());
    setBase(std::optional(note));
    assign(m_folderID, note.folderID);
    assign(m_title, note.title);
    assign(m_body, editorBodyOf(note));
    assign(m_isOpen, true);
    clearBlocks();
    assign(m_revision, m_revision + 1);
    // Last, because a failed removal sets an error message that clearBlocks() would otherwise
    // wipe.
    removeArchive();
}

void NotesEditorSession::beginNew(QString folderID)
{
    restoreAfterAuthorization();
    if (m_isSaving || hasChanges() || m_isRecoveryBlocked || m_autosaveRequiresManualSave)
        return;
    cancelPendingAutosave();
    setPauses(false, false);
    assign(m_sessionID, QUuid::createUuid());
    // With no base, the next save creates a note instead of updating one.
    setBase({});
    assign(m_folderID, folderID);
    assign(m_title, QString());
    assign(m_body, QString());
    assign(m_isOpen, true);
    clearBlocks();
    assign(m_revision, m_revision + 1);
}

void NotesEditorSession::chooseNewFolder(QString folderID)
{
    // Only a note not yet created can change folder here; an existing one keeps the folder of its
    // base.
    if (!m_isOpen || m_base || m_isSaving || m_isRecoveryBlocked)
        return;
    assign(m_folderID, folderID);
    changed();
}

void NotesEditorSession::configureAutosave(NotesService& service, std::chrono::milliseconds delay)
{
    // Calling again with the same service changes only the delay and does not register a second
    // observer.
    if (m_autosaveService != &service) {
        if (m_refreshObserverID && m_autosaveService)
            m_autosaveService->removeRefreshObserver(*m_refreshObserverID);
        QPointer<NotesEditorSession> self(this);
        QPointer<NotesService> observed(&service);
        m_refreshObserverID =
            service.addRefreshObserver([self, observed](const QList<NoteSnapshot>& notes) {
                // The weak pointers cover either object being gone, and the comparison ignores
                // refreshes from a service that has since been replaced.
                if (self && observed && self->m_autosaveService == observed)
                    self->didRefreshSuccessfully(notes);
            });
    }
    m_autosaveService = &service;
    m_autosaveDelay = delay;
    scheduleAutosave();
}

void NotesEditorSession::cancelPendingAutosave()
{
    m_autosave->stop();
}

void NotesEditorSession::scheduleAutosave()
{
    cancelPendingAutosave();
    // A note without a base is never saved by the timer, and a shown error also holds it back. The
    // user has to act, or a refresh has to clear the error.
    if (!m_base || !canSave() || m_errorMessage || !m_autosaveService ||
        m_autosaveNeedsValidatedRefresh || m_autosaveRequiresManualSave)
        return;
    m_autosaveSessionID = m_sessionID;
    m_autosaveRevision = m_revision;
    m_autosave->start(m_autosaveDelay);
}

void NotesEditorSession::autosaveDue()
{
    // A wait started at revision 7 does nothing once the revision is 8 or another draft took the
    // session.
    if (m_sessionID != m_autosaveSessionID || m_revision != m_autosaveRevision)
        return;
    if (m_autosaveService)
        save(*m_autosaveService, true);
}

// For a save refused before anything was sent. An automatic update waits for a refresh that
// confirms its base; any other save needs the user to ask again.
void NotesEditorSession::deferBlockedSave(const NotesError& error, bool automatically)
{
    cancelPendingAutosave();
    if (automatically && m_base)
        setPauses(true, false);
    else
        setPauses(false, true);
    assign(m_errorMessage, std::optional(error.description()));
}

QFuture<void> NotesEditorSession::save(NotesService& service, bool automatically)
{
    if (!canSave())
        return QtFuture::makeReadyFuture();
    // Checked again here because these conditions may have changed since the wait began, and
    // canSave() does not cover them.
    if (automatically && (!m_base || m_errorMessage || m_autosaveNeedsValidatedRefresh ||
                          m_autosaveRequiresManualSave))
        return QtFuture::makeReadyFuture();
    if (service.authorization() != NotesAuthorization::authorized) {
        deferBlockedSave(service.authorization() == NotesAuthorization::unavailable
                             ? NotesError::unavailable()
                             : NotesError::permissionDenied(),
                         automatically);
        return QtFuture::makeReadyFuture();
    }
    if (!service.selectedFolderIDs().contains(m_folderID)) {
        deferBlockedSave(NotesError::folderNotSelected(), automatically);
        return QtFuture::makeReadyFuture();
    }
    // The draft must be on disk before the service is asked to write, so a crash during the save
    // still leaves the text recoverable. If that fails, nothing is sent.
    if (!persistDraft())
        return QtFuture::makeReadyFuture();
    cancelPendingAutosave();
    setPauses(false, false);
    // Typing goes on while the save runs, so the answer is judged against the values captured
    // here, not against the fields as they are later.
    const qint64 revision = m_revision;
    const QUuid session = m_sessionID;
    const QString title = m_title;
    const QString body = m_body;
    const QUuid saveID = QUuid::createUuid();
    const bool creation = !m_base;
    m_activeSaveID = saveID;
    assign(m_isSaving, true);
    assign(m_errorMessage, {});
    QFuture<NotesResult<NoteSnapshot>> sent =
        creation ? service.create(m_folderID, title, body) : service.update(*m_base, title, body);
    // The continuations run in this object's context, so they are not called after it is
    // destroyed.
    return sent
        .then(this,
              [this, revision, session, saveID, creation,
               automatically](NotesResult<NoteSnapshot> outcome) {
                  const bool current = m_sessionID == session && m_activeSaveID == saveID;
                  if (current && outcome) {
                      // Saved at revision 12 and still 12: the written note becomes the whole
                      // draft. If the user has typed on to 13, only the base moves to the written
                      // note; the newer text stays and is stored with that base, and
                      // completeSave() can schedule the next save.
                      if (m_revision == revision) {
                          apply(outcome.value());
                      } else {
                          setBase(std::optional(outcome.value()));
                          assign(m_revision, m_revision + 1);
                          persistDraft();
                      }
                  } else if (current) {
                      const NotesError& error = outcome.error();
                      // The note may or may not have been written. observeRemote() settles it at
                      // the next refresh by comparing the note on disk with the draft.
                      if (error.is(Kind::writeUncertain)) {
                          assign(m_writeNeedsReconciliation, true);
                          setPauses(false, true);
                          assign(m_errorMessage, std::optional(error.description()));
                      } else if (error.is(Kind::creationUncertain)) {
                          // There is no base to look for in a refresh, so saving stays blocked
                          // until the user confirms that the note was not created or takes another
                          // way out.
                          assign(m_creationNeedsReconciliation, true);
                          setPauses(false, true);
                          assign(m_errorMessage, std::optional(error.description()));
                      } else if (const NoteSnapshot* remote = error.conflictingNote()) {
                          // No pause is needed: a pending conflict already makes canSave() false.
                          assign(m_conflict, std::optional(*remote));
                          assign(m_errorMessage, std::optional(remoteChangedText));
                      } else {
                          assign(m_creationNeedsReconciliation, false);
                          // Another program's lock passes by itself, whoever asked to save.
                          const bool transient =
                              !creation &&
                              (error.is(Kind::heldByAnotherProgram) ||
                               (automatically &&
                                (error.is(Kind::permissionDenied) || error.is(Kind::unavailable) ||
                                 error.is(Kind::folderNotSelected) ||
                                 error.is(Kind::folderMissing) || error.is(Kind::busy))));
                          // An automatic update that meets a busy service waits for a refresh; the
                          // same error on a manual save needs another manual save. A failed
                          // creation is never transient.
                          setPauses(transient, !transient);
                          assign(m_errorMessage, std::optional(error.description()));
                      }
                  }
                  completeSave(saveID);
              })
        .onCanceled(this, [this, session, saveID, creation] {
            // The write's answer never came: nothing says whether the note was written.
            if (m_sessionID == session && m_activeSaveID == saveID) {
                // A lost creation blocks further saves, since repeating it could make a second
                // note. A lost update leaves this flag false and can be sent again by hand.
                assign(m_creationNeedsReconciliation, creation);
                setPauses(false, true);
                assign(m_errorMessage, std::optional(unansweredSaveText));
            }
            completeSave(saveID);
        });
}

void NotesEditorSession::completeSave(const QUuid& saveID)
{
    // Compares the save identifier only, because apply() has already changed the session
    // identifier after a successful save. A reset clears the identifier, so a late answer ends
    // here.
    if (m_activeSaveID != saveID)
        return;
    m_activeSaveID.reset();
    assign(m_isSaving, false);
    scheduleAutosave();
}

NotesDraft NotesEditorSession::draft() const
{
    return {m_base, m_folderID, m_title, m_body};
}

bool NotesEditorSession::persistDraft()
{
    // While recovery is blocked, writing would replace the archive file that could not be read.
    if (!m_isOpen || m_isRecoveryBlocked)
        return false;
    if (!m_draftWriter || m_draftWriter->write(draft()))
        return true;
    draftWriteFailed();
    return false;
}

bool NotesEditorSession::keepDraft()
{
    if (!m_isOpen || m_isRecoveryBlocked)
        return false;
    if (m_draftWriter)
        m_draftWriter->keep(draft());
    // True means accepted, not written: a failure arrives later through draftWriteFailed().
    return true;
}

void NotesEditorSession::draftWriteFailed()
{
    // With no protected copy on disk, the automatic save stops and the user must save by hand.
    cancelPendingAutosave();
    setPauses(false, true);
    assign(m_errorMessage, std::optional(unprotectedText));
}

void NotesEditorSession::flushDraft()
{
    if (m_draftWriter && !m_draftWriter->flush())
        draftWriteFailed();
}

void NotesEditorSession::removeArchive()
{
    if (m_isRecoveryBlocked || !m_draftWriter)
        return;
    // settled() first voids queued writes and waits for the running one, so a background write
    // cannot bring the file back after the removal.
    if (!m_draftWriter->settled().remove())
        assign(m_errorMessage,
               std::optional(QStringLiteral(
                   "A nota foi atualizada, mas o rascunho local não pôde ser removido.")));
}

void NotesEditorSession::restoreAfterAuthorization()
{
    if (m_archiveLoaded)
        return;
    // Set before the first announcement, so a listener that opens a note in response does not
    // start a second restore.
    m_archiveLoaded = true;
    if (!m_draftWriter || !m_draftWriter->settled().exists())
        return;
    cancelPendingAutosave();
    setPauses(false, true);
    const std::optional<NotesDraft> draft = m_draftWriter->settled().read();
    if (!draft) {
        // The block keeps persistDraft() and removeArchive() away from the unreadable file until
        // it is moved aside.
        assign(m_isRecoveryBlocked, true);
        assign(m_errorMessage,
               std::optional(QStringLiteral(
                   "Não foi possível recuperar o rascunho local. O arquivo foi preservado.")));
        return;
    }
    setBase(draft->base);
    assign(m_folderID, draft->folderID);
    assign(m_title, draft->title);
    assign(m_body, draft->body);
    assign(m_isOpen, true);
    // A recovered draft without a base may come from a creation that did reach the disk, so saving
    // is held until the user has checked.
    assign(m_creationNeedsReconciliation, !draft->base.has_value());
    assign(
        m_errorMessage,
        std::optional(
            draft->base
                ? QStringLiteral("Rascunho recuperado. Confira as alterações antes de salvar.")
                : QStringLiteral(
                      "Rascunho recuperado. Confira na pasta de notas se a nota já foi criada antes de tentar novamente.")));
}

void NotesEditorSession::preserveUnreadableDraftAndContinue()
{
    if (!m_isRecoveryBlocked || !m_draftWriter)
        return;
    // The block is lifted only after the file has been moved; if the move fails, the file stays
    // where it is and the editor stays blocked.
    if (!m_draftWriter->settled().preserve()) {
        assign(
            m_errorMessage,
            std::optional(QStringLiteral(
                "Não foi possível preservar o arquivo anterior. Nenhum rascunho foi substituído.")));
        return;
    }
    assign(m_isRecoveryBlocked, false);
    setPauses(false, false);
    assign(
        m_errorMessage,
        std::optional(QStringLiteral(
            "O arquivo anterior foi preservado para recuperação. Você pode começar outro rascunho.")));
}

void NotesEditorSession::observeRemote(const QList<NoteSnapshot>& notes)
{
    // A new draft has no note to look for, and during a save the disk may already be ahead of the
    // base.
    if (!m_base || m_isSaving)
        return;
    auto found = std::find_if(notes.cbegin(), notes.cend(),
                              [&](const NoteSnapshot& n) { return n.id == m_base->id; });
    if (found == notes.cend()) {
        // Moved to another listed folder as it was (a file manager's move keeps the name, the
        // text and the date): the draft follows it there.
        const QString fileName = m_base->id.mid(m_base->id.lastIndexOf(u'/') + 1);
        const auto moved = [&](const NoteSnapshot& n) {
            return n.id.endsWith(u'/' + fileName) && n.title == m_base->title &&
                   n.plainText == m_base->plainText && n.modifiedAt == m_base->modifiedAt;
        };
        found = std::find_if(notes.cbegin(), notes.cend(), moved);
        if (found != notes.cend() && std::count_if(notes.cbegin(), notes.cend(), moved) == 1) {
            assign(m_folderID, found->folderID);
            setBase(*found);
            // The archive must name the new place too, or a recovered draft would look for the
            // note where it no longer is.
            persistDraft();
        }
    }
    if (found == notes.cend()) {
        // The text in the draft may now be the only copy, so it is stored again. The flag blocks
        // saving until the note returns or the draft is kept as a new note.
        cancelPendingAutosave();
        assign(m_remoteIsMissing, true);
        assign(
            m_errorMessage,
            std::optional(QStringLiteral(
                "Esta nota saiu das pastas selecionadas. Seu conteúdo está preservado; você pode salvá-lo como nova nota.")));
        persistDraft();
        return;
    }
    const NoteSnapshot remote = *found;
    const bool wasWaiting = m_remoteIsMissing || m_writeNeedsReconciliation;
    // The note is listed again. The raised revision outdates any wait recorded for the earlier
    // state.
    if (m_remoteIsMissing) {
        assign(m_errorMessage, {});
        assign(m_revision, m_revision + 1);
        assign(m_remoteIsMissing, false);
    }
    bool arrived = false;
    if (m_writeNeedsReconciliation) {
        assign(m_writeNeedsReconciliation, false);
        assign(m_errorMessage, {});
        // The disk holds exactly what was sent, so the uncertain write did happen and the draft is
        // settled. Otherwise the comparison below decides: an unchanged base leaves the draft
        // ready for a manual save, a changed one leads to a conflict or a reload.
        if (NoteHtmlText::canonicallyEqual(remote.title, m_title) &&
            NoteHtmlText::canonicallyEqual(editorBodyOf(remote), m_body)) {
            apply(remote);
            arrived = true;
        }
    }
    if (!arrived && !(remote == *m_base)) {
        // Unsaved text is never replaced by the outside version; the user chooses. Without
        // changes, open() takes the new version unless one of its own checks refuses.
        if (hasChanges()) {
            cancelPendingAutosave();
            assign(m_conflict, std::optional(remote));
            assign(m_errorMessage, std::optional(remoteChangedText));
        } else {
            open(remote);
        }
    }
    if (wasWaiting)
        scheduleAutosave();
}

void NotesEditorSession::didRefreshSuccessfully(const QList<NoteSnapshot>& notes)
{
    // Runs first because it can set the very flags tested next, such as a conflict or a missing
    // note.
    observeRemote(notes);
    if (!m_autosaveNeedsValidatedRefresh || m_autosaveRequiresManualSave || !m_base || m_conflict ||
        m_isSaving || m_remoteIsMissing || m_writeNeedsReconciliation ||
        m_creationNeedsReconciliation || m_isRecoveryBlocked)
        return;
    // The base must be listed exactly as the draft knows it. Being found under the same identifier
    // with other content does not release the pause.
    if (std::any_of(notes.cbegin(), notes.cend(),
                    [&](const NoteSnapshot& note) { return note == *m_base; })) {
        m_autosaveNeedsValidatedRefresh = false;
        assign(m_errorMessage, {});
        scheduleAutosave();
    }
}

// The identifier ties the choice to the draft it was offered for, so a late answer cannot replace
// another one.
void NotesEditorSession::useRemoteVersion(const QUuid& expectedSessionID)
{
    if (m_isSaving || m_sessionID != expectedSessionID || !m_conflict)
        return;
    // apply() takes its own copy, which matters because clearBlocks() empties m_conflict on the
    // way.
    apply(*m_conflict);
}

// Dropping the base turns the next save into a creation with the same folder and texts, which
// resolves a conflict or a missing note without touching the other version. The new draft waits
// for a manual save.
void NotesEditorSession::keepAsNewNote()
{
    if (!m_isOpen || m_isSaving || m_isRecoveryBlocked)
        return;
    cancelPendingAutosave();
    setPauses(false, false);
    assign(m_sessionID, QUuid::createUuid());
    setBase({});
    clearBlocks();
    assign(m_revision, m_revision + 1);
    persistDraft();
}

bool NotesEditorSession::closeDiscardingDraft(const std::optional<QUuid>& expectedSessionID)
{
    // An archive not yet read may hold a draft the user has never seen, so it is loaded and shown
    // instead of being discarded at once.
    if (!m_archiveLoaded) {
        restoreAfterAuthorization();
        if (m_isOpen || m_isRecoveryBlocked)
            return false;
    }
    if (m_isSaving || m_isRecoveryBlocked)
        return false;
    if (expectedSessionID && *expectedSessionID != m_sessionID)
        return false;
    cancelPendingAutosave();
    setPauses(false, false);
    assign(m_sessionID, QUuid::createUuid());
    assign(m_isOpen, false);
    setBase({});
    assign(m_title, QString());
    assign(m_body, QString());
    clearBlocks();
    assign(m_revision, m_revision + 1);
    removeArchive();
    return true;
}

void NotesEditorSession::confirmCreationNotDone()
{
    // Lifts only the block on creating; the texts stay, and the user still has to start the save.
    assign(m_creationNeedsReconciliation, false);
    assign(m_errorMessage, {});
}

// Goes ahead even during a save: with the save identifier cleared and a new session, the answer
// can no longer change any field.
Platform::Result<void, QString> NotesEditorSession::resetForLocalDataDeletion()
{
    cancelPendingAutosave();
    setPauses(false, false);
    assign(m_sessionID, QUuid::createUuid());
    m_activeSaveID.reset();
    assign(m_isSaving, false);
    assign(m_isOpen, false);
    setBase({});
    assign(m_folderID, QString());
    assign(m_title, QString());
    assign(m_body, QString());
    clearBlocks();
    assign(m_isRecoveryBlocked, false);
    // Keeps a later open() or beginNew() from trying to read the archive back after the deletion.
    m_archiveLoaded = true;
    assign(m_revision, m_revision + 1);
    if (!m_draftWriter)
        return {};
    auto removed = m_draftWriter->settled().removeEveryDraft();
    if (!removed) {
        // Some files may remain, so the block keeps later edits from being written over them.
        assign(m_isRecoveryBlocked, true);
        assign(
            m_errorMessage,
            std::optional(QStringLiteral(
                "Não foi possível excluir todos os rascunhos locais. Nenhum conteúdo será recuperado ou substituído automaticamente.")));
    }
    return removed;
}

#include "moc_NotesEditorSession.cpp"
