// Morphology codes explained in Portuguese: the Open Scriptures Hebrew Bible's codes (a language
// letter, then morphemes separated by "/") and the UGNT's Greek parsing codes (comma-separated
// fields after "Gr,"). A letter or field no table explains is never dropped: it becomes a
// component labelled "Código preservado".
#pragma once

#include "BibleKit/Domain/Morphology.h"
#include "BibleKit/Study/BibleMorphologyComponent.h"

#include <QList>

namespace BibleKit::BibleMorphologyDecoder {

inline const QString preservedLabel = QStringLiteral("Código preservado");

// Position by position; with two or more Hebrew morphemes each label is prefixed with
// "Morfema N · ".
QList<BibleMorphologyComponent> components(const Morphology& morphology);
// The explanations (or the codes where there is none) joined with " · "; Hebrew morphemes
// joined with " + ".
QString readableSummary(const Morphology& morphology);

} // namespace BibleKit::BibleMorphologyDecoder
