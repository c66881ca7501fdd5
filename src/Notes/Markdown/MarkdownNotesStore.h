// The notes in the user's chosen folders of Markdown files, read and written synchronously on
// the provider's one worker thread (its maps are touched nowhere else). Each chosen folder is
// an account named after it; the folder itself and every folder beneath it (64 levels at most,
// links never followed, hidden folders left out) are folders; each ".md" file is a note whose
// id is its path, its title the first line's "# " heading (else the file's name), its
// modification date the file's. A file that cannot be rewritten safely (past the size bound, not
// UTF-8, not the user's to write) is read-only with that reason. A folder or file that cannot be
// read is left out, and the listing notice names it.
//
// Ids come back from outside (stored selections, draft files), so a folder id is used only as
// a key of the last listing and a note id only as a plain file name inside its folder: no id
// can reach a file outside the chosen folders.
//
// A rewrite compares and writes in one step: under an advisory lock on the note, the current
// file is read and compared with the version the edit started from, the edit is applied to its
// text (every byte it did not reach kept), the new text goes to a temporary file beside it with
// the note's mode and owner, the note is checked again (same file, date and size), the
// temporary file is renamed over it, and the note is read back. A temporary file that a killed
// save left behind is removed at the first listing of its folder.
#pragma once

#include "Notes/Records/NoteSnapshot.h"
#include "Notes/Records/NotesAccessScope.h"
#include "Notes/Records/NotesAuthorization.h"
#include "Notes/Records/NotesError.h"
#include "Notes/Records/NotesFolder.h"
#include "Notes/Records/NotesListingChange.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace Platform {
template <class T, class E> class Result;
class Clock;
} // namespace Platform

class MarkdownNotesStore {
public:
    template <class T> using Result = Platform::Result<T, NotesError>;

    explicit MarkdownNotesStore(const Platform::Clock& clock) : m_clock(clock) {}

    static Result<NotesAuthorization> authorization(const QStringList& roots);
    Result<QList<NotesFolder>> folders(const QStringList& roots, const NotesAccessScope& scope);
    Result<QList<NoteSnapshot>> notes(const NotesAccessScope& scope);
    Result<NoteSnapshot> create(const QString& folderID, const QString& title, const QString& body,
                                const NotesAccessScope& scope);
    Result<NoteSnapshot> update(const NoteSnapshot& note, const QString& title, const QString& body,
                                const NotesAccessScope& scope);
    // The file of a listed note, for the desktop to open.
    Result<QString> filePath(const NoteSnapshot& note, const NotesAccessScope& scope);
    // What the last listings left out and why; none when nothing was.
    std::optional<QString> listingNotice() const;
    // How the last listing that changed anything differs from the one before it.
    const NotesListingChange& lastChange() const;

    // Runs between writing the temporary file and the last check before it replaces the note
    // (tests: an outside editor writing meanwhile).
    void setBeforeReplace(std::function<void(const QString& path)> hook)
    {
        m_beforeReplace = std::move(hook);
    }

private:
    struct FolderLocation {
        QString root;
        QStringList names;
        QString path() const;
    };
    struct NoteLocation {
        FolderLocation folder;
        QString fileName;
    };

    Platform::Result<void, NotesError>
    collectFolders(const FolderLocation& location, const NotesFolder& account, const QString& path,
                   int depth, const NotesAccessScope& scope, QList<NotesFolder>& result,
                   QHash<QString, FolderLocation>& references);
    Result<FolderLocation> folderFor(const QString& folderID, const NotesAccessScope& scope) const;
    Result<NoteLocation> noteFor(const NoteSnapshot& note, const NotesAccessScope& scope) const;
    struct ReadFile {
        NoteSnapshot note;
        QString text;
    };
    Result<ReadFile> readFile(const NoteLocation& location, const QString& folderID);
    // The note of an open file `fd` of the folder `folderFd`.
    Result<ReadFile> readOpen(int folderFd, int fd, const NoteLocation& location,
                              const QString& folderID);
    Result<NoteSnapshot> snapshot(const NoteLocation& location, const QString& folderID);
    // A note the store wrote: read again at the next listing, and told in its change.
    void wrote(const QString& noteID);

    const Platform::Clock& m_clock;
    QHash<QString, FolderLocation> m_folderReferences;
    // What of a file's status changes with any write to it (its change time does, even when
    // the modification time is set back).
    struct FileStamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        explicit FileStamp(const struct stat& status);
        bool operator==(const FileStamp& other) const;
    };
    // A note as last read, with its file's stamp when that can be trusted to change with the
    // content (none: read again at the next listing).
    struct CachedNote {
        NoteSnapshot note;
        std::optional<FileStamp> stamp;
        QDateTime readAt;
    };
    QHash<QString, CachedNote> m_cache;
    // The last listing's notes, handed out again as the same list while nothing changed.
    QList<NoteSnapshot> m_listing;
    NotesListingChange m_change;
    // The notes written since the last listing.
    QSet<QString> m_written;
    // The folders whose leftover temporary files were removed.
    QSet<QString> m_sweptFolders;
    QStringList m_skippedFolders;
    QStringList m_skippedFiles;
    std::function<void(const QString&)> m_beforeReplace;
};
