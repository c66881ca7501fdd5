#include "Bible/StudyNotes/BibleStudyNotebook.h"

#include "Commands/WriteGate.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"

BibleStudyNotebook::BibleStudyNotebook(ScreenContext& context, QObject* parent)
    : QObject(parent), m_context(context),
      m_notes(context.liveQuery<BibleStudyNote>({.sortBy = {{"updatedAt", false}}})),
      m_highlights(context.liveQuery<BibleVerseHighlight>())
{
    connect(m_notes.get(), &Store::LiveQueryBase::changed, this, &BibleStudyNotebook::changed);
    connect(m_highlights.get(), &Store::LiveQueryBase::changed, this, &BibleStudyNotebook::changed);
}

const QList<BibleStudyNote*>& BibleStudyNotebook::notes() const
{
    return m_notes->results();
}

QList<BibleStudyNote*> BibleStudyNotebook::notes(const QString& referenceID) const
{
    QList<BibleStudyNote*> found;
    for (BibleStudyNote* note : notes())
        if (note->referenceIDs().contains(referenceID))
            found.append(note);
    return found;
}

BibleVerseHighlight* BibleStudyNotebook::storedHighlight(const QString& referenceID) const
{
    for (BibleVerseHighlight* highlight : m_highlights->results())
        if (highlight->referenceID() == referenceID)
            return highlight;
    return nullptr;
}

BibleHighlightColor BibleStudyNotebook::highlight(const QString& referenceID) const
{
    const BibleVerseHighlight* stored = storedHighlight(referenceID);
    return stored ? stored->color() : BibleHighlightColor::none;
}

bool BibleStudyNotebook::addNote(const QStringList& referenceIDs, const QString& body,
                                 const std::optional<QString>& velmoAnalysis,
                                 BibleStudyNote::Author author, BibleHighlightColor color)
{
    const QDateTime now = m_context.clock().now();
    BibleStudyNote::Fields fields;
    fields.referenceIDsRawValue = referenceIDs.join(u'\n');
    fields.body = body;
    fields.velmoAnalysis = velmoAnalysis;
    fields.authorRawValue = rawValue(author);
    fields.highlightRawValue = rawValue(color);
    fields.createdAt = now;
    fields.updatedAt = now;
    return m_context.writeGate().run(noteSaveFailedText, [&fields](Store::ModelContext& store) {
        store.insert(std::make_unique<BibleStudyNote>(fields));
    });
}

bool BibleStudyNotebook::deleteNote(BibleStudyNote* note)
{
    return m_context.writeGate().run(noteSaveFailedText,
                                     [note](Store::ModelContext& store) { store.remove(note); });
}

bool BibleStudyNotebook::setHighlight(const QString& referenceID, BibleHighlightColor color)
{
    BibleVerseHighlight* stored = storedHighlight(referenceID);
    if (!stored && color == BibleHighlightColor::none)
        return true;
    const QDateTime now = m_context.clock().now();
    return m_context.writeGate().run(highlightSaveFailedText, [&](Store::ModelContext& store) {
        if (color == BibleHighlightColor::none)
            store.remove(stored);
        else if (stored)
            stored->setColor(color);
        else
            store.insert(std::make_unique<BibleVerseHighlight>(referenceID, color, now));
    });
}
