#include "Bible/Presentation/BibleStudyPassagePresentation.h"

#include "Bible/Presentation/BibleSourcePresentation.h"

namespace BibleStudyPassagePresentation {

namespace {

// A blank reading or note is no reading or note.
std::optional<QString> filled(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

QString witnessSource(const BibleKit::TextualWitness& witness)
{
    return BibleSourcePresentation::friendlyName(witness.provenance.datasetID)
        .value_or(witness.label);
}

BibleWitnessLines witnessLines(const BibleKit::TextualWitness& witness)
{
    return {witness.id, filled(witness.reading), filled(witness.note), witnessSource(witness)};
}

BibleStudyPassageSections sections(const QList<BibleKit::BibleAcademicEntry>& academicEntries,
                                   const QList<BibleKit::TextualWitness>& witnesses,
                                   const QList<BibleKit::BibleCrossReference>& crossReferences)
{
    BibleStudyPassageSections shown;
    shown.passageGroups = BibleAcademicPresentation::passageGroups(academicEntries);
    for (const BibleKit::TextualWitness& witness : witnesses)
        shown.witnesses.append(witnessLines(witness));
    shown.showsRelatedPassages = !crossReferences.isEmpty();
    return shown;
}

} // namespace BibleStudyPassagePresentation
