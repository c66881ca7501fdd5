// The on-device model's only part in a Bible answer: it ranks the numbered evidence and answers
// with one to six numbers, nothing else. Any other answer (more or fewer numbers, a number
// outside 1 to min(evidence, 80)) gives no selection; the answer text is then laid out by the
// formatter from the picked records, never written by the model.
#pragma once

#include "Assistant/VelmoSkillControl.h"
#include "Bible/Assistant/BibleVelmoAnalysis.h"
#include "Platform/LanguageModel/GenerationOptions.h"
#include "Platform/LanguageModel/GenerationSchema.h"

namespace Platform {
class LanguageModel;
}

namespace CoreAIBibleVelmo {

inline constexpr qsizetype maximumPromptEvidence = 80;
inline constexpr qsizetype maximumQuestionCharacters = 2000;
inline constexpr qsizetype maximumPickedNumbers = 6;
inline constexpr int maximumResponseTokens = 600;

QString instructions();
QString prompt(const BibleKit::BibleStudyContext& context);
Platform::GenerationSchema generationSchema();
Platform::GenerationOptions generationOptions();
// The numbers when they are 1 to 6, each within 1 to `allowed`; duplicates are allowed.
std::optional<QList<int>> acceptedNumbers(const Platform::JsonValue& generated, qsizetype allowed);

QFuture<Assistant::VelmoSkillResult<BibleVelmoEvidenceSelection>>
analyze(Platform::LanguageModel& model, const BibleKit::BibleStudyContext& context,
        Platform::CancellationToken token);

} // namespace CoreAIBibleVelmo
