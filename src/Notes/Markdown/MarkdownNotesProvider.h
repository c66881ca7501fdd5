// The user's own folders of Markdown notes as the notes service's provider. The chosen folders
// (the accounts) are remembered in the user defaults; none until the user picks one through the
// folder chooser, which is asked only when access is asked for. The files are read and written
// by one worker thread, one request after another (MarkdownNotesStore), and the answers finish
// their futures on this object's thread; a watcher on the listed
// folders (one watch each, whose events name the notes) says when something changed outside,
// and while it says nothing a poll takes the last listing again without reading the disk.
// Without system access (the isolation flags) it reaches nothing and answers unavailable.
#pragma once

#include "Notes/Service/NotesProviding.h"
#include "Platform/Async/OwnerThreadAnswers.h"

#include "Notes/Markdown/FolderChangeWatcher.h"

#include <QThreadPool>
#include <functional>
#include <memory>

class MarkdownNotesStore;
class NotesFolderChooser;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class MarkdownNotesProvider final : public NotesProviding {
public:
    struct Parts {
        bool allowsSystemAccess = false;
        Platform::UserDefaults& defaults;
        const Platform::Clock& clock;
        // Asked when access is asked for and no chosen folder can be used; none: never asked.
        NotesFolderChooser* chooser = nullptr;
        // Opens a note's file in the desktop's Markdown handler; false when it could not.
        std::function<bool(const QString& path)> openFile;
    };

    inline static const QString foldersKey = QStringLiteral("notes.markdownFolders");

    explicit MarkdownNotesProvider(Parts parts, QObject* parent = nullptr);
    ~MarkdownNotesProvider() override;

    QFuture<NotesResult<NotesAuthorization>> authorization(bool ask) override;
    QFuture<NotesResult<QList<NotesFolder>>> folders(NotesScopePtr scope) override;
    QFuture<NotesResult<QList<NoteSnapshot>>> notes(NotesScopePtr scope) override;
    QFuture<NotesResult<NoteSnapshot>> create(const QString& folderID, const QString& title,
                                              const QString& body, NotesScopePtr scope) override;
    QFuture<NotesResult<NoteSnapshot>> update(const NoteSnapshot& note, const QString& title,
                                              const QString& body, NotesScopePtr scope) override;
    QFuture<NotesResult<bool>> show(const NoteSnapshot& note, NotesScopePtr scope) override;
    std::optional<QString> listingNotice() const override { return m_listingNotice; }
    std::optional<NotesListingChange> listingChange() const override { return m_listingChange; }
    // From the folder's path under the chosen folder it lies in.
    std::optional<QString> folderLabel(const QString& folderID) const override;

    // The chosen folders, in the order they were added.
    QStringList roots() const;
    // Adds a folder (its real path); false when it is not a folder.
    bool addRoot(const QString& path);

    // The store, for a test's hook between a rewrite's temporary file and its last check.
    MarkdownNotesStore& storeForTests() { return *m_store; }
    // The folders watched for outside changes.
    QSet<QString> watchedFolders() const { return m_watcher.folders(); }

private:
    template <class T, class Work> QFuture<NotesResult<T>> perform(Work work);

    Parts m_parts;
    std::unique_ptr<MarkdownNotesStore> m_store;
    QThreadPool m_worker;
    Platform::OwnerThreadAnswers m_answers;
    FolderChangeWatcher m_watcher;
    // The last listings of notes and of folders, the watcher's count of changes when each began,
    // and how many times since it was read from the disk each was given again because no
    // watched folder told of a change.
    std::optional<QList<NoteSnapshot>> m_lastListing;
    QSet<QString> m_lastListedFolders;
    quint64 m_listedAtChange = 0;
    int m_quietListings = 0;
    std::optional<QList<NotesFolder>> m_lastFolders;
    QStringList m_lastRoots;
    quint64 m_foldersAtChange = 0;
    int m_quietFolderListings = 0;
    std::optional<QString> m_listingNotice;
    std::optional<NotesListingChange> m_listingChange;
};
