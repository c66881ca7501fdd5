// How one listing of notes differs from the listing before it: the notes that are new or read
// with something new (as listed now), and the ids of the notes that are gone. `from` and `to`
// number the two listings, so that whoever holds the older one can tell that the change applies
// to what it holds; a `from` of 0 tells a listing that replaced most of the one before it, told
// whole.
#pragma once

#include "Notes/Records/NoteSnapshot.h"

#include <QList>
#include <QStringList>

struct NotesListingChange {
    qint64 from = 0;
    qint64 to = 0;
    QList<NoteSnapshot> changed;
    QStringList removed;

    bool isEmpty() const { return changed.isEmpty() && removed.isEmpty(); }
};
