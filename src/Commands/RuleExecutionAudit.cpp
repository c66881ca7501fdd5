/*
 * Builds the rows that describe one rule execution and hands each to the caller, who owns it;
 * nothing is stored here. The three public builders choose stage, outcome and texts, and stepRow
 * adds what the rows have in common. The trigger row is step 0, and the caller numbers the rows
 * after it, counting up so that the order by time holds.
 */
#include "Commands/RuleExecutionAudit.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleExecutionEvent.h"

#include <array>

namespace IssueCommands {

namespace {

// The step is used twice, as the position and as the offset in milliseconds: for a run at
// 10:00:00.000, step 3 is dated 10:00:00.003. Rule and segment are read through the references in
// the execution, so both must still exist when a row is built.
std::unique_ptr<RuleExecutionEvent> stepRow(const RuleExecution& execution, int step,
                                            RuleExecutionStage stage, RuleExecutionOutcome outcome,
                                            const QString& title, const QString& detail,
                                            const QString& actionKindRawValue = {})
{
    // Made in place: a run writes tens of thousands of these.
    return std::make_unique<RuleExecutionEvent>(RuleExecutionEvent::Fields{
        .executionID = execution.executionID,
        .ruleStableID = execution.rule.stableID(),
        .occurredAt = execution.runAt.addMSecs(step),
        .stageRawValue = rawValue(stage),
        .outcomeRawValue = rawValue(outcome),
        .title = title,
        .detail = detail,
        .appName = execution.segment.appName(),
        .appBundleID = execution.segment.appBundleId(),
        .actionKindRawValue = actionKindRawValue,
        .sortOrder = step,
    });
}

RuleExecutionOutcome outcome(bool succeeded)
{
    return succeeded ? RuleExecutionOutcome::success : RuleExecutionOutcome::failure;
}

// Only 1 takes the singular, "1 gatilho correspondeu."; 0 takes the plural like 2 and above.
QString matchedTriggersDetail(int matchedTriggers)
{
    return QString::number(matchedTriggers) +
           (matchedTriggers == 1 ? QStringLiteral(" gatilho correspondeu.")
                                 : QStringLiteral(" gatilhos corresponderam."));
}

} // namespace

std::unique_ptr<RuleExecutionEvent> triggerStepRow(const RuleExecution& execution,
                                                   int matchedTriggers)
{
    // A rule has a few triggers: the rows of a run share the texts of the usual counts.
    static const std::array<QString, 8> usualDetails = [] {
        std::array<QString, 8> details;
        for (size_t count = 0; count < details.size(); ++count)
            details[count] = matchedTriggersDetail(int(count));
        return details;
    }();
    // Counts 0 to 7 use the prepared texts, where the index is the count. A count of 8 or more, or
    // a negative one, has its text built on the spot.
    const bool usual = matchedTriggers >= 0 && size_t(matchedTriggers) < usualDetails.size();
    return stepRow(execution, 0, RuleExecutionStage::trigger, RuleExecutionOutcome::success,
                   QStringLiteral("Gatilhos reconhecidos"),
                   usual ? usualDetails[size_t(matchedTriggers)]
                         : matchedTriggersDetail(matchedTriggers));
}

// Flag and detail have the form a RuleStepRecorder receives, so a recorder can pass them on. This
// is the one builder that sets the action kind; the trigger and result rows leave it at the
// default.
std::unique_ptr<RuleExecutionEvent> actionStepRow(const RuleExecution& execution, int step,
                                                  RuleActionKind kind, bool succeeded,
                                                  const QString& detail)
{
    return stepRow(execution, step, RuleExecutionStage::action, outcome(succeeded), title(kind),
                   detail, rawValue(kind));
}

std::unique_ptr<RuleExecutionEvent> resultStepRow(const RuleExecution& execution, int step,
                                                  bool succeeded, bool isAssigningRule)
{
    // isAssigningRule matters only for a failure; the text of a success is the same for both sorts
    // of rule.
    if (succeeded)
        return stepRow(execution, step, RuleExecutionStage::result, RuleExecutionOutcome::success,
                       QStringLiteral("Execução concluída"),
                       QStringLiteral("Todas as etapas aplicáveis foram processadas."));
    return stepRow(execution, step, RuleExecutionStage::result, RuleExecutionOutcome::failure,
                   QStringLiteral("Execução com erro"),
                   isAssigningRule ? QStringLiteral("Nenhum destino válido recebeu a atividade.")
                                   : QStringLiteral("Nenhuma ação pôde ser executada."));
}

} // namespace IssueCommands
