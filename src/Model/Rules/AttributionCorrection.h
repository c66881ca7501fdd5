// The audit record of one change the user made to a segment's attribution: what the segment
// had before, what it got, why and when. Written by the command layer and never edited; the
// references have no inverse, so the store clears each one when its target is deleted.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Rules/AttributionMethod.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class ActivitySegment;
class IssueTask;
class Project;

class AttributionCorrection final : public Store::PersistentModel {
public:
    // Every value of a new correction; the method and review status are stored as the raw
    // values of these cases.
    struct Fields {
        ActivitySegment* segment = nullptr;
        IssueTask* previousTask = nullptr;
        Project* previousProject = nullptr;
        AttributionMethod previousMethod = AttributionMethod::unassigned;
        ActivityReviewStatus previousReviewStatus = ActivityReviewStatus::pending;
        double previousConfidence = 0;
        IssueTask* newTask = nullptr;
        Project* newProject = nullptr;
        AttributionMethod newMethod = AttributionMethod::unassigned;
        ActivityReviewStatus newReviewStatus = ActivityReviewStatus::pending;
        double newConfidence = 0;
        QString reason = QStringLiteral("manual_correction");
        QDateTime createdAt = QDateTime::currentDateTimeUtc();
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    AttributionCorrection() = default;
    explicit AttributionCorrection(const Fields& fields);

    QString previousMethodRawValue() const { return m_previousMethodRawValue; }
    void setPreviousMethodRawValue(const QString& v) { assign(m_previousMethodRawValue, v); }
    QString previousReviewStatus() const { return m_previousReviewStatus; }
    void setPreviousReviewStatus(const QString& v) { assign(m_previousReviewStatus, v); }
    double previousConfidence() const { return m_previousConfidence; }
    void setPreviousConfidence(double v) { assign(m_previousConfidence, v); }
    QString newMethodRawValue() const { return m_newMethodRawValue; }
    void setNewMethodRawValue(const QString& v) { assign(m_newMethodRawValue, v); }
    QString newReviewStatus() const { return m_newReviewStatus; }
    void setNewReviewStatus(const QString& v) { assign(m_newReviewStatus, v); }
    double newConfidence() const { return m_newConfidence; }
    void setNewConfidence(double v) { assign(m_newConfidence, v); }
    // "manual_assignment", "clear_assignment" or "review_status_change"; only manual
    // assignments teach rule suggestions.
    QString reason() const { return m_reason; }
    void setReason(const QString& v) { assign(m_reason, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }

    ActivitySegment* segment() const;
    void setSegment(ActivitySegment* segment);
    IssueTask* previousTask() const;
    void setPreviousTask(IssueTask* task);
    Project* previousProject() const;
    void setPreviousProject(Project* project);
    IssueTask* newTask() const;
    void setNewTask(IssueTask* task);
    Project* newProject() const;
    void setNewProject(Project* project);

private:
    Store::ToOneSlot m_segment;
    Store::ToOneSlot m_previousTask;
    Store::ToOneSlot m_previousProject;
    QString m_previousMethodRawValue = QStringLiteral("unassigned");
    QString m_previousReviewStatus = QStringLiteral("pending");
    double m_previousConfidence = 0;
    Store::ToOneSlot m_newTask;
    Store::ToOneSlot m_newProject;
    QString m_newMethodRawValue = QStringLiteral("unassigned");
    QString m_newReviewStatus = QStringLiteral("pending");
    double m_newConfidence = 0;
    QString m_reason = QStringLiteral("manual_correction");
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
};
