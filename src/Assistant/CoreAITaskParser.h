// Refines the rule-based proposal for a typed sentence with the on-device model. The model is
// asked for a structured draft (AITaskDraft), which is merged in one field at a time: its
// title and detail as they come, its priority, estimate, tags and project name only where the
// sentence itself bears them out. The rule-based result is both the starting point and the
// fallback, so refining can improve a capture but never make it fail.
//
// The model call runs as the skill `capture` of the skill control, which applies the user's
// switch, the time limit and cancellation. Each call opens its own model session.
#pragma once

#include "Assistant/AITaskDraft.h"
#include "NLTaskParsing/HeuristicTaskParser.h"
#include "NLTaskParsing/TaskParser.h"
#include "Platform/Async/CancellationToken.h"

#include <chrono>

namespace Platform {
class LanguageModel;
}

namespace Assistant {

class VelmoSkillControl;

class CoreAITaskParser final : public NLTaskParsing::TaskParser {
public:
    static constexpr std::chrono::milliseconds timeLimit{25000};
    // Longer sentences are left to the rule-based parser alone.
    static constexpr qsizetype maximumSourceCharacters = 2000;

    // `model` and `control` must outlive every parse; the app passes its live model and the
    // process's control.
    CoreAITaskParser(NLTaskParsing::HeuristicTaskParser fallback, Platform::LanguageModel& model,
                     VelmoSkillControl& control, std::chrono::milliseconds timeout = timeLimit);

    const NLTaskParsing::HeuristicTaskParser& fallback() const { return m_fallback; }

    // On the main thread. The rule-based parse runs at once; the model is asked only for a
    // trimmed sentence that is not empty, of at most 2,000 characters, while the model is
    // available. Never fails: every outcome but an accepted draft gives the rule-based result.
    QFuture<NLTaskParsing::ParsedTask> parse(const QString& text) const override;
    // The same, for a caller that may stop waiting: cancelling `caller` ends the model's run.
    QFuture<NLTaskParsing::ParsedTask> parse(const QString& text,
                                             Platform::CancellationToken caller) const;

    // The fixed instructions of every session, seven lines.
    static QString instructions();

    static NLTaskParsing::ParsedTask
    merge(const AITaskDraft& draft, const NLTaskParsing::ParsedTask& base, const QString& source);
    // Bounds in user-perceived characters: a title that is not blank once trimmed and has at
    // most 300, a detail of at most 2,000, an estimate of 0 to 1,440 minutes, at most 4 tags
    // of at most 32 each, a project name of at most 100.
    static bool isValid(const AITaskDraft& draft);
    // Whether `word` occurs whole in `source` (not next to a letter, digit or underscore),
    // both folded for case and accents.
    static bool sourceContains(const QString& word, const QString& source);
    // Whether `source` states a duration of exactly `minutes` ("~30min", "leva 2 horas",
    // "por 45 minutos", ...).
    static bool hasDurationEvidence(qint64 minutes, const QString& source);

private:
    NLTaskParsing::HeuristicTaskParser m_fallback;
    Platform::LanguageModel* m_model;
    VelmoSkillControl* m_control;
    std::chrono::milliseconds m_timeout;
};

} // namespace Assistant
