// The one error of the notes area, each case with the text every screen shows for it.
#pragma once

#include "Notes/Records/NoteSnapshot.h"

#include <QString>
#include <memory>

class NotesError {
public:
    enum class Kind {
        readOnly,
        conflict,
        transport,
        permissionDenied,
        unavailable,
        cancelled,
        folderNotSelected,
        // A chosen folder that cannot be found (moved, renamed, on a disk not mounted).
        folderMissing,
        missingNote,
        invalidResponse,
        creationUncertain,
        writeUncertain,
        invalidContent,
        busy,
        // Another program holds the note's file (an advisory lock).
        heldByAnotherProgram,
    };

    NotesError() = default;
    static NotesError readOnly(QString reason);
    // `current` is the version the note has now.
    static NotesError conflict(NoteSnapshot current);
    static NotesError transport(qint64 code);
    static NotesError permissionDenied() { return NotesError(Kind::permissionDenied); }
    static NotesError unavailable() { return NotesError(Kind::unavailable); }
    static NotesError cancelled() { return NotesError(Kind::cancelled); }
    static NotesError folderNotSelected() { return NotesError(Kind::folderNotSelected); }
    static NotesError folderMissing() { return NotesError(Kind::folderMissing); }
    static NotesError missingNote() { return NotesError(Kind::missingNote); }
    static NotesError invalidResponse() { return NotesError(Kind::invalidResponse); }
    static NotesError creationUncertain() { return NotesError(Kind::creationUncertain); }
    static NotesError writeUncertain() { return NotesError(Kind::writeUncertain); }
    static NotesError invalidContent() { return NotesError(Kind::invalidContent); }
    static NotesError busy() { return NotesError(Kind::busy); }
    static NotesError heldByAnotherProgram() { return NotesError(Kind::heldByAnotherProgram); }

    Kind kind() const { return m_kind; }
    bool is(Kind kind) const { return m_kind == kind; }
    // The note of a conflict; null for every other case.
    const NoteSnapshot* conflictingNote() const { return m_note.get(); }
    qint64 code() const { return m_code; }

    QString description() const;

    bool operator==(const NotesError& other) const;

private:
    explicit NotesError(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::invalidResponse;
    QString m_reason;
    std::shared_ptr<const NoteSnapshot> m_note;
    qint64 m_code = 0;
};
