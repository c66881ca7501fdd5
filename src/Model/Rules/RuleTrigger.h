// One condition of an attribution rule: which property of a tracked segment it looks at and
// how it compares. The comparison itself belongs to the rule engine.
#pragma once

#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/MatchOperator.h"
#include "Platform/Store/PersistentModel.h"

class AttributionRule;

class RuleTrigger final : public Store::PersistentModel {
public:
    // The raw strings the schema gives a new record.
    static QString defaultFieldRawValue();
    static QString defaultOperatorRawValue();

    struct Fields {
        QString fieldRawValue = defaultFieldRawValue();
        QString operatorRawValue = defaultOperatorRawValue();
        QString value;
        qint64 startHour = 9;
        qint64 endHour = 18;
        qint64 sortOrder = 0;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    RuleTrigger() : RuleTrigger(Fields{}) {}
    explicit RuleTrigger(const Fields& fields) : m_f(fields) {}

    ORV_STORED_FIELD(QString, fieldRawValue, setFieldRawValue)
    ORV_STORED_FIELD(QString, operatorRawValue, setOperatorRawValue)
    // Text to look for; a whole number of minutes for a duration; empty for a time window.
    ORV_STORED_FIELD(QString, value, setValue)
    // The hours of a time window, both inclusive; an end before the start runs over midnight.
    ORV_STORED_FIELD(qint64, startHour, setStartHour)
    ORV_STORED_FIELD(qint64, endHour, setEndHour)
    ORV_STORED_FIELD(qint64, sortOrder, setSortOrder)

    // The owning rule; the inverse of its triggers.
    AttributionRule* rule() const;
    void setRule(AttributionRule* rule);

    AttributionRuleField field() const;
    void setField(AttributionRuleField field);
    MatchOperator matchOperator() const;
    void setMatchOperator(MatchOperator matchOperator);

private:
    friend class Store::EntityBuilder<RuleTrigger>;

    Fields m_f;
    Store::ToOneSlot m_rule;
};
