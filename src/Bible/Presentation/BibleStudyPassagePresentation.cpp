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
    BibleWitnessLines lines{witness.id, filled(witness.reading), filled(witness.note),
                            witnessSource(witness)};
    // A reading is the original word, and a variant's note the written one: both are shown
    // without their morpheme marks. Other notes are prose, where "/" is the writer's own.
    if (lines.reading)
        lines.reading->remove(u'/');
    if (lines.note && witness.witnessType == QLatin1String("textual-variant"))
        lines.note->remove(u'/');
    return lines;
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
