// One audit step of evaluating one rule against one segment. Steps name their rule by its
// stable ID, with no relationship, so they outlive the rule; they are only ever inserted.
#pragma once

#include "Model/Common/StableID.h"
#include "Model/Rules/RuleActionKind.h"
#include "Model/Rules/RuleExecutionOutcome.h"
#include "Model/Rules/RuleExecutionStage.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <optional>

class RuleExecutionEvent final : public Store::PersistentModel {
public:
    // The raw strings the schema gives a new record.
    static QString defaultStageRawValue();
    static QString defaultOutcomeRawValue();

    struct Fields {
        QString stableID = newStableID();
        QString executionID;
        QString ruleStableID;
        QDateTime occurredAt; // the insertion instant when left invalid
        QString stageRawValue = defaultStageRawValue();
        QString outcomeRawValue = defaultOutcomeRawValue();
        QString title;
        QString detail;
        QString appName;
        QString appBundleID;
        QString actionKindRawValue; // empty when the step has no action
        qint64 sortOrder = 0;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override { stampUnset(now, {&m_f.occurredAt}); }

    RuleExecutionEvent() : RuleExecutionEvent(Fields{}) {}
    explicit RuleExecutionEvent(Store::RowDecoding) : m_f{.stableID = QString()} {}
    explicit RuleExecutionEvent(const Fields& fields) : m_f(fields) {}
    explicit RuleExecutionEvent(Fields&& fields) : m_f(std::move(fields)) {}

    ORV_STORED_FIELD(QString, stableID, setStableID)
    // Shared by every step of one evaluation; groups the steps in the history.
    ORV_STORED_FIELD(QString, executionID, setExecutionID)
    ORV_STORED_FIELD(QString, ruleStableID, setRuleStableID)
    ORV_STORED_FIELD(QDateTime, occurredAt, setOccurredAt)
    ORV_STORED_FIELD(QString, stageRawValue, setStageRawValue)
    ORV_STORED_FIELD(QString, outcomeRawValue, setOutcomeRawValue)
    ORV_STORED_FIELD(QString, title, setTitle)
    ORV_STORED_FIELD(QString, detail, setDetail)
    ORV_STORED_FIELD(QString, appName, setAppName)
    ORV_STORED_FIELD(QString, appBundleID, setAppBundleID)
    ORV_STORED_FIELD(QString, actionKindRawValue, setActionKindRawValue)
    ORV_STORED_FIELD(qint64, sortOrder, setSortOrder)

    RuleExecutionStage stage() const;
    RuleExecutionOutcome outcome() const;

private:
    friend class Store::EntityBuilder<RuleExecutionEvent>;

    Fields m_f;
};
