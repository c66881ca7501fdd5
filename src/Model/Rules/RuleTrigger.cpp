/*
 * Describes a trigger record to the store and converts its field and operator between raw text and
 * enums. The two are decoded and written independently, so this class accepts any pairing of them;
 * RuleTriggerDraft is where an operator is fitted to its field.
 */
#include "Model/Rules/RuleTrigger.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Store/EntityBuilder.h"

QString RuleTrigger::defaultFieldRawValue()
{
    return rawValue(AttributionRuleField::appName);
}

QString RuleTrigger::defaultOperatorRawValue()
{
    return rawValue(MatchOperator::contains);
}

const Store::EntityDescription& RuleTrigger::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<RuleTrigger>("RuleTrigger")
            .field("fieldRawValue", &Fields::fieldRawValue)
            .field("operatorRawValue", &Fields::operatorRawValue)
            .field("value", &Fields::value)
            .field("startHour", &Fields::startHour)
            .field("endHour", &Fields::endHour)
            .field("sortOrder", &Fields::sortOrder)
            .toOne("rule", "AttributionRule", &RuleTrigger::m_rule, "triggers")
            .build();
    return e;
}

AttributionRule* RuleTrigger::rule() const
{
    return related<AttributionRule>(m_rule);
}

void RuleTrigger::setRule(AttributionRule* rule)
{
    setRelated(m_rule, rule);
}

AttributionRuleField RuleTrigger::field() const
{
    // Unknown text falls back to appName without touching the operator: an unknown field stored
    // with "at_least" reads as appName compared by atLeast.
    return fromRaw<AttributionRuleField>(m_f.fieldRawValue).value_or(AttributionRuleField::appName);
}

void RuleTrigger::setField(AttributionRuleField field)
{
    // Changes the field alone. The operator, value and hours keep what they held for the previous
    // field.
    setFieldRawValue(rawValue(field));
}

MatchOperator RuleTrigger::matchOperator() const
{
    return fromRaw<MatchOperator>(m_f.operatorRawValue).value_or(MatchOperator::contains);
}

void RuleTrigger::setMatchOperator(MatchOperator matchOperator)
{
    setOperatorRawValue(rawValue(matchOperator));
}
