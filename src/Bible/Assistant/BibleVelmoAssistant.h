// The Bible assistant: it answers only from the evidence context it is given. With the module's
// consent current, the skill on, the model available and evidence to rank, the model picks the
// evidence numbers (within 25 seconds); otherwise, or when its pick is refused, a rule-based
// pick of the same evidence gives an answer of the same shape, with a technical note saying
// why. Either way the text and its citations are assembled by rule. Never fails.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Bible/Assistant/BibleVelmoAnalysis.h"

#include <QFuture>

namespace Platform {
class UserDefaults;
}

namespace BibleVelmoAssistant {

// The consent is read from `defaults` before every analysis.
struct Services {
    Assistant::VelmoSkillContext skill;
    const Platform::UserDefaults& defaults;
};

inline const QString consentMissingReason = QStringLiteral("Aceite do modulo Biblia necessario.");
inline const QString modelUnavailableReason =
    QStringLiteral("O modelo local não está disponível neste computador agora.");
inline const QString insufficientEvidenceReason =
    QStringLiteral("Não há evidências estruturadas suficientes para uma análise local.");

QFuture<BibleVelmoAnalysis> analyze(const BibleKit::BibleStudyContext& context,
                                    const Services& services);
BibleVelmoAnalysis deterministicAnalysis(const BibleKit::BibleStudyContext& context,
                                         const QString& fallbackReason);
// The rule-based pick: by the question's subject (comparison, original language, or general),
// the first evidences of each kind of that subject's list, at most 6.
QList<int> deterministicEvidenceNumbers(const BibleKit::BibleStudyContext& context);
QList<BibleVelmoCitation> citations(const BibleKit::BibleStudyContext& context,
                                    const QList<int>& numbers);

} // namespace BibleVelmoAssistant
