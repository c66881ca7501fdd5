// One audit step of evaluating one rule against one segment. Steps name their rule by its
// stable ID, with no relationship, so they outlive the rule; they are only ever inserted.
#pragma once

#include "Model/Rules/RuleActionKind.h"
#include "Model/Rules/RuleExecutionOutcome.h"
#include "Model/Rules/RuleExecutionStage.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <optional>

class RuleExecutionEvent final : public Store::PersistentModel {
public:
    struct Fields {
        QString executionID;
        QString ruleStableID;
        QDateTime occurredAt = QDateTime::currentDateTimeUtc();
        RuleExecutionStage stage = RuleExecutionStage::trigger;
        RuleExecutionOutcome outcome = RuleExecutionOutcome::information;
        QString title;
        QString detail;
        QString appName;
        QString appBundleID;
        std::optional<RuleActionKind> actionKind; // stored as "" when none
        qint64 sortOrder = 0;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    RuleExecutionEvent();
    // Gives the event a new stable ID.
    explicit RuleExecutionEvent(const Fields& fields);

    QString stableID() const { return m_stableID; }
    void setStableID(const QString& v) { assign(m_stableID, v); }
    // Shared by every step of one evaluation; groups the steps in the history.
    QString executionID() const { return m_executionID; }
    void setExecutionID(const QString& v) { assign(m_executionID, v); }
    QString ruleStableID() const { return m_ruleStableID; }
    void setRuleStableID(const QString& v) { assign(m_ruleStableID, v); }
    QDateTime occurredAt() const { return m_occurredAt; }
    void setOccurredAt(const QDateTime& v) { assign(m_occurredAt, v); }
    QString stageRawValue() const { return m_stageRawValue; }
    void setStageRawValue(const QString& v) { assign(m_stageRawValue, v); }
    QString outcomeRawValue() const { return m_outcomeRawValue; }
    void setOutcomeRawValue(const QString& v) { assign(m_outcomeRawValue, v); }
    QString title() const { return m_title; }
    void setTitle(const QString& v) { assign(m_title, v); }
    QString detail() const { return m_detail; }
    void setDetail(const QString& v) { assign(m_detail, v); }
    QString appName() const { return m_appName; }
    void setAppName(const QString& v) { assign(m_appName, v); }
    QString appBundleID() const { return m_appBundleID; }
    void setAppBundleID(const QString& v) { assign(m_appBundleID, v); }
    QString actionKindRawValue() const { return m_actionKindRawValue; }
    void setActionKindRawValue(const QString& v) { assign(m_actionKindRawValue, v); }
    qint64 sortOrder() const { return m_sortOrder; }
    void setSortOrder(qint64 v) { assign(m_sortOrder, v); }

    RuleExecutionStage stage() const;
    RuleExecutionOutcome outcome() const;

private:
    QString m_stableID;
    QString m_executionID;
    QString m_ruleStableID;
    QDateTime m_occurredAt = QDateTime::currentDateTimeUtc();
    QString m_stageRawValue = QStringLiteral("trigger");
    QString m_outcomeRawValue = QStringLiteral("information");
    QString m_title;
    QString m_detail;
    QString m_appName;
    QString m_appBundleID;
    QString m_actionKindRawValue;
    qint64 m_sortOrder = 0;
};
