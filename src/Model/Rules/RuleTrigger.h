// One condition of an attribution rule: which property of a tracked segment it looks at and
// how it compares. The comparison itself belongs to the rule engine.
#pragma once

#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/MatchOperator.h"
#include "Platform/Store/PersistentModel.h"

class AttributionRule;

class RuleTrigger final : public Store::PersistentModel {
public:
    struct Fields {
        AttributionRuleField field = AttributionRuleField::appName;
        MatchOperator matchOperator = MatchOperator::contains;
        QString value;
        qint64 startHour = 9;
        qint64 endHour = 18;
        qint64 sortOrder = 0;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    RuleTrigger() = default;
    explicit RuleTrigger(const Fields& fields);

    QString fieldRawValue() const { return m_fieldRawValue; }
    void setFieldRawValue(const QString& v) { assign(m_fieldRawValue, v); }
    QString operatorRawValue() const { return m_operatorRawValue; }
    void setOperatorRawValue(const QString& v) { assign(m_operatorRawValue, v); }
    // Text to look for; a whole number of minutes for a duration; empty for a time window.
    QString value() const { return m_value; }
    void setValue(const QString& v) { assign(m_value, v); }
    // The hours of a time window, both inclusive; an end before the start runs over midnight.
    qint64 startHour() const { return m_startHour; }
    void setStartHour(qint64 v) { assign(m_startHour, v); }
    qint64 endHour() const { return m_endHour; }
    void setEndHour(qint64 v) { assign(m_endHour, v); }
    qint64 sortOrder() const { return m_sortOrder; }
    void setSortOrder(qint64 v) { assign(m_sortOrder, v); }

    // The owning rule; the inverse of its triggers.
    AttributionRule* rule() const;
    void setRule(AttributionRule* rule);

    AttributionRuleField field() const;
    void setField(AttributionRuleField field);
    MatchOperator matchOperator() const;
    void setMatchOperator(MatchOperator matchOperator);

private:
    QString m_fieldRawValue = QStringLiteral("app_name");
    QString m_operatorRawValue = QStringLiteral("contains");
    QString m_value;
    qint64 m_startHour = 9;
    qint64 m_endHour = 18;
    qint64 m_sortOrder = 0;
    Store::ToOneSlot m_rule;
};
