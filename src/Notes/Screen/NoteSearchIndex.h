// What the notes search looks in: each listed note's title and text folded (case, and Unicode
// composition, so that a name a Mac wrote decomposed is found as typed), as UTF-8, kept in the
// notes' order for one revision of them and brought up to date with the few notes a poll or a
// write changed. The matches of the last searches are kept with it: a search that contains an
// earlier one looks only among that one's matches, one looked for before (a key taken back) is
// not looked for again. Pure; the page model holds it while the screen is shown.
#pragma once

#include "Notes/Records/NoteSnapshot.h"
#include "Notes/Records/NotesListingChange.h"

#include <QByteArray>
#include <QHash>
#include <QList>

class NoteSearchIndex {
public:
    // Folded as the search compares: empty for an empty search.
    static QByteArray folded(const QString& search);

    // Brings the index to `notes` at `revision`; `change`, when given, is how they differ from
    // the revision it holds.
    void update(const QList<NoteSnapshot>& notes, qint64 revision,
                const NotesListingChange* change);
    qint64 revision() const { return m_revision; }
    // The positions in the notes, ascending, of those whose title or text holds `search` (as
    // folded() gives it, not empty).
    const QList<qsizetype>& matches(const QByteArray& search);
    // Whether the note `id` holds `search`.
    bool holds(const QString& id, const QByteArray& search) const;
    void clear();

private:
    qint64 m_revision = -1;
    QHash<QString, QByteArray> m_byID;
    QList<QByteArray> m_inOrder;
    struct Found {
        QByteArray search;
        QList<qsizetype> positions;
    };
    // The latest last.
    QList<Found> m_recent;
};
