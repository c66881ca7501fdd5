#include "Model/Rules/AttributionRule.h"

#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"

const Store::EntityDescription& AttributionRule::entity()
{
    using R = AttributionRule;
    using Store::DeleteRule;
    static const Store::EntityDescription e =
        Store::EntityBuilder<R>("AttributionRule")
            .attribute("stableID", &R::m_stableID, true)
            .attribute("name", &R::m_name)
            .attribute("isEnabled", &R::m_isEnabled)
            .attribute("logicRawValue", &R::m_logicRawValue)
            .attribute("matchCount", &R::m_matchCount)
            .attribute("lastAppliedAt", &R::m_lastAppliedAt)
            .attribute("failureCount", &R::m_failureCount)
            .toMany("triggers", "RuleTrigger", &R::m_triggers, "rule", DeleteRule::cascade)
            .toMany("actions", "RuleAction", &R::m_actions, "rule", DeleteRule::cascade)
            .attribute("createdAt", &R::m_createdAt, true)
            .attribute("updatedAt", &R::m_updatedAt, true)
            .build();
    return e;
}

AttributionRule::AttributionRule(const Fields& f)
    : m_stableID(f.stableID), m_name(f.name), m_isEnabled(f.isEnabled),
      m_logicRawValue(rawValue(f.logic)), m_matchCount(f.matchCount),
      m_lastAppliedAt(f.lastAppliedAt), m_failureCount(f.failureCount), m_createdAt(f.createdAt),
      m_updatedAt(f.updatedAt)
{
}

QList<RuleTrigger*> AttributionRule::triggers() const
{
    return relatedList<RuleTrigger>(m_triggers);
}

QList<RuleAction*> AttributionRule::actions() const
{
    return relatedList<RuleAction>(m_actions);
}

RuleLogic AttributionRule::logic() const
{
    return fromRaw<RuleLogic>(m_logicRawValue).value_or(RuleLogic::all);
}

void AttributionRule::setLogic(RuleLogic logic)
{
    setLogicRawValue(rawValue(logic));
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}
