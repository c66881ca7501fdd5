// The persistent record of one automation rule: a named, switchable set of triggers combined
// by all-or-any logic, the actions that run when it matches, and the counters of how it has
// fared. The rule owns its triggers and actions: they go with it. Lists carry no order of
// their own; readers sort by each item's sortOrder.
#pragma once

#include "Model/Tasks/IssueTask.h"
#include "Model/Rules/RuleLogic.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <optional>

class RuleAction;
class RuleTrigger;

class AttributionRule final : public Store::PersistentModel {
public:
    // Every scalar value of a new rule; triggers and actions are attached afterwards.
    struct Fields {
        QString stableID = newStableID();
        QString name;
        bool isEnabled = true;
        RuleLogic logic = RuleLogic::all;
        qint64 matchCount = 0;
        std::optional<QDateTime> lastAppliedAt;
        qint64 failureCount = 0;
        QDateTime createdAt = QDateTime::currentDateTimeUtc();
        QDateTime updatedAt = QDateTime::currentDateTimeUtc();
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    AttributionRule() = default;
    explicit AttributionRule(const Fields& fields);

    // The rule's identity outside the store: execution steps and segments name it by this.
    QString stableID() const { return m_stableID; }
    void setStableID(const QString& v) { assign(m_stableID, v); }
    QString name() const { return m_name; }
    void setName(const QString& v) { assign(m_name, v); }
    bool isEnabled() const { return m_isEnabled; }
    void setIsEnabled(bool v) { assign(m_isEnabled, v); }
    QString logicRawValue() const { return m_logicRawValue; }
    void setLogicRawValue(const QString& v) { assign(m_logicRawValue, v); }
    qint64 matchCount() const { return m_matchCount; }
    void setMatchCount(qint64 v) { assign(m_matchCount, v); }
    std::optional<QDateTime> lastAppliedAt() const { return m_lastAppliedAt; }
    void setLastAppliedAt(const std::optional<QDateTime>& v) { assign(m_lastAppliedAt, v); }
    qint64 failureCount() const { return m_failureCount; }
    void setFailureCount(qint64 v) { assign(m_failureCount, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

    QList<RuleTrigger*> triggers() const;
    QList<RuleAction*> actions() const;

    // Only "any" reads as any. Setting the logic always stamps updatedAt, even to the value
    // it already has.
    RuleLogic logic() const;
    void setLogic(RuleLogic logic);

private:
    QString m_stableID = newStableID();
    QString m_name;
    bool m_isEnabled = true;
    QString m_logicRawValue = QStringLiteral("all");
    qint64 m_matchCount = 0;
    std::optional<QDateTime> m_lastAppliedAt;
    qint64 m_failureCount = 0;
    Store::ToManySlot m_triggers;
    Store::ToManySlot m_actions;
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    QDateTime m_updatedAt = m_createdAt;
};
