#include "Model/Rules/RuleExecutionEvent.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Common/StableID.h"

const Store::EntityDescription& RuleExecutionEvent::entity()
{
    using E = RuleExecutionEvent;
    static const Store::EntityDescription e =
        Store::EntityBuilder<E>("RuleExecutionEvent")
            .attribute("stableID", &E::m_stableID, true)
            .attribute("executionID", &E::m_executionID)
            .attribute("ruleStableID", &E::m_ruleStableID)
            .attribute("occurredAt", &E::m_occurredAt, true)
            .attribute("stageRawValue", &E::m_stageRawValue)
            .attribute("outcomeRawValue", &E::m_outcomeRawValue)
            .attribute("title", &E::m_title)
            .attribute("detail", &E::m_detail)
            .attribute("appName", &E::m_appName)
            .attribute("appBundleID", &E::m_appBundleID)
            .attribute("actionKindRawValue", &E::m_actionKindRawValue)
            .attribute("sortOrder", &E::m_sortOrder)
            .build();
    return e;
}

RuleExecutionEvent::RuleExecutionEvent() : m_stableID(newStableID()) {}

RuleExecutionEvent::RuleExecutionEvent(const Fields& f)
    : m_stableID(newStableID()), m_executionID(f.executionID),
      m_ruleStableID(f.ruleStableID), m_occurredAt(f.occurredAt),
      m_stageRawValue(rawValue(f.stage)), m_outcomeRawValue(rawValue(f.outcome)), m_title(f.title),
      m_detail(f.detail), m_appName(f.appName), m_appBundleID(f.appBundleID),
      m_actionKindRawValue(f.actionKind ? rawValue(*f.actionKind) : QString()),
      m_sortOrder(f.sortOrder)
{
}

RuleExecutionStage RuleExecutionEvent::stage() const
{
    return fromRaw<RuleExecutionStage>(m_stageRawValue).value_or(RuleExecutionStage::trigger);
}

RuleExecutionOutcome RuleExecutionEvent::outcome() const
{
    return fromRaw<RuleExecutionOutcome>(m_outcomeRawValue)
        .value_or(RuleExecutionOutcome::information);
}
