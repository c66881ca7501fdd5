/*
 * Turns each part BibleMorphologyDecoder finds into one popover row, with the unexplainedCode
 * sentence where a part has no explanation; no parts give an empty list.
 */
#include "Bible/Presentation/BibleMorphologyExplanation.h"

#include "BibleKit/Study/BibleMorphologyDecoder.h"

namespace BibleMorphologyExplanation {

QList<BibleMorphologyRow> rows(const BibleKit::Morphology& morphology)
{
    QList<BibleMorphologyRow> made;
    for (const BibleKit::BibleMorphologyComponent& component :
         BibleKit::BibleMorphologyDecoder::components(morphology))
        made.append(
            {component.code, component.label, component.explanation.value_or(unexplainedCode)});
    return made;
}

} // namespace BibleMorphologyExplanation
