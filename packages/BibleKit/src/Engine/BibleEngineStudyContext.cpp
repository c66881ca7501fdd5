// The evidence gathered for a question about selected verses, in each verse's turn: its text,
// its original words with the lexicon and academic articles of each lemma met for the first
// time, its witnesses, its academic notes and its best cross references with a bounded preview
// of each related passage. The builder then balances and bounds the list.
#include "BibleKit/Engine/BibleEngine.h"

#include "RelatedReferencePreview.h"
#include "StudyEvidenceTexts.h"

#include <QSet>

namespace BibleKit {
namespace {

// Asked for per lemma, not per token or verse.
constexpr qint64 academicLexicalLimit = 4;
constexpr qint64 academicNoteLimit = 8;
// Asked for per selected verse. With four cross references of up to eight previewed verses each,
// one selected verse leads to at most 32 lookups of related text.
constexpr qint64 crossReferenceLimit = 4;
constexpr qint64 previewLimit = 8;

// One call's evidence and what it has met, so repeated verses and lemmas cost nothing.
struct StudyGathering {
    // Kept in the order gathered, which is the order the builder receives.
    QList<BibleStudyEvidence> evidence;
    // A list searched from its start, so its cost grows with the number of selected verses.
    QList<BibleReference> seenReferences;
    QSet<QString> seenLemmaIDs;
    QSet<QString> seenAcademicEntryIDs;

    // Appends without looking for duplicates, so callers must filter first. `reference` is the
    // passage the text belongs to, while `anchor` is the selected verse it was gathered for; the
    // two differ for a related passage.
    void add(const QString& id, const QString& kind, const QString& content,
             const BibleReference& reference, const BibleReference& anchor,
             const SourceProvenance& provenance)
    {
        evidence.append(BibleStudyEvidence(id, kind, content, reference, anchor, provenance));
    }

    // An academic entry meets the list once, in the form of the turn that met it first.
    bool firstSight(const BibleAcademicEntry& entry)
    {
        // The test also records the entry, so call it only when the entry is about to be added. A
        // second call for the same id answers false.
        if (seenAcademicEntryIDs.contains(entry.id))
            return false;
        seenAcademicEntryIDs.insert(entry.id);
        return true;
    }
};

} // namespace

// The first failing query ends the call with its error, and the evidence gathered until then is
// lost. An empty selection makes no verse queries and gives the builder an empty list.
BibleResult<BibleStudyContext> BibleEngine::studyContext(const QString& question,
                                                         const QList<BibleReference>& references,
                                                         const QString& translationID) const
{
    namespace Texts = StudyEvidenceTexts;
    StudyGathering gathering;
    // Verse texts, of selected and related passages alike, come from the store that holds the
    // translation. Original words, lexicon and witnesses come from the main corpus whatever the
    // translation.
    const BibleStore& passages = routedStore(translationID);
    for (const BibleReference& selected : references) {
        if (gathering.seenReferences.contains(selected))
            continue;
        gathering.seenReferences.append(selected);

        BibleResult<std::optional<BibleVerse>> verse = passages.verse(selected, translationID);
        if (!verse)
            return verse.error();
        // A verse this translation lacks is no error: its text is left out, and the rest of its
        // evidence is still gathered.
        if (const std::optional<BibleVerse>& found = verse.value())
            gathering.add(found->id, QStringLiteral("translation-verse"), found->text,
                          found->reference, selected, found->provenance);

        BibleResult<QList<OriginalToken>> tokens = m_store->originalTokens(selected);
        if (!tokens)
            return tokens.error();
        for (const OriginalToken& token : tokens.value()) {
            gathering.add(token.id, QStringLiteral("original-token"),
                          Texts::tokenDescription(token), token.reference, selected,
                          token.provenance);
            // The token itself is already added, so a repeated word still appears each time it
            // occurs; only its articles are skipped. Lemmas are told apart by id here, over all
            // the selected verses.
            if (!token.lemma || gathering.seenLemmaIDs.contains(token.lemma->id))
                continue;
            const Lemma& lemma = *token.lemma;
            gathering.seenLemmaIDs.insert(lemma.id);
            BibleResult<QList<LexiconEntry>> entries = m_store->lexiconEntries(lemma.id);
            if (!entries)
                return entries.error();
            for (const LexiconEntry& entry : entries.value())
                gathering.add(entry.id, QStringLiteral("lexicon-entry"),
                              Texts::lexicalEvidenceContent(entry, lemma), token.reference,
                              selected, entry.provenance);
            // Moves on to the next token. The lexicon entries above are already in the list, so a
            // missing pack costs only the academic articles.
            if (!m_academicStore)
                continue;
            BibleResult<QList<BibleAcademicEntry>> matches =
                m_academicStore->ownLexicalEntries(lemma, academicLexicalLimit);
            if (!matches)
                return matches.error();
            // An entry met here as a lemma match is marked as seen, so it does not come back as a
            // note below, in this verse or a later one.
            for (const BibleAcademicEntry& entry : matches.value()) {
                if (gathering.firstSight(entry))
                    gathering.add(entry.id, entry.kind,
                                  Texts::lexicalMatchDescription(entry, selected), selected,
                                  selected, entry.provenance);
            }
        }

        BibleResult<QList<TextualWitness>> witnesses = m_store->witnesses(selected);
        if (!witnesses)
            return witnesses.error();
        for (const TextualWitness& witness : witnesses.value())
            gathering.add(witness.id, witness.witnessType, Texts::witnessDescription(witness),
                          witness.reference, selected, witness.provenance);

        if (m_academicStore) {
            BibleResult<QList<BibleAcademicEntry>> notes =
                m_academicStore->entries(selected, academicNoteLimit);
            if (!notes)
                return notes.error();
            for (const BibleAcademicEntry& entry : notes.value()) {
                if (!gathering.firstSight(entry))
                    continue;
                // A note may cover more than the selected verse, so it is filed under the start of
                // its first passage. An entry that names no passage falls back to the selected
                // verse.
                const BibleReference about =
                    entry.references.isEmpty() ? selected : entry.references.first().start;
                gathering.add(entry.id, entry.kind, Texts::academicNoteContent(entry), about,
                              selected, entry.provenance);
            }
        }

        // Moves on to the next selected verse, so any step that does not need this pack must stand
        // above this line.
        if (!m_crossReferenceStore)
            continue;
        BibleResult<QList<BibleCrossReference>> related =
            m_crossReferenceStore->references(selected, crossReferenceLimit);
        if (!related)
            return related.error();
        for (const BibleCrossReference& crossReference : related.value()) {
            const RelatedReferencePreview preview =
                RelatedReferencePreview::boundedRelatedReferences(crossReference, previewLimit);
            QList<BibleVerse> found;
            // The texts are fetched before the cross reference is added, because its description
            // states how many were found. A target missing from the translation is passed over and
            // lowers that count.
            for (const BibleReference& target : preview.references) {
                BibleResult<std::optional<BibleVerse>> text = passages.verse(target, translationID);
                if (!text)
                    return text.error();
                if (text.value())
                    found.append(*text.value());
            }
            gathering.add(crossReference.id, QStringLiteral("cross-reference"),
                          Texts::crossReferenceDescription(crossReference, selected,
                                                           preview.disclosure(found.size())),
                          crossReference.targetStart, selected, crossReference.provenance);
            // The id joins the cross reference's and the verse's. A verse reached through two
            // cross references "a" and "b" thus gives "related.a." and "related.b." followed by
            // its own id, and the two pieces stay distinct.
            for (const BibleVerse& text : found)
                gathering.add(QStringLiteral("related.") + crossReference.id + u'.' + text.id,
                              QStringLiteral("cross-reference-verse"),
                              Texts::relatedVerseDescription(text), text.reference, selected,
                              text.provenance);
        }
    }
    return m_contextBuilder.build(question, gathering.evidence);
}

} // namespace BibleKit
