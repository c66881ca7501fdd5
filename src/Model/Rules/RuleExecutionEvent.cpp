/*
 * Describes the audit step record to the store and decodes its stage and outcome from raw text.
 * The two default functions feed the initializers of Fields, so a new record starts as an
 * informational trigger step unless its creator says otherwise.
 */
#include "Model/Rules/RuleExecutionEvent.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Common/StableID.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

QString RuleExecutionEvent::defaultStageRawValue()
{
    // The same case is the fallback in stage(), so a new record and one with unknown text read
    // alike.
    return rawValue(RuleExecutionStage::trigger);
}

QString RuleExecutionEvent::defaultOutcomeRawValue()
{
    return rawValue(RuleExecutionOutcome::information);
}

const Store::EntityDescription& RuleExecutionEvent::entity()
{
    using E = RuleExecutionEvent;
    static const Store::EntityDescription e =
        Store::EntityBuilder<E>("RuleExecutionEvent")
            .field("stableID", &Fields::stableID, true)
            .field("executionID", &Fields::executionID)
            .field("ruleStableID", &Fields::ruleStableID)
            .field("occurredAt", &Fields::occurredAt, true)
            .field("stageRawValue", &Fields::stageRawValue)
            .field("outcomeRawValue", &Fields::outcomeRawValue)
            .field("title", &Fields::title)
            .field("detail", &Fields::detail)
            .field("appName", &Fields::appName)
            .field("appBundleID", &Fields::appBundleID)
            .field("actionKindRawValue", &Fields::actionKindRawValue)
            .field("sortOrder", &Fields::sortOrder)
            .build();
    return e;
}

RuleExecutionStage RuleExecutionEvent::stage() const
{
    // Unknown text becomes trigger; compare the raw value where the two must be told apart.
    return fromRaw<RuleExecutionStage>(m_f.stageRawValue).value_or(RuleExecutionStage::trigger);
}

RuleExecutionOutcome RuleExecutionEvent::outcome() const
{
    // An outcome that cannot be read counts as neither success nor failure.
    return fromRaw<RuleExecutionOutcome>(m_f.outcomeRawValue)
        .value_or(RuleExecutionOutcome::information);
}
