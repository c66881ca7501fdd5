// An approximate Latin reading of one Koine Greek or Biblical Hebrew word, for readers who do not
// read the original script: lower case, Greek breathings and accents dropped, Hebrew vowel points
// from a small fixed table. Approximate by design; never fails.
#pragma once

#include <QString>

namespace BibleKit::BiblicalTransliteration {

// "grc" (Greek rules) and "hbo" (Hebrew rules) in any case; any other code gives the text back.
QString approximate(const QString& text, const QString& languageCode);

} // namespace BibleKit::BiblicalTransliteration
