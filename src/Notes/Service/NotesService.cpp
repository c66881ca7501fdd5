/*
 * Keeps the notes of the chosen folders in step with a provider and writes single notes through
 * it. A refresh is a chain of futures, from permission to folders to notes and on to the
 * observers; a write asks for the permission again, calls the provider and puts the returned note
 * first in the list. Each chain remembers the generation it began under, and a new selection, a
 * lost permission or a reset draws another, so late answers are dropped. Revision numbers decide
 * whether a listing is skipped, applied as a small change or taken whole.
 */
#include "Notes/Service/NotesService.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Notes/Records/NoteHtmlText.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"

#include <algorithm>

namespace {

using Platform::failure;
using Authorization = NotesAuthorization;

QFuture<void> done()
{
    return QtFuture::makeReadyFuture();
}

template <class T> QFuture<NotesResult<T>> failed(const NotesError& error)
{
    return QtFuture::makeReadyFuture(NotesResult<T>(failure(error)));
}

// Shown for a failure that is not one of the notes errors (an exception out of a provider).
const QString unnamedFailureText =
    QStringLiteral("Não foi possível atualizar as notas. Tente novamente.");

// What the user is told of the chosen folders the last folder listing did not find, by name
// where the provider can name them.
QString missingFoldersText(const QStringList& labels)
{
    // Also reached when a folder could not be named, since missingFolderLabels() then returns an
    // empty list.
    if (labels.isEmpty())
        return QStringLiteral(
            "Uma pasta selecionada está indisponível. Confira se ela ainda existe neste computador ou escolha as pastas novamente.");
    QStringList quoted;
    for (const QString& label : labels)
        quoted.append(u'“' + label + u'”');
    if (quoted.size() == 1)
        return QStringLiteral("A pasta selecionada ") + quoted.front() +
               QStringLiteral(
                   " está indisponível. Confira se ela ainda existe neste computador ou escolha as pastas novamente.");
    // The last name is taken off first so that commas join only those before it: A, B and C read
    // “A”, “B” e “C”.
    const QString last = quoted.takeLast();
    return QStringLiteral("As pastas selecionadas ") + quoted.join(QStringLiteral(", ")) +
           QStringLiteral(" e ") + last +
           QStringLiteral(
               " estão indisponíveis. Confira se elas ainda existem neste computador ou escolha as pastas novamente.");
}

QSet<QString> storedSelection(const Platform::UserDefaults& defaults)
{
    QSet<QString> selection;
    const std::optional<QVariantList> stored =
        defaults.arrayValue(NotesService::selectedFoldersKey);
    if (!stored)
        return selection;
    for (const QVariant& value : *stored) {
        // One entry that is not a string voids the whole stored selection, so the service starts
        // with no folders rather than with some of them.
        if (value.typeId() != QMetaType::QString)
            return {};
        selection.insert(value.toString());
    }
    return selection;
}

void sortNewestFirst(QList<NoteSnapshot>& notes)
{
    std::sort(notes.begin(), notes.end(), &NoteSnapshot::listsBefore);
}

} // namespace

// What one refresh carries through its callbacks: the epoch shows whether its generation still
// stands, the revision whether a local write came in between, the token whether it is still the
// current refresh. The scope stays null until the permission is granted.
struct NotesService::RefreshRun {
    QUuid epoch;
    qint64 revision = 0;
    QUuid token;
    NotesScopePtr scope;
};

// The first scope is built from m_selectedFolderIDs, so that member has to be declared before
// m_scope.
NotesService::NotesService(Parts parts, QObject* parent)
    : QObject(parent), m_provider(parts.provider), m_defaults(parts.defaults),
      m_pollingEnabled(parts.pollingEnabled), m_clock(parts.clock), m_timers(parts.timers),
      m_selectedFolderIDs(storedSelection(parts.defaults)),
      m_scope(std::make_shared<NotesAccessScope>(m_selectedFolderIDs))
{
    connect(&m_provider, &NotesProviding::changedOutside, this, [this] {
        if (isPolling())
            refresh();
    });
}

NotesService::~NotesService()
{
    // Calls still running share ownership of the scope, so they can see the cancellation after the
    // service is gone.
    m_scope->cancel();
}

// Setting an equal value emits nothing. Otherwise changed() goes out at once, so a directly
// connected listener sees the fields assigned so far and not those a caller sets next.
template <class T> bool NotesService::assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    emit changed();
    return true;
}

QUuid NotesService::addRefreshObserver(RefreshObserver observer)
{
    const QUuid key = QUuid::createUuid();
    m_refreshObservers.insert(key, std::move(observer));
    return key;
}

void NotesService::removeRefreshObserver(const QUuid& key)
{
    m_refreshObservers.remove(key);
}

// Cuts off all work under way: callbacks find another generation and drop their answers, and the
// provider finds its scope withdrawn. It leaves the cancelled scope in m_scope, so each caller
// installs a new one afterwards; until then requireWriteAccess() refuses.
void NotesService::invalidateScope()
{
    m_generation = QUuid::createUuid();
    m_scope->cancel();
    m_pollTask.reset();
    // Without its token the abandoned run returns early from endRefresh(), so its waiters are
    // finished here; otherwise their futures would never complete.
    m_refreshGeneration.reset();
    releaseRefreshWaiters();
    // The flags are cleared here because the last steps of the abandoned chains leave them alone
    // once their generation or token no longer matches.
    assign(m_isLoading, false);
    assign(m_isSaving, false);
    assign(m_isRequestingAccess, false);
}

void NotesService::setAuthorization(Authorization value)
{
    // The selection survives, so a permission granted later lists the same folders again. The
    // unavailable state does not come through here: the notes already loaded and their scope stay,
    // and only the state and the message change.
    if (value == Authorization::notDetermined || value == Authorization::denied) {
        invalidateScope();
        m_scope = std::make_shared<NotesAccessScope>(m_selectedFolderIDs);
        setNotes({});
        assign(m_folders, {});
        assign(m_missingFolderIDs, {});
        assign(m_lastSyncAt, {});
    }
    assign(m_authorization, value);
    if (value == Authorization::denied)
        assign(m_errorMessage, std::optional(NotesError::permissionDenied().description()));
    else if (value == Authorization::unavailable)
        assign(m_errorMessage, std::optional(NotesError::unavailable().description()));
}

void NotesService::handle(const NotesError& error, const QUuid& epoch)
{
    // A cancellation, or an answer to an earlier generation, says nothing to the user.
    if (m_generation != epoch || error.is(NotesError::Kind::cancelled))
        return;
    // This draws a new generation, so the remaining steps of the failed chain find their epoch
    // outdated. The message it sets is then replaced by the text of this error.
    if (error.is(NotesError::Kind::permissionDenied))
        setAuthorization(Authorization::denied);
    assign(m_errorMessage, std::optional(error.description()));
}

QFuture<void> NotesService::requestAccess()
{
    return access(true);
}

QFuture<void> NotesService::checkAccess()
{
    return access(false);
}

QFuture<void> NotesService::access(bool ask)
{
    // A second request completes at once; it does not wait for the one that is open.
    if (LocalAccountLifecycle::isResetting() || m_isRequestingAccess)
        return done();
    assign(m_isRequestingAccess, true);
    const QUuid epoch = m_generation;
    // An exception and a cancelled future are both turned into a normal end, so the last step runs
    // in either case and the flag does not stay set.
    return m_provider.authorization(ask)
        .then(this,
              [this, epoch](NotesResult<Authorization> answer) -> QFuture<void> {
                  if (!answer) {
                      handle(answer.error(), epoch);
                      return done();
                  }
                  if (m_generation != epoch)
                      return done();
                  setAuthorization(answer.value());
                  if (answer.value() != Authorization::authorized)
                      return done();
                  // The refresh is part of the returned future, so the request counts as open
                  // until the first listing has ended; polling starts only after that.
                  return refresh().then(this, [this] { startPolling(); });
              })
        .unwrap()
        .onFailed(this, [this, epoch] { handleUnnamedFailure(epoch); })
        .onCanceled(this, [] {})
        .then(this, [this, epoch] {
            // After a refusal invalidateScope() has already cleared the flag, and a newer request
            // may have set it again.
            if (m_generation == epoch)
                assign(m_isRequestingAccess, false);
        });
}

QFuture<void> NotesService::refresh()
{
    if (LocalAccountLifecycle::isResetting())
        return done();
    // With the permission but no chosen folder the refresh still goes on, because selectFolders()
    // accepts only folders that a listing has put in m_folders.
    if (m_selectedFolderIDs.isEmpty() && m_authorization != Authorization::authorized)
        return done();
    // Joins the run under way instead of starting a second one. The future ends after the
    // follow-up run that endRefresh() starts, or early when the scope is invalidated.
    if (m_refreshGeneration) {
        auto waiter = std::make_shared<QPromise<void>>();
        waiter->start();
        m_refreshWaiters.append(waiter);
        return waiter->future();
    }
    // The content revision is read before the first call, so a write that ends at any point of the
    // run is noticed in fetchNotes().
    const RefreshRun run{m_generation, m_contentRevision, QUuid::createUuid(), nullptr};
    m_refreshGeneration = run.token;
    assign(m_isLoading, true);
    return m_provider.authorization(false)
        .then(this,
              [this, run](NotesResult<Authorization> answer) -> QFuture<void> {
                  if (!answer) {
                      handle(answer.error(), run.epoch);
                      return done();
                  }
                  if (m_generation != run.epoch)
                      return done();
                  setAuthorization(answer.value());
                  if (answer.value() != Authorization::authorized)
                      return done();
                  return fetchFolders(RefreshRun{run.epoch, run.revision, run.token, m_scope});
              })
        .unwrap()
        .onFailed(this, [this, run] { handleUnnamedFailure(run.epoch); })
        .onCanceled(this, [] {})
        .then(this, [this, run] { endRefresh(run); });
}

QFuture<void> NotesService::fetchFolders(const RefreshRun& run)
{
    return m_provider.folders(run.scope)
        .then(this,
              [this, run](NotesResult<QList<NotesFolder>> fetched) -> QFuture<void> {
                  if (!fetched) {
                      handle(fetched.error(), run.epoch);
                      return done();
                  }
                  if (m_generation != run.epoch || run.scope->isCancelled())
                      return done();
                  assign(m_folders, fetched.value());
                  // With nothing chosen the folder tree is the whole result: no notes are asked
                  // for, and the observers are told of an empty list.
                  if (m_selectedFolderIDs.isEmpty()) {
                      setNotes({});
                      assign(m_errorMessage, {});
                      publish(m_notes);
                      return done();
                  }
                  QSet<QString> fetchedIDs;
                  for (const NotesFolder& folder : std::as_const(m_folders))
                      fetchedIDs.insert(folder.id);
                  // A chosen folder that is gone (moved, renamed) is named and stays chosen;
                  // the notes of the others are listed.
                  assign(m_missingFolderIDs, m_selectedFolderIDs - fetchedIDs);
                  // Notes of the missing folders go now, while the others stay on show during the
                  // listing. This passes through setNotes(), which clears the listing's serial, so
                  // a changed listing is then taken whole.
                  if (!m_missingFolderIDs.isEmpty())
                      keepNotesOfFolders(fetchedIDs);
                  return fetchNotes(run);
              })
        .unwrap();
}

QFuture<void> NotesService::fetchNotes(const RefreshRun& run)
{
    return m_provider.notes(run.scope).then(this, [this,
                                                   run](NotesResult<QList<NoteSnapshot>> fetched) {
        if (!fetched) {
            handle(fetched.error(), run.epoch);
            return;
        }
        if (m_generation != run.epoch || run.scope->isCancelled())
            return;
        // The listing may have been read before that write and could bring the older text back.
        // Sync time, message and observers are left alone too.
        if (m_contentRevision != run.revision)
            return; // a local write was published meanwhile
        // The provider hands the same list back while nothing changed: the notes shown are
        // those made of it the last time, unless something else has replaced them since.
        const QList<NoteSnapshot>& listed = fetched.value();
        // Sharing is a test of the buffer, not of the contents, so it costs nothing for long
        // lists; m_listing holds its own reference, which keeps the compared buffer alive. A
        // provider that builds a new list each time simply goes on to the steps below.
        const bool sameSelection = m_selectedFolderIDs == m_listing.selection;
        const bool unchanged = listed.isSharedWith(m_listing.fetched) &&
                               m_notesRevision == m_listing.shownRevision && sameSelection;
        if (!unchanged) {
            // A change of a few notes to the listing the notes were made of (and the local
            // writes since, which it holds too) changes those notes alone.
            const std::optional<NotesListingChange> change = m_provider.listingChange();
            // The change must start at the very listing the notes were made of: with serial 7
            // held, a change from 7 to 8 is applied, one from 6 to 8 is not. Zero means that no
            // such listing is held.
            if (change && change->from != 0 && change->from == m_listing.serial && sameSelection) {
                changeNotes(change->changed, change->removed);
            } else {
                // The listing itself where it holds only notes to show, in their order: the
                // notes are not held twice.
                QList<NoteSnapshot> shown = listed;
                // Copying a QList shares its buffer until it is modified, so filtering and sorting
                // run only where a test shows they are needed.
                if (!std::all_of(listed.cbegin(), listed.cend(), [&](const NoteSnapshot& note) {
                        return m_selectedFolderIDs.contains(note.folderID);
                    }))
                    shown.removeIf([&](const NoteSnapshot& note) {
                        return !m_selectedFolderIDs.contains(note.folderID);
                    });
                if (!std::is_sorted(shown.cbegin(), shown.cend(), &NoteSnapshot::listsBefore))
                    sortNewestFirst(shown);
                setNotes(shown);
            }
            // Recorded last, because the revision must be that of the notes just put in place and
            // setNotes() has cleared the serial. Without a change from the provider the serial is
            // 0, and the next differing listing is taken whole.
            m_listing = {listed, m_notesRevision, m_selectedFolderIDs, change ? change->to : 0};
        }
        assign(m_lastSyncAt, std::optional(m_clock.now()));
        QStringList told;
        if (!m_missingFolderIDs.isEmpty())
            told.append(missingFoldersText(missingFolderLabels()));
        if (const std::optional<QString> notice = m_provider.listingNotice())
            told.append(*notice);
        // A listing that left nothing out also clears the message of an earlier failure.
        assign(m_errorMessage,
               told.isEmpty() ? std::nullopt : std::optional(told.join(QStringLiteral(" "))));
        // A draft is compared with the notes only once every chosen folder was read: a note of
        // a folder that is away is not gone.
        if (m_missingFolderIDs.isEmpty())
            publish(m_notes);
    });
}

void NotesService::endRefresh(const RefreshRun& run)
{
    // The run was cut off by invalidateScope(), and the token may by now belong to a newer run.
    if (m_refreshGeneration != run.token)
        return;
    m_refreshGeneration.reset();
    // Who asked while this run listed may have changed a file after its listing (a watcher's
    // refresh runs while the files are still being written): they get a listing of their own.
    const QList<std::shared_ptr<QPromise<void>>> waiters = std::exchange(m_refreshWaiters, {});
    if (waiters.isEmpty()) {
        assign(m_isLoading, false);
        return;
    }
    // The token is already reset, so this starts a real run instead of adding one more waiter. One
    // run serves all who waited; whoever asks during it waits for the next.
    QFuture<void> again = refresh();
    // refresh() may have returned at once, as during a reset, and then nothing else would clear
    // the flag. Otherwise it stays set across both runs without a gap.
    if (!m_refreshGeneration)
        assign(m_isLoading, false);
    again.then(this, [waiters] {
        for (const auto& waiter : waiters)
            waiter->finish();
    });
}

void NotesService::releaseRefreshWaiters()
{
    // The list is emptied before the waiters are finished, so one added meanwhile goes into a
    // fresh list and not into the one being walked.
    for (const auto& waiter : std::exchange(m_refreshWaiters, {}))
        waiter->finish();
}

void NotesService::publish(const QList<NoteSnapshot>& notes)
{
    // Both lists are copied, since an observer may remove observers or cause the notes to change
    // during the round. One removed in mid-round is still called this time.
    const QList<RefreshObserver> observers = m_refreshObservers.values();
    const QList<NoteSnapshot> published = notes;
    for (const RefreshObserver& observer : observers)
        observer(published);
}

QStringList NotesService::missingFolderLabels() const
{
    QStringList labels;
    for (const QString& id : m_missingFolderIDs) {
        const std::optional<QString> label = m_provider.folderLabel(id);
        // One folder without a name discards all names, so the message does not pass off a part of
        // the missing folders as the whole.
        if (!label)
            return {};
        labels.append(*label);
    }
    // A set has no fixed order; sorting keeps the message the same from one refresh to the next.
    std::sort(labels.begin(), labels.end());
    return labels;
}

std::optional<QString> NotesService::folderLabel(const QString& folderID) const
{
    return m_provider.folderLabel(folderID);
}

void NotesService::keepNotesOfFolders(const QSet<QString>& folderIDs)
{
    QList<NoteSnapshot> kept;
    for (const NoteSnapshot& note : std::as_const(m_notes))
        if (folderIDs.contains(note.folderID))
            kept.append(note);
    setNotes(kept);
}

// Helps only a caller that is exactly one step behind: with a change from 4 to 5 held and the
// notes at 5, revision 4 gets it and revision 3 gets null. The pointer refers to a member, so it
// must not be kept past the next change of the notes.
const NotesListingChange* NotesService::notesChangeSince(qint64 revision) const
{
    return m_notesChange && m_notesChange->from == revision && m_notesChange->to == m_notesRevision
               ? &*m_notesChange
               : nullptr;
}

void NotesService::setNotes(const QList<NoteSnapshot>& notes)
{
    // No listing's change applies to notes that were not made of it.
    m_listing.serial = 0;
    // Equal notes keep their revision, so a listing that brings the same contents does not disturb
    // listeners.
    if (m_notes == notes)
        return;
    m_notes = notes;
    // A replaced list has no small change to offer, so notesChangeSince() answers null for it.
    m_notesChange.reset();
    ++m_notesRevision;
    emit changed();
}

void NotesService::changeNotes(const QList<NoteSnapshot>& notes, const QStringList& removed)
{
    // Changed notes are taken out together with the removed ones and put in again below, as a new
    // version may belong at another place in the order.
    QSet<QString> replaced(removed.cbegin(), removed.cend());
    for (const NoteSnapshot& note : notes)
        replaced.insert(note.id);
    m_notes.removeIf([&](const NoteSnapshot& note) { return replaced.contains(note.id); });
    // Built before the revision is raised: at revision 12 it reads from 12 to 13, which has to
    // match the single increment at the end.
    NotesListingChange told{m_notesRevision, m_notesRevision + 1, {}, removed};
    for (const NoteSnapshot& note : notes) {
        // A changed note that now lies outside the chosen folders is gone as far as listeners are
        // concerned, so it is reported as removed.
        if (!m_selectedFolderIDs.contains(note.folderID)) {
            told.removed.append(note.id);
            continue;
        }
        // The binary search needs m_notes to be in listing order. That holds here because upsert()
        // clears the serial whenever its insertion breaks the order, which keeps such a list away
        // from this method.
        m_notes.insert(
            std::lower_bound(m_notes.cbegin(), m_notes.cend(), note, &NoteSnapshot::listsBefore),
            note);
        told.changed.append(note);
    }
    m_notesChange = std::move(told);
    ++m_notesRevision;
    emit changed();
}

void NotesService::startPolling()
{
    // Called after many refreshes, so an existing task is left to run and there is one cycle at a
    // time.
    if (!m_pollingEnabled || m_pollTask || m_selectedFolderIDs.isEmpty())
        return;
    m_pollTask = std::make_unique<QObject>();
    schedulePoll();
}

// The next interval begins only when the refresh has ended, so polls do not pile up behind a slow
// provider. The task is compared again because invalidateScope() may have ended this cycle during
// the refresh.
void NotesService::schedulePoll()
{
    QObject* task = m_pollTask.get();
    m_timers.after(pollInterval, task, [this, task] {
        refresh().then(this, [this, task] {
            if (m_pollTask.get() == task)
                schedulePoll();
        });
    });
}

QFuture<void> NotesService::applicationBecameActive()
{
    if (m_selectedFolderIDs.isEmpty() && m_authorization != Authorization::authorized)
        return done();
    return refresh().then(this, [this] { startPolling(); });
}

void NotesService::storeSelection()
{
    // Sorted because a set has no fixed order: the same selection is stored as the same array.
    QStringList sorted(m_selectedFolderIDs.cbegin(), m_selectedFolderIDs.cend());
    std::sort(sorted.begin(), sorted.end());
    QVariantList stored;
    for (const QString& id : std::as_const(sorted))
        stored.append(id);
    m_defaults.setArray(selectedFoldersKey, stored);
}

QFuture<void> NotesService::selectFolders(const QSet<QString>& folderIDs)
{
    if (m_authorization != Authorization::authorized) {
        assign(m_errorMessage, std::optional(NotesError::permissionDenied().description()));
        return done();
    }
    QSet<QString> known;
    for (const NotesFolder& folder : std::as_const(m_folders))
        known.insert(folder.id);
    // All or nothing: one unknown folder refuses the whole choice, and that includes a chosen
    // folder the last listing did not find. An empty set passes and clears the selection.
    if (!known.contains(folderIDs)) {
        assign(m_errorMessage, std::optional(NotesError::folderNotSelected().description()));
        return done();
    }
    // Has to come before the new scope is installed, which it would otherwise cancel. It also
    // drops the current refresh, so the refresh() below starts a run for the new selection instead
    // of waiting on the old one.
    invalidateScope();
    assign(m_selectedFolderIDs, folderIDs);
    assign(m_missingFolderIDs, {});
    storeSelection();
    m_scope = std::make_shared<NotesAccessScope>(folderIDs);
    // Notes of folders that stay chosen remain on show until the new listing arrives.
    keepNotesOfFolders(folderIDs);
    assign(m_lastSyncAt, {});
    return refresh().then(this, [this] { startPolling(); });
}

// Gives the reason a write to the folder is refused, or none when it may go ahead. Writes ask
// twice, before they start and after the permission was answered, since folders and scope can
// change in between.
std::optional<NotesError> NotesService::requireWriteAccess(const QString& folderID) const
{
    if (LocalAccountLifecycle::isResetting())
        return NotesError::cancelled();
    if (m_authorization == Authorization::unavailable)
        return NotesError::unavailable();
    if (m_authorization != Authorization::authorized)
        return NotesError::permissionDenied();
    if (m_scope->isCancelled())
        return NotesError::cancelled();
    if (!m_scope->folderIDs().contains(folderID))
        return NotesError::folderNotSelected();
    const auto folder = std::find_if(m_folders.cbegin(), m_folders.cend(),
                                     [&](const NotesFolder& f) { return f.id == folderID; });
    // The folder is chosen but not in the last folder listing: one known to be missing gets its
    // own error.
    if (folder == m_folders.cend())
        return m_missingFolderIDs.contains(folderID) ? NotesError::folderMissing()
                                                     : NotesError::folderNotSelected();
    if (folder->isShared)
        return NotesError::readOnly(QStringLiteral(
            "Edite as notas desta pasta compartilhada no programa que a compartilha."));
    return std::nullopt;
}

void NotesService::upsert(const NoteSnapshot& note)
{
    // Makes a refresh already under way discard its listing in fetchNotes().
    ++m_contentRevision;
    // First until the next listing, like the note just written: where that is out of the
    // listing's order (the older version a write met), the next listing is taken whole.
    m_notes.removeIf([&](const NoteSnapshot& other) { return other.id == note.id; });
    // Compared with the front before the note is put there. In order, the listing's serial stays
    // valid and the provider's next small change can still be applied to this list.
    const bool inOrder = m_notes.isEmpty() || NoteSnapshot::listsBefore(note, m_notes.front());
    m_notes.prepend(note);
    if (inOrder) {
        m_notesChange = NotesListingChange{m_notesRevision, m_notesRevision + 1, {note}, {}};
    } else {
        m_notesChange.reset();
        m_listing.serial = 0;
    }
    ++m_notesRevision;
    emit changed();
    assign(m_lastSyncAt, std::optional(m_clock.now()));
}

void NotesService::handleUnnamedFailure(const QUuid& epoch)
{
    if (m_generation == epoch)
        assign(m_errorMessage, std::optional(unnamedFailureText));
}

// Sends one error both ways, to the message shown and to the caller. In an outdated generation
// handle() stays silent, but the caller still gets the error.
NotesResult<NoteSnapshot> NotesService::failWrite(const NotesError& error, const QUuid& epoch)
{
    handle(error, epoch);
    return failure(error);
}

void NotesService::endWrite(const QUuid& epoch)
{
    // In a later generation the flag may belong to another write.
    if (m_generation == epoch)
        assign(m_isSaving, false);
}

QFuture<NotesResult<NoteSnapshot>> NotesService::create(const QString& folderID,
                                                        const QString& title, const QString& body)
{
    // Writes are not queued; a second one is refused until the first has ended.
    if (m_isSaving)
        return failed<NoteSnapshot>(NotesError::busy());
    if (const auto refused = requireWriteAccess(folderID))
        return failed<NoteSnapshot>(*refused);
    // Only tests that the text can be turned into a note; the provider is given title and body as
    // they came.
    if (const auto content = NoteHtmlText::html(title, body); !content)
        return failed<NoteSnapshot>(content.error());
    const QUuid epoch = m_generation;
    // The write keeps the scope it started with, so a selection made meanwhile withdraws it
    // instead of widening it.
    const NotesScopePtr scope = m_scope;
    assign(m_isSaving, true);
    using Written = NotesResult<NoteSnapshot>;
    return m_provider.authorization(false)
        .then(this,
              [=, this](NotesResult<Authorization> answer) -> QFuture<Written> {
                  // Nothing has been sent to the provider yet, so this is a plain cancellation.
                  // Once the provider has answered, the same test yields creationUncertain,
                  // because the note may exist.
                  if (m_generation != epoch)
                      return failed<NoteSnapshot>(NotesError::cancelled());
                  if (!answer)
                      return QtFuture::makeReadyFuture(failWrite(answer.error(), epoch));
                  setAuthorization(answer.value());
                  // If the permission was just lost, setAuthorization() has already shown the
                  // message and drawn a new generation; this only hands the refusal to the caller.
                  if (const auto refused = requireWriteAccess(folderID))
                      return QtFuture::makeReadyFuture(failWrite(*refused, epoch));
                  return m_provider.create(folderID, title, body, scope)
                      .then(this, [=, this](Written created) -> Written {
                          if (!created)
                              return failWrite(created.error(), epoch);
                          if (m_generation != epoch)
                              return failWrite(NotesError::creationUncertain(), epoch);
                          if (scope->isCancelled())
                              return failWrite(NotesError::cancelled(), epoch);
                          if (!scope->folderIDs().contains(created->folderID))
                              return failWrite(NotesError::folderNotSelected(), epoch);
                          // A note that landed in another chosen folder is not put in the list
                          // here.
                          if (created->folderID != folderID)
                              return failWrite(NotesError::creationUncertain(), epoch);
                          upsert(created.value());
                          assign(m_errorMessage, {});
                          return created;
                      });
              })
        .unwrap()
        // An answer that never comes, or breaks, may still have written the note.
        .onFailed(this,
                  [this, epoch] {
                      // The user reads the general text, while the caller learns that the note may
                      // have been written.
                      handleUnnamedFailure(epoch);
                      return Written(failure(NotesError::creationUncertain()));
                  })
        .onCanceled(this,
                    [this, epoch] { return failWrite(NotesError::creationUncertain(), epoch); })
        .then(this, [this, epoch](Written result) {
            endWrite(epoch);
            return result;
        });
}

QFuture<NotesResult<NoteSnapshot>> NotesService::update(const NoteSnapshot& note,
                                                        const QString& title, const QString& body)
{
    if (m_isSaving)
        return failed<NoteSnapshot>(NotesError::busy());
    if (const auto refused = requireWriteAccess(note.folderID))
        return failed<NoteSnapshot>(*refused);
    // Id and folder must both match a note on show, so one that a listing has since moved or
    // dropped is refused as missing.
    const bool listed = std::any_of(m_notes.cbegin(), m_notes.cend(), [&](const auto& shown) {
        return shown.id == note.id && shown.folderID == note.folderID;
    });
    if (!listed)
        return failed<NoteSnapshot>(NotesError::missingNote());
    if (const std::optional<QString> reason = note.readOnlyReason())
        return failed<NoteSnapshot>(NotesError::readOnly(*reason));
    if (const auto content = NoteHtmlText::html(title, body); !content)
        return failed<NoteSnapshot>(content.error());
    const QUuid epoch = m_generation;
    const NotesScopePtr scope = m_scope;
    assign(m_isSaving, true);
    using Written = NotesResult<NoteSnapshot>;
    // A conflict brings along the version the provider found. It takes the place of the one on
    // show, provided the generation still stands and its folder is chosen, and the write still
    // fails.
    const auto fail = [this, epoch](const NotesError& error) {
        if (const NoteSnapshot* remote = error.conflictingNote();
            remote && m_generation == epoch && m_selectedFolderIDs.contains(remote->folderID))
            upsert(*remote);
        return failWrite(error, epoch);
    };
    return m_provider.authorization(false)
        .then(this,
              [=, this](NotesResult<Authorization> answer) -> QFuture<Written> {
                  if (m_generation != epoch)
                      return failed<NoteSnapshot>(NotesError::cancelled());
                  if (!answer)
                      return QtFuture::makeReadyFuture(fail(answer.error()));
                  setAuthorization(answer.value());
                  if (const auto refused = requireWriteAccess(note.folderID))
                      return QtFuture::makeReadyFuture(fail(*refused));
                  return m_provider.update(note, title, body, scope)
                      .then(this, [=, this](Written saved) -> Written {
                          if (!saved)
                              return fail(saved.error());
                          // The provider has already answered with success, so the outcome is
                          // called uncertain and not cancelled.
                          if (m_generation != epoch)
                              return fail(NotesError::writeUncertain());
                          if (scope->isCancelled())
                              return fail(NotesError::cancelled());
                          if (!scope->folderIDs().contains(saved->folderID))
                              return fail(NotesError::folderNotSelected());
                          // An answer about another note or folder does not replace the edited
                          // note in the list.
                          if (saved->id != note.id || saved->folderID != note.folderID)
                              return fail(NotesError::writeUncertain());
                          upsert(saved.value());
                          assign(m_errorMessage, {});
                          return saved;
                      });
              })
        .unwrap()
        .onFailed(this,
                  [this, epoch] {
                      handleUnnamedFailure(epoch);
                      return Written(failure(NotesError::writeUncertain()));
                  })
        .onCanceled(this, [this, epoch] { return failWrite(NotesError::writeUncertain(), epoch); })
        .then(this, [this, epoch](Written result) {
            endWrite(epoch);
            return result;
        });
}

QFuture<void> NotesService::openInNotes(const NoteSnapshot& note)
{
    const QUuid epoch = m_generation;
    // The first test that fails decides. Unlike requireWriteAccess(), this does not look at the
    // folder itself, so a note in a shared folder can be shown.
    std::optional<NotesError> refused;
    if (m_authorization != Authorization::authorized)
        refused = NotesError::permissionDenied();
    else if (m_scope->isCancelled())
        refused = NotesError::cancelled();
    else if (!m_scope->folderIDs().contains(note.folderID))
        refused = NotesError::folderNotSelected();
    else if (std::none_of(m_notes.cbegin(), m_notes.cend(), [&](const auto& shown) {
                 return shown.id == note.id && shown.folderID == note.folderID;
             }))
        refused = NotesError::missingNote();
    if (refused) {
        handle(*refused, epoch);
        return done();
    }
    return m_provider.show(note, m_scope)
        .then(this,
              [this, epoch](NotesResult<bool> shown) {
                  if (!shown)
                      handle(shown.error(), epoch);
              })
        .onFailed(this, [this, epoch] { handleUnnamedFailure(epoch); });
}

// Drops what was loaded but keeps the selection, in memory and in the defaults; forgetConnection()
// removes both. With the permission back at notDetermined, writes are refused even though the new
// scope is not cancelled.
void NotesService::suspendForAccountReset()
{
    invalidateScope();
    assign(m_authorization, Authorization::notDetermined);
    assign(m_folders, {});
    assign(m_missingFolderIDs, {});
    setNotes({});
    assign(m_lastSyncAt, {});
    m_scope = std::make_shared<NotesAccessScope>(m_selectedFolderIDs);
}

void NotesService::forgetConnection()
{
    invalidateScope();
    assign(m_selectedFolderIDs, {});
    // Otherwise the next start would read the old selection back through storedSelection().
    m_defaults.remove(selectedFoldersKey);
    assign(m_authorization, Authorization::notDetermined);
    assign(m_folders, {});
    assign(m_missingFolderIDs, {});
    setNotes({});
    assign(m_lastSyncAt, {});
    assign(m_errorMessage, {});
    // The new scope allows no folder. With an empty selection and no permission, refresh() and
    // applicationBecameActive() return at once until access is granted anew.
    m_scope = std::make_shared<NotesAccessScope>(QSet<QString>{});
}

#include "moc_NotesService.cpp"
