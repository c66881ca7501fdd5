/*
 * Gives an automation rule its schema, its lists of triggers and actions, and typed access to its
 * logic. The logic is stored as a raw string and converted on each read, so the string is the
 * single source of truth. Changes made through setLogic and switchEnabled also move updatedAt.
 */
#include "Model/Rules/AttributionRule.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Platform/Store/EntityBuilder.h"

QString AttributionRule::defaultLogicRawValue()
{
    return rawValue(RuleLogic::all);
}

const Store::EntityDescription& AttributionRule::entity()
{
    using R = AttributionRule;
    using Store::DeleteRule;
    // Both lists name "rule" as their inverse on the other side, and cascade makes deleting the
    // rule delete their items too.
    static const Store::EntityDescription e =
        Store::EntityBuilder<R>("AttributionRule")
            .field("stableID", &Fields::stableID, true)
            .field("name", &Fields::name)
            .field("isEnabled", &Fields::isEnabled)
            .field("logicRawValue", &Fields::logicRawValue)
            .field("matchCount", &Fields::matchCount)
            .field("lastAppliedAt", &Fields::lastAppliedAt)
            .field("failureCount", &Fields::failureCount)
            .toMany("triggers", "RuleTrigger", &R::m_triggers, "rule", DeleteRule::cascade)
            .toMany("actions", "RuleAction", &R::m_actions, "rule", DeleteRule::cascade)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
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
    // An unrecognised string falls back to all, the stricter reading, and stays stored until a
    // setter replaces it.
    return fromRaw<RuleLogic>(m_f.logicRawValue).value_or(RuleLogic::all);
}

void AttributionRule::setLogic(RuleLogic logic)
{
    setLogicRawValue(rawValue(logic));
    setUpdatedAt(now());
}

void AttributionRule::switchEnabled(bool enabled)
{
    // The stamp follows even when the switch already had this value.
    setIsEnabled(enabled);
    setUpdatedAt(now());
}
