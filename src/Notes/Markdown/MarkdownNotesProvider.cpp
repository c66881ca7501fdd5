/*
 * Answers the notes service by handing each request to the store on one worker thread and
 * finishing it on this object's thread. The chosen folders are read here and passed along by
 * value, so the worker never touches the defaults. folders() and notes() each keep their last
 * listing beside the watcher's count of changes taken before the read began, and give it again
 * while that count stands. A folder listing has to come before notes, create, update or show,
 * because the store finds folder IDs in the table that listing leaves.
 */
#include "Notes/Markdown/MarkdownNotesProvider.h"

#include "Notes/Markdown/MarkdownNotesStore.h"
#include "Notes/Markdown/NotesFolderChooser.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QFileInfo>
#include <algorithm>

// The store takes its clock from m_parts, not from the moved-from argument, which works because
// the header declares m_parts before m_store.
MarkdownNotesProvider::MarkdownNotesProvider(Parts parts, QObject* parent)
    : NotesProviding(parent), m_parts(std::move(parts)),
      m_store(std::make_unique<MarkdownNotesStore>(m_parts.clock))
{
    m_worker.setObjectName(QStringLiteral("app.ovvelmo.apple-notes"));
    // The store changes its caches without a lock, so a second thread here would let two requests
    // race on them.
    m_worker.setMaxThreadCount(1);
    connect(&m_watcher, &FolderChangeWatcher::changed, this, &NotesProviding::changedOutside);
}

// The worker's requests finish before the store they use goes.
MarkdownNotesProvider::~MarkdownNotesProvider()
{
    // Members are destroyed in reverse order of declaration, so m_answers would go before the
    // pool, whose own destructor also waits. Waiting here lets queued requests deliver their
    // answers while everything they use still exists.
    m_worker.waitForDone();
}

// Reads the defaults at every call and keeps nothing. A missing setting gives an empty list, and
// values that are not strings or come twice are dropped: "/a", 3, "/a", "/b" gives "/a", "/b".
QStringList MarkdownNotesProvider::roots() const
{
    QStringList roots;
    for (const QVariant& value : m_parts.defaults.arrayValue(foldersKey).value_or(QVariantList{}))
        if (value.typeId() == QMetaType::QString && !roots.contains(value.toString()))
            roots.append(value.toString());
    return roots;
}

// The canonical path resolves symbolic links and is empty for a path that does not exist, so two
// routes to one folder are stored once. A folder already known is not added twice, but the list is
// still written, and the result is that of the write.
bool MarkdownNotesProvider::addRoot(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty() || !QFileInfo(real).isDir())
        return false;
    QStringList known = roots();
    if (!known.contains(real))
        known.append(real);
    QVariantList stored;
    for (const QString& root : std::as_const(known))
        stored.append(root);
    return m_parts.defaults.setArray(foldersKey, stored);
}

// Runs work on the worker and finishes the returned future with what it gave. The work outlives
// this call, so callers capture their arguments by value; the raw store pointer they capture stays
// valid because the destructor waits.
template <class T, class Work> QFuture<NotesResult<T>> MarkdownNotesProvider::perform(Work work)
{
    if (!m_parts.allowsSystemAccess)
        return QtFuture::makeReadyFuture(
            NotesResult<T>(Platform::failure(NotesError::unavailable())));
    // Finished on this object's thread, where the service continues it.
    auto [future, give] = m_answers.expect<NotesResult<T>>();
    m_worker.start([work = std::move(work), give = std::move(give)]() mutable { give(work()); });
    return future;
}

// Works on the path text alone and never reads the disk. With root "/home/u/Notes", the ID
// "/home/u/Notes/Work/2026" gets the name "2026" and the path "Work / 2026"; an ID under no root
// gives nullopt.
std::optional<QString> MarkdownNotesProvider::folderLabel(const QString& folderID) const
{
    for (const QString& root : roots()) {
        const QString account = QFileInfo(root).fileName();
        if (folderID == root)
            return NotesFolder{root, root, account, account, QString(), false}.displayName();
        // The added slash keeps a sibling such as "/home/u/Notes2" from passing as a folder inside
        // "/home/u/Notes".
        if (folderID.startsWith(root + u'/')) {
            const QStringList names = folderID.mid(root.size() + 1).split(u'/');
            return NotesFolder{
                folderID, root, account, names.back(), names.join(QStringLiteral(" / ")), false}
                .displayName();
        }
    }
    return std::nullopt;
}

QFuture<NotesResult<NotesAuthorization>> MarkdownNotesProvider::authorization(bool ask)
{
    using Answer = NotesResult<NotesAuthorization>;
    // Here the lack of access is an ordinary answer, whereas perform() would report it as a
    // failure.
    if (!m_parts.allowsSystemAccess)
        return QtFuture::makeReadyFuture(Answer(NotesAuthorization::unavailable));
    const QStringList current = roots();
    QFuture<Answer> check = perform<NotesAuthorization>(
        [current] { return MarkdownNotesStore::authorization(current); });
    if (!ask || !m_parts.chooser)
        return check;
    // Asked: when no chosen folder can be used, the user picks one.
    return check
        .then(this,
              [this](Answer answer) -> QFuture<Answer> {
                  if (answer && answer.value() == NotesAuthorization::authorized)
                      return QtFuture::makeReadyFuture(std::move(answer));
                  return m_parts.chooser->chooseFolder()
                      .then(
                          this,
                          [this, answer](const std::optional<QString>& chosen) -> QFuture<Answer> {
                              // A dismissed chooser, or a choice that could not be stored, gives
                              // back the answer of the first check.
                              if (!chosen || !addRoot(*chosen))
                                  return QtFuture::makeReadyFuture(answer);
                              // Checks again without asking, so one call opens the chooser at most
                              // once even if the new folder is not usable either.
                              return authorization(false);
                          })
                      .unwrap();
              })
        .unwrap();
}

QFuture<NotesResult<QList<NotesFolder>>> MarkdownNotesProvider::folders(NotesScopePtr scope)
{
    const QStringList current = roots();
    // As for the notes below: the folders again while the watched roots told of no change.
    const quint64 changes = m_watcher.changes();
    const QSet<QString> watched = m_watcher.folders();
    // True for an empty list of roots too. That empty listing can then be reused until a root is
    // added, which makes current differ from m_lastRoots.
    const bool rootsWatched =
        std::all_of(current.cbegin(), current.cend(),
                    [&](const QString& root) { return watched.contains(root); });
    // The counter stands last so that it moves only when every other condition holds. After a read
    // it is 0, the next three calls make it 1, 2 and 3 and reuse the listing, and the fourth makes
    // it 4 and reads the disk.
    if (m_parts.allowsSystemAccess && rootsWatched && m_lastFolders &&
        changes == m_foldersAtChange && current == m_lastRoots && !scope->isCancelled() &&
        ++m_quietFolderListings < 4)
        return QtFuture::makeReadyFuture(NotesResult<QList<NotesFolder>>(*m_lastFolders));
    m_quietFolderListings = 0;
    // Dropped before the request starts, so a failed read leaves nothing to reuse and a call made
    // meanwhile reads for itself.
    m_lastFolders.reset();
    MarkdownNotesStore* store = m_store.get();
    return perform<QList<NotesFolder>>(
               [store, current, scope] { return store->folders(current, *scope); })
        .then(this, [this, current, changes, rootsWatched](NotesResult<QList<NotesFolder>> listed) {
            // The count kept is the one from before the read, so a change told during it makes the
            // next comparison fail.
            if (listed && rootsWatched) {
                m_lastFolders = listed.value();
                m_lastRoots = current;
                m_foldersAtChange = changes;
            }
            return listed;
        });
}

QFuture<NotesResult<QList<NoteSnapshot>>> MarkdownNotesProvider::notes(NotesScopePtr scope)
{
    // Nothing changed in the folders since the last listing, each of them watched from before it
    // began: that listing again. The disk is read every fourth time all the same, for the file
    // systems whose changes no watch tells (network shares).
    const quint64 changes = m_watcher.changes();
    const bool watched = m_watcher.folders() == scope->folderIDs();
    if (m_parts.allowsSystemAccess && changes == m_listedAtChange && watched && m_lastListing &&
        scope->folderIDs() == m_lastListedFolders && !scope->isCancelled() && ++m_quietListings < 4)
        return QtFuture::makeReadyFuture(NotesResult<QList<NoteSnapshot>>(*m_lastListing));
    m_quietListings = 0;
    m_lastListing.reset();
    // The notice and the change are collected on the worker in the same request as the notes,
    // before another request can replace them in the store.
    struct Listing {
        QList<NoteSnapshot> notes;
        std::optional<QString> notice;
        NotesListingChange change;
    };
    MarkdownNotesStore* store = m_store.get();
    return perform<Listing>([store, scope]() -> NotesResult<Listing> {
               auto listed = store->notes(*scope);
               if (!listed)
                   return Platform::failure(listed.error());
               return Listing{std::move(listed.value()), store->listingNotice(),
                              store->lastChange()};
           })
        .then(this,
              [this, scope, watched,
               changes](NotesResult<Listing> listed) -> NotesResult<QList<NoteSnapshot>> {
                  if (!listed)
                      return Platform::failure(listed.error());
                  // Set only by a listing that succeeded; after a failed or a reused one, both
                  // stay those of the last successful read.
                  m_listingNotice = listed->notice;
                  m_listingChange = std::move(listed->change);
                  m_watcher.watch(scope->folderIDs());
                  // A change told while the folders were read is read at the next listing; one made
                  // before the folders were watched, too.
                  if (watched) {
                      m_lastListing = listed->notes;
                      m_listedAtChange = changes;
                  }
                  m_lastListedFolders = scope->folderIDs();
                  return std::move(listed->notes);
              });
}

QFuture<NotesResult<NoteSnapshot>> MarkdownNotesProvider::create(const QString& folderID,
                                                                 const QString& title,
                                                                 const QString& body,
                                                                 NotesScopePtr scope)
{
    MarkdownNotesStore* store = m_store.get();
    return perform<NoteSnapshot>([store, folderID, title, body, scope] {
        return store->create(folderID, title, body, *scope);
    });
}

QFuture<NotesResult<NoteSnapshot>> MarkdownNotesProvider::update(const NoteSnapshot& note,
                                                                 const QString& title,
                                                                 const QString& body,
                                                                 NotesScopePtr scope)
{
    MarkdownNotesStore* store = m_store.get();
    return perform<NoteSnapshot>(
        [store, note, title, body, scope] { return store->update(note, title, body, *scope); });
}

QFuture<NotesResult<bool>> MarkdownNotesProvider::show(const NoteSnapshot& note,
                                                       NotesScopePtr scope)
{
    MarkdownNotesStore* store = m_store.get();
    // The store only works out the path; the file is opened back on this object's thread. Having
    // no openFile counts the same as one that returns false.
    return perform<QString>([store, note, scope] { return store->filePath(note, *scope); })
        .then(this, [this](NotesResult<QString> path) -> NotesResult<bool> {
            if (!path)
                return Platform::failure(path.error());
            if (!m_parts.openFile || !m_parts.openFile(path.value()))
                return Platform::failure(NotesError::unavailable());
            return true;
        });
}
