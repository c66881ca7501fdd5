#include "Notes/Screen/NoteSearchIndex.h"

#include <cstring>

namespace {

// Searches kept: enough for a word typed and taken back key by key.
constexpr qsizetype recentLimit = 24;

QByteArray foldedText(const NoteSnapshot& note)
{
    QByteArray text = NoteSearchIndex::folded(note.title + u'\n' + note.plainText.toString());
    // The conversion leaves room for three bytes a character, and the index holds every note.
    text.squeeze();
    return text;
}

// glibc's memmem: a pass at memory speed over each note.
bool holdsBytes(const QByteArray& text, const QByteArray& search)
{
    return ::memmem(text.constData(), size_t(text.size()), search.constData(),
                    size_t(search.size())) != nullptr;
}

} // namespace

QByteArray NoteSearchIndex::folded(const QString& search)
{
    return search.normalized(QString::NormalizationForm_C).toCaseFolded().toUtf8();
}

void NoteSearchIndex::update(const QList<NoteSnapshot>& notes, qint64 revision,
                             const NotesListingChange* change)
{
    if (m_revision == revision)
        return;
    if (change) {
        for (const QString& id : change->removed)
            m_byID.remove(id);
        for (const NoteSnapshot& note : change->changed)
            m_byID.insert(note.id, foldedText(note));
    } else {
        m_byID.clear();
        m_byID.reserve(notes.size());
        for (const NoteSnapshot& note : notes)
            m_byID.insert(note.id, foldedText(note));
    }
    // In the notes' order too, so that a search looks up none.
    m_inOrder.clear();
    m_inOrder.reserve(notes.size());
    for (const NoteSnapshot& note : notes)
        m_inOrder.append(m_byID.value(note.id));
    m_recent.clear();
    m_revision = revision;
}

const QList<qsizetype>& NoteSearchIndex::matches(const QByteArray& search)
{
    // The longest earlier search this one contains: every match of this one is among its.
    qsizetype narrowest = -1;
    for (qsizetype i = 0; i < m_recent.size(); ++i) {
        const QByteArray& earlier = m_recent.at(i).search;
        if (earlier == search) {
            m_recent.move(i, m_recent.size() - 1);
            return m_recent.back().positions;
        }
        if ((narrowest < 0 || earlier.size() > m_recent.at(narrowest).search.size()) &&
            search.contains(earlier))
            narrowest = i;
    }
    QList<qsizetype> found;
    if (narrowest >= 0) {
        for (const qsizetype at : m_recent.at(narrowest).positions)
            if (holdsBytes(m_inOrder.at(at), search))
                found.append(at);
    } else {
        for (qsizetype at = 0; at < m_inOrder.size(); ++at)
            if (holdsBytes(m_inOrder.at(at), search))
                found.append(at);
    }
    if (m_recent.size() >= recentLimit)
        m_recent.removeFirst();
    m_recent.append({search, std::move(found)});
    return m_recent.back().positions;
}

bool NoteSearchIndex::holds(const QString& id, const QByteArray& search) const
{
    const auto text = m_byID.constFind(id);
    return text != m_byID.cend() && holdsBytes(*text, search);
}

void NoteSearchIndex::clear()
{
    *this = NoteSearchIndex();
}
