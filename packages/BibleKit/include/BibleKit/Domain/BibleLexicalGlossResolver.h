// Which short Portuguese and English glosses may be shown for one lemma: candidates from the
// linked TBESG lexicon entries, the UBS dictionaries (through the gloss index) and the TBESH open
// fields, each kept only when its dataset version is approved for shipping, its provenance
// agrees with the registry and its text is clean. Never translates, merges or invents text.
#pragma once

#include "BibleKit/Domain/BibleAcademicEntry.h"
#include "BibleKit/Domain/BibleLexicalGlossIndex.h"
#include "BibleKit/Domain/BibleTokenGlosses.h"
#include "BibleKit/Domain/Lemma.h"
#include "BibleKit/Domain/LexiconEntry.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

#include <QList>

namespace BibleKit::BibleLexicalGlossResolver {

BibleTokenGlosses resolve(const Lemma& lemma, const QList<BibleAcademicEntry>& academicEntries,
                          const QList<LexiconEntry>& linkedEntries, const LicenseRegistry& registry,
                          const std::optional<BibleLexicalGlossIndex>& index);

} // namespace BibleKit::BibleLexicalGlossResolver
