// What the study workspace shows about the studied verse below the word study, in this order:
// the passage notes grouped by kind, the translations' own notes on the text (witnesses) and
// the related passages. A section with nothing to show is left out.
#pragma once

#include "Bible/Presentation/BibleAcademicPresentation.h"

#include <BibleKit/Domain/BibleCrossReference.h>
#include <BibleKit/Domain/TextualWitness.h>

#include <QList>
#include <QString>

#include <optional>

// A witness as the study shows it: its reading and note when they hold text (original words
// without their morpheme marks), and the line that names where it comes from. Its type, word
// and reference are not shown.
struct BibleWitnessLines {
    QString id;
    std::optional<QString> reading;
    std::optional<QString> note;
    QString source;

    bool operator==(const BibleWitnessLines&) const = default;
};

struct BibleStudyPassageSections {
    QList<BibleAcademicGroup> passageGroups;
    QList<BibleWitnessLines> witnesses;
    bool showsRelatedPassages = false;

    bool showsPassageNotes() const { return !passageGroups.isEmpty(); }
    bool showsWitnesses() const { return !witnesses.isEmpty(); }
};

namespace BibleStudyPassagePresentation {

inline const QString passageNotesTitle = QStringLiteral("Notas sobre este versículo");
// Beside a group whose every entry is in English.
inline const QString englishMark = QStringLiteral("EM INGLÊS");
inline const QString witnessesSectionTitle = QStringLiteral("Notas do texto");
inline const QString witnessesTitle = QStringLiteral("Observações das próprias traduções");
inline const QString witnessesSummary = QStringLiteral(
    "Notas de rodapé que as traduções trazem sobre palavras, variantes ou sentidos alternativos.");
inline const QString relatedPassagesTitle = QStringLiteral("Passagens relacionadas");

// The dataset's friendly name, or the witness's own label when the dataset has none.
QString witnessSource(const BibleKit::TextualWitness& witness);
BibleWitnessLines witnessLines(const BibleKit::TextualWitness& witness);
BibleStudyPassageSections sections(const QList<BibleKit::BibleAcademicEntry>& academicEntries,
                                   const QList<BibleKit::TextualWitness>& witnesses,
                                   const QList<BibleKit::BibleCrossReference>& crossReferences);

} // namespace BibleStudyPassagePresentation
