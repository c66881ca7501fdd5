// The one error of the notes area, each case with the text every screen shows for it.
#pragma once

#include "Notes/Records/AppleNoteSnapshot.h"

#include <QString>
#include <memory>

class AppleNotesError {
public:
    enum class Kind {
        readOnly,
        conflict,
        transport,
        permissionDenied,
        unavailable,
        cancelled,
        folderNotSelected,
        missingNote,
        invalidResponse,
        creationUncertain,
        writeUncertain,
        invalidContent,
        busy,
        // Another program holds the note's file (an advisory lock).
        heldByAnotherProgram,
    };

    AppleNotesError() = default;
    static AppleNotesError readOnly(QString reason);
    // `current` is the version the note has now.
    static AppleNotesError conflict(AppleNoteSnapshot current);
    static AppleNotesError transport(qint64 code);
    static AppleNotesError permissionDenied() { return AppleNotesError(Kind::permissionDenied); }
    static AppleNotesError unavailable() { return AppleNotesError(Kind::unavailable); }
    static AppleNotesError cancelled() { return AppleNotesError(Kind::cancelled); }
    static AppleNotesError folderNotSelected() { return AppleNotesError(Kind::folderNotSelected); }
    static AppleNotesError missingNote() { return AppleNotesError(Kind::missingNote); }
    static AppleNotesError invalidResponse() { return AppleNotesError(Kind::invalidResponse); }
    static AppleNotesError creationUncertain() { return AppleNotesError(Kind::creationUncertain); }
    static AppleNotesError writeUncertain() { return AppleNotesError(Kind::writeUncertain); }
    static AppleNotesError invalidContent() { return AppleNotesError(Kind::invalidContent); }
    static AppleNotesError busy() { return AppleNotesError(Kind::busy); }
    static AppleNotesError heldByAnotherProgram()
    {
        return AppleNotesError(Kind::heldByAnotherProgram);
    }

    Kind kind() const { return m_kind; }
    bool is(Kind kind) const { return m_kind == kind; }
    // The note of a conflict; null for every other case.
    const AppleNoteSnapshot* conflictingNote() const { return m_note.get(); }
    qint64 code() const { return m_code; }

    QString description() const;

    bool operator==(const AppleNotesError& other) const;

private:
    explicit AppleNotesError(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::invalidResponse;
    QString m_reason;
    std::shared_ptr<const AppleNoteSnapshot> m_note;
    qint64 m_code = 0;
};
