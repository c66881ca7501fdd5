// One action of an attribution rule: what to do to a tracked segment that matches.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <optional>

// The header only uses pointers to these two types, so it needs no full definition of either.
class IssueTask;
class Project;

class RuleAction final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    QString kindRawValue() const { return m_kindRawValue; }
    // The scalar setters write through assign and the link setters through setRelated; neither
    // kind touches its member directly.
    void setKindRawValue(const QString& v) { assign(m_kindRawValue, v); }
    double confidence() const { return m_confidence; }
    void setConfidence(double v) { assign(m_confidence, v); }
    // No value means that no review status was set, which is distinct from an empty string.
    std::optional<QString> reviewStatusRawValue() const { return m_reviewStatusRawValue; }
    void setReviewStatusRawValue(const std::optional<QString>& v) { assign(m_reviewStatusRawValue, v); }
    QString tagValue() const { return m_tagValue; }
    void setTagValue(const QString& v) { assign(m_tagValue, v); }
    qint64 sortOrder() const { return m_sortOrder; }
    void setSortOrder(qint64 v) { assign(m_sortOrder, v); }

    IssueTask* task() const;
    void setTask(IssueTask* task);
    Project* project() const;
    void setProject(Project* project);

private:
    QString m_kindRawValue = QStringLiteral("assign");
    // These are slots, not pointers: task() and project() resolve them in the source file, where
    // both target types are complete.
    Store::ToOneSlot m_task;
    Store::ToOneSlot m_project;
    double m_confidence = 0.95;
    std::optional<QString> m_reviewStatusRawValue;
    QString m_tagValue;
    qint64 m_sortOrder = 0;
};
