// The editor's draft as the archive keeps it: the version it started from (none for a note not
// yet created), the folder, the title and the body.
#pragma once

#include "Notes/Records/NoteSnapshot.h"

#include <QByteArray>
#include <optional>

struct NotesDraft {
    std::optional<NoteSnapshot> base;
    QString folderID;
    QString title;
    QString body;

    // One compact JSON object; "base" only when there is one.
    QByteArray encoded() const;
    // None for anything but an object with the three texts (and a whole note or null under
    // "base"); keys it does not know are ignored.
    static std::optional<NotesDraft> decoded(const QByteArray& bytes);
};
