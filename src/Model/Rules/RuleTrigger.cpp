#include "Model/Rules/RuleTrigger.h"

#include "Model/Rules/AttributionRule.h"

const Store::EntityDescription& RuleTrigger::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<RuleTrigger>("RuleTrigger")
            .attribute("fieldRawValue", &RuleTrigger::m_fieldRawValue)
            .attribute("operatorRawValue", &RuleTrigger::m_operatorRawValue)
            .attribute("value", &RuleTrigger::m_value)
            .attribute("startHour", &RuleTrigger::m_startHour)
            .attribute("endHour", &RuleTrigger::m_endHour)
            .attribute("sortOrder", &RuleTrigger::m_sortOrder)
            .toOne("rule", "AttributionRule", &RuleTrigger::m_rule, "triggers")
            .build();
    return e;
}

RuleTrigger::RuleTrigger(const Fields& f)
    : m_fieldRawValue(rawValue(f.field)), m_operatorRawValue(rawValue(f.matchOperator)),
      m_value(f.value), m_startHour(f.startHour), m_endHour(f.endHour), m_sortOrder(f.sortOrder)
{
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
    return fromRaw<AttributionRuleField>(m_fieldRawValue).value_or(AttributionRuleField::appName);
}

void RuleTrigger::setField(AttributionRuleField field)
{
    setFieldRawValue(rawValue(field));
}

MatchOperator RuleTrigger::matchOperator() const
{
    return fromRaw<MatchOperator>(m_operatorRawValue).value_or(MatchOperator::contains);
}

void RuleTrigger::setMatchOperator(MatchOperator matchOperator)
{
    setOperatorRawValue(rawValue(matchOperator));
}
