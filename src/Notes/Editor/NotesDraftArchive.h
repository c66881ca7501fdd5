// The editor's crash-safe draft on disk: one owner-only file in an owner-only folder, written
// atomically, never read through a link, never overwritten when it cannot be read (it can only
// be moved aside, as "preserved-draft-<UUID>.json"). Deleting all local data removes the draft
// and every preserved copy, and nothing else, checking each entry before it goes.
#pragma once

#include "Notes/Editor/NotesDraft.h"

#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

class NotesDraftArchive {
public:
    // "<application folder>/Notes/editor-draft.json"; computing it creates nothing.
    static QString defaultPath();

    explicit NotesDraftArchive(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    QString folder() const;

    bool exists() const;
    // False when the folder or the file could not be written.
    bool write(const NotesDraft& draft) const;
    // None when the file cannot be read or is not a draft.
    std::optional<NotesDraft> read() const;
    // False when a file is there and could not be removed.
    bool remove() const;
    // Moves the file aside under a new preserved name; false when it could not.
    bool preserve() const;
    // Removes the draft and the preserved copies; the system's reason when one could not go.
    Platform::Result<void, QString> removeEveryDraft() const;

private:
    QString m_path;
};
