/*
 * Reads go straight to two live queries over the store and are filtered again on each call, so no
 * lookup keeps its own copy of notes or rows. Every edit takes the same path: the change runs
 * inside the write gate's `runAlone`, a false result ends the method at once, and only after a
 * successful save are the touched objects passed to `m_cloudSync`. Changes in either query come
 * back out through the one `changed` signal. Verses are matched throughout by comparing reference
 * ID strings exactly.
 */
#include "Bible/StudyNotes/BibleStudyNotebook.h"

#include "Bible/Presentation/BibleNoteColorNames.h"
#include "Commands/WriteGate.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/LiveQuery.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Sync/BibleCloud/BibleCloudSyncController.h"

#include <QSet>

namespace {

// Stops at the first common ID. An empty selection or a note without verses shares nothing, so the
// answer is false.
bool sharesAVerse(const BibleStudyNote& note, const QSet<QString>& referenceIDs)
{
    for (const QString& id : note.referenceIDs())
        if (referenceIDs.contains(id))
            return true;
    return false;
}

// Repeated IDs collapse and their order is lost, so the set serves membership tests only; code
// that walks the verses uses the original list.
QSet<QString> idSet(const QStringList& referenceIDs)
{
    return {referenceIDs.cbegin(), referenceIDs.cend()};
}

// Only a stored colour that names a real colour counts; an unknown raw value is no colour.
bool isColored(BibleHighlightColor color)
{
    return color != BibleHighlightColor::none;
}

} // namespace

BibleStudyNotebook::BibleStudyNotebook(ScreenContext& context, BibleCloudSyncController& cloudSync,
                                       QObject* parent)
    : QObject(parent), m_context(context), m_cloudSync(cloudSync),
      m_notes(context.liveQuery<BibleStudyNote>({.sortBy = {{"createdAt", false}}})),
      m_highlights(context.liveQuery<BibleVerseHighlight>({.sortBy = {{"updatedAt", false}}}))
{
    // Both queries feed one signal, so a listener can't tell which list changed and has to reread
    // whatever it shows from either.
    connect(m_notes.get(), &Store::LiveQueryBase::changed, this, &BibleStudyNotebook::changed);
    connect(m_highlights.get(), &Store::LiveQueryBase::changed, this, &BibleStudyNotebook::changed);
}

// Defined here because the header only forward-declares `LiveQuery`, and destroying the
// `unique_ptr` members needs the complete type.
BibleStudyNotebook::~BibleStudyNotebook() = default;

const QList<BibleStudyNote*>& BibleStudyNotebook::notes() const
{
    return m_notes->results();
}

const QList<BibleVerseHighlight*>& BibleStudyNotebook::highlights() const
{
    return m_highlights->results();
}

QList<BibleStudyNote*> BibleStudyNotebook::notes(const QString& referenceID) const
{
    QList<BibleStudyNote*> found;
    for (BibleStudyNote* note : notes())
        if (note->referenceIDs().contains(referenceID))
            found.append(note);
    return found;
}

// A linear scan that returns the first match. Null means the verse has no row, which the callers
// treat as no colour of its own.
BibleVerseHighlight* BibleStudyNotebook::storedHighlight(const QString& referenceID) const
{
    for (BibleVerseHighlight* highlight : highlights())
        if (highlight->referenceID() == referenceID)
            return highlight;
    return nullptr;
}

// Looks at the verse's own row and ignores coloured notes; `hasColor` and `colors` take both into
// account.
BibleHighlightColor BibleStudyNotebook::highlight(const QString& referenceID) const
{
    const BibleVerseHighlight* stored = storedHighlight(referenceID);
    return stored ? stored->color() : BibleHighlightColor::none;
}

QList<BibleStudyNote*> BibleStudyNotebook::notesWithText(const QStringList& referenceIDs) const
{
    const QSet<QString> selected = idSet(referenceIDs);
    QList<BibleStudyNote*> found;
    // A body of nothing but whitespace counts as no text. A note covering several selected verses
    // is still listed once, since each note is tested as a whole.
    for (BibleStudyNote* note : notes())
        if (!note->body().trimmed().isEmpty() && sharesAVerse(*note, selected))
            found.append(note);
    return found;
}

bool BibleStudyNotebook::hasColor(const QStringList& referenceIDs) const
{
    const QSet<QString> selected = idSet(referenceIDs);
    for (const BibleVerseHighlight* row : highlights())
        if (selected.contains(row->referenceID()) && isColored(row->color()))
            return true;
    for (const BibleStudyNote* note : notes())
        if (isColored(note->highlight()) && sharesAVerse(*note, selected))
            return true;
    return false;
}

QList<BibleHighlightColor> BibleStudyNotebook::colors(const QString& referenceID) const
{
    // Gathers with repeats: two gold notes and a gold row give three entries, which
    // `distinctColors` then reduces to one.
    QList<BibleHighlightColor> found;
    for (const BibleStudyNote* note : notes(referenceID))
        found.append(note->highlight());
    for (const BibleVerseHighlight* row : highlights())
        if (row->referenceID() == referenceID)
            found.append(row->color());
    return BibleNoteColorNames::distinctColors(found);
}

bool BibleStudyNotebook::addNote(const QStringList& referenceIDs, const QString& body,
                                 const std::optional<QString>& velmoAnalysis,
                                 BibleStudyNote::Author author, BibleHighlightColor color,
                                 const QString& failureText)
{
    // One clock reading fills both dates, so a new note starts with `createdAt` equal to
    // `updatedAt`.
    const QDateTime now = m_context.clock().now();
    BibleStudyNote::Fields fields;
    // The verse list is stored as one string with an ID per line, so an ID must not itself contain
    // a line break.
    fields.referenceIDsRawValue = referenceIDs.join(u'\n');
    fields.body = body;
    fields.velmoAnalysis = velmoAnalysis;
    fields.authorRawValue = rawValue(author);
    fields.highlightRawValue = rawValue(color);
    fields.createdAt = now;
    fields.updatedAt = now;
    // Set inside the write and dereferenced only after `runAlone` returns true; on failure it must
    // not be used.
    BibleStudyNote* inserted = nullptr;
    if (!m_context.writeGate().runAlone(failureText, [&](Store::ModelContext& store) {
            inserted = store.insert(std::make_unique<BibleStudyNote>(fields));
        }))
        return false;
    m_cloudSync.saveNote(*inserted);
    return true;
}

// The part of the change that runs inside a write already open, so `removeColors` can join it with
// its note edits in a single save. It calls no cloud method but returns what changed, for the
// caller to pass on after the save.
BibleStudyNotebook::HighlightChanges
BibleStudyNotebook::applyHighlight(Store::ModelContext& store, BibleHighlightColor color,
                                   const QStringList& referenceIDs) const
{
    HighlightChanges changes;
    const QDateTime now = m_context.clock().now();
    for (const QString& id : referenceIDs) {
        BibleVerseHighlight* row = storedHighlight(id);
        // Row and colour decide each verse: a row is recoloured or, with no colour, removed;
        // without a row, a colour inserts one. No row and no colour does nothing and reports no
        // deletion.
        if (row && isColored(color)) {
            row->setColor(color);
            changes.saved.append(row);
        } else if (row) {
            store.remove(row);
            changes.deletedReferenceIDs.append(id);
        } else if (isColored(color)) {
            changes.saved.append(
                store.insert(std::make_unique<BibleVerseHighlight>(id, color, now)));
        }
    }
    return changes;
}

bool BibleStudyNotebook::applyHighlight(BibleHighlightColor color, const QStringList& referenceIDs)
{
    HighlightChanges changes;
    if (!m_context.writeGate().runAlone(saveFailedText, [&](Store::ModelContext& store) {
            changes = applyHighlight(store, color, referenceIDs);
        }))
        return false;
    for (const BibleVerseHighlight* row : changes.saved)
        m_cloudSync.saveHighlight(*row);
    for (const QString& id : changes.deletedReferenceIDs)
        m_cloudSync.deleteHighlight(id);
    return true;
}

bool BibleStudyNotebook::deleteNote(BibleStudyNote* note)
{
    // The ID is read before the write because the note is removed there and can't be relied on
    // afterwards. The cloud call gets it in upper case without braces.
    const QString id = note->id().toString(QUuid::WithoutBraces).toUpper();
    if (!m_context.writeGate().runAlone(deleteFailedText,
                                        [note](Store::ModelContext& store) { store.remove(note); }))
        return false;
    m_cloudSync.deleteNote(id);
    return true;
}

bool BibleStudyNotebook::changeColor(BibleStudyNote* note, BibleHighlightColor color)
{
    // An unchanged colour counts as success without opening a write or sending the note to the
    // cloud.
    if (note->highlight() == color)
        return true;
    if (!m_context.writeGate().runAlone(colorChangeFailedText,
                                        [&](Store::ModelContext&) { note->setHighlight(color); }))
        return false;
    m_cloudSync.saveNote(*note);
    return true;
}

bool BibleStudyNotebook::removeColors(const QStringList& referenceIDs)
{
    const QSet<QString> selected = idSet(referenceIDs);
    HighlightChanges changes;
    QList<BibleStudyNote*> affected;
    QList<BibleStudyNote*> created;
    const QDateTime now = m_context.clock().now();
    // Rows and notes change in one write, so a failed save can't leave a verse with its row
    // cleared but its notes still coloured.
    const bool saved =
        m_context.writeGate().runAlone(colorRemovalFailedText, [&](Store::ModelContext& store) {
            changes = applyHighlight(store, BibleHighlightColor::none, referenceIDs);
            // The affected notes are collected before any is edited, because the loop below
            // inserts notes and changes the very colours and verses this test reads.
            for (BibleStudyNote* note : notes())
                if (isColored(note->highlight()) && sharesAVerse(*note, selected))
                    affected.append(note);
            for (BibleStudyNote* note : affected) {
                const auto [colored, cleared] =
                    BibleNoteColorRemoval::partition(note->referenceIDs(), selected);
                // No verse keeps the colour, so the whole note lies within the selection and can
                // lose its colour without being split.
                if (colored.isEmpty()) {
                    note->setHighlight(BibleHighlightColor::none);
                    continue;
                }
                // For a gold note on verses A, B and C with only B selected, `colored` is A and C
                // and `cleared` is B. The twin takes B with the same text, analysis, author and
                // creation date, while the original keeps gold on A and C.
                BibleStudyNote::Fields twin;
                twin.referenceIDsRawValue = cleared.join(u'\n');
                twin.body = note->body();
                twin.velmoAnalysis = note->velmoAnalysis();
                twin.authorRawValue = note->authorRawValue();
                twin.createdAt = note->createdAt();
                twin.updatedAt = now;
                created.append(store.insert(std::make_unique<BibleStudyNote>(twin)));
                note->setReferenceIDs(colored);
            }
        });
    if (!saved)
        return false;
    for (const QString& id : changes.deletedReferenceIDs)
        m_cloudSync.deleteHighlight(id);
    // Covers both the notes that lost their colour and those narrowed to fewer verses; the twins
    // follow separately as new notes.
    for (const BibleStudyNote* note : affected)
        m_cloudSync.saveNote(*note);
    for (const BibleStudyNote* note : created)
        m_cloudSync.saveNote(*note);
    return true;
}

#include "moc_BibleStudyNotebook.cpp"
