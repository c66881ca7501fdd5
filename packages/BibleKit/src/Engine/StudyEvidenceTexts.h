// The Portuguese wording of each piece of study evidence: what the piece is and, as plainly, what
// it is not (a lexicon article found by lemma is no comment on the passage; a cross reference
// suggests comparison, not equivalence). The assistant is given these texts as its evidence.
#pragma once

#include "BibleKit/Domain/BibleAcademicEntry.h"
#include "BibleKit/Domain/BibleCrossReference.h"
#include "BibleKit/Domain/BibleVerse.h"
#include "BibleKit/Domain/LexiconEntry.h"
#include "BibleKit/Domain/OriginalToken.h"
#include "BibleKit/Domain/TextualWitness.h"

namespace BibleKit::StudyEvidenceTexts {

QString tokenDescription(const OriginalToken& token);
// The definition's white space collapsed and, past 700 characters, cut there with "…".
QString lexicalEvidenceContent(const LexiconEntry& entry, const Lemma& lemma);
QString lexicalMatchDescription(const BibleAcademicEntry& entry, const BibleReference& selected);
QString witnessDescription(const TextualWitness& witness);
QString academicNoteContent(const BibleAcademicEntry& entry);
QString crossReferenceDescription(const BibleCrossReference& crossReference,
                                  const BibleReference& selected, const QString& disclosure);
QString relatedVerseDescription(const BibleVerse& verse);

} // namespace BibleKit::StudyEvidenceTexts
