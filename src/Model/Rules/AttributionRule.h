// The persistent record of one automation rule: a named, switchable set of triggers combined
// by all-or-any logic, the actions that run when it matches, and the counters of how it has
// fared. The rule owns its triggers and actions: they go with it. Lists carry no order of
// their own; readers sort by each item's sortOrder.
#pragma once

#include "Model/Rules/RuleLogic.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <optional>

class RuleAction;
class RuleTrigger;

class AttributionRule final : public Store::PersistentModel {
public:
    // The raw string the schema gives a new record.
    static QString defaultLogicRawValue();

    // Every scalar value of a new rule; triggers and actions are attached afterwards.
    struct Fields {
        QString stableID = newStableID();
        QString name;
        bool isEnabled = true;
        QString logicRawValue = defaultLogicRawValue();
        qint64 matchCount = 0;
        std::optional<QDateTime> lastAppliedAt;
        qint64 failureCount = 0;
        QDateTime createdAt; // the insertion instant when left invalid
        QDateTime updatedAt = createdAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    AttributionRule() : AttributionRule(Fields{}) {}
    explicit AttributionRule(Store::RowDecoding) : m_f{.stableID = QString()} {}
    explicit AttributionRule(const Fields& fields) : m_f(fields) {}

    // The rule's identity outside the store: execution steps and segments name it by this.
    ORV_STORED_FIELD(QString, stableID, setStableID)
    ORV_STORED_FIELD(QString, name, setName)
    ORV_STORED_FIELD(bool, isEnabled, setIsEnabled)
    ORV_STORED_FIELD(QString, logicRawValue, setLogicRawValue)
    ORV_STORED_FIELD(qint64, matchCount, setMatchCount)
    ORV_STORED_FIELD(std::optional<QDateTime>, lastAppliedAt, setLastAppliedAt)
    ORV_STORED_FIELD(qint64, failureCount, setFailureCount)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

    QList<RuleTrigger*> triggers() const;
    QList<RuleAction*> actions() const;

    // Only "any" reads as any. Setting the logic always stamps updatedAt, even to the value
    // it already has.
    RuleLogic logic() const;
    void setLogic(RuleLogic logic);
    // The rule's switch: writes isEnabled and stamps updatedAt.
    void switchEnabled(bool enabled);

private:
    friend class Store::EntityBuilder<AttributionRule>;

    Fields m_f;
    Store::ToManySlot m_triggers;
    Store::ToManySlot m_actions;
};
