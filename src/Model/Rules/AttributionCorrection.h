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
    // The raw strings the schema gives a new record.
    static QString defaultPreviousMethodRawValue();
    static QString defaultPreviousReviewStatus();
    static QString defaultNewMethodRawValue();
    static QString defaultNewReviewStatus();

    // Every stored value, with the schema's defaults, and the records the correction names.
    struct Fields {
        ActivitySegment* segment = nullptr;
        IssueTask* previousTask = nullptr;
        Project* previousProject = nullptr;
        QString previousMethodRawValue = defaultPreviousMethodRawValue();
        QString previousReviewStatus = defaultPreviousReviewStatus();
        double previousConfidence = 0;
        IssueTask* newTask = nullptr;
        Project* newProject = nullptr;
        QString newMethodRawValue = defaultNewMethodRawValue();
        QString newReviewStatus = defaultNewReviewStatus();
        double newConfidence = 0;
        QString reason = QStringLiteral("manual_correction");
        QDateTime createdAt; // the insertion instant when left invalid
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override { stampUnset(now, {&m_f.createdAt}); }

    AttributionCorrection() : AttributionCorrection(Fields{}) {}
    explicit AttributionCorrection(const Fields& fields);

    ORV_STORED_FIELD(QString, previousMethodRawValue, setPreviousMethodRawValue)
    ORV_STORED_FIELD(QString, previousReviewStatus, setPreviousReviewStatus)
    ORV_STORED_FIELD(double, previousConfidence, setPreviousConfidence)
    ORV_STORED_FIELD(QString, newMethodRawValue, setNewMethodRawValue)
    ORV_STORED_FIELD(QString, newReviewStatus, setNewReviewStatus)
    ORV_STORED_FIELD(double, newConfidence, setNewConfidence)
    // "manual_assignment", "clear_assignment" or "review_status_change"; only manual
    // assignments teach rule suggestions.
    ORV_STORED_FIELD(QString, reason, setReason)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)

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
    friend class Store::EntityBuilder<AttributionCorrection>;

    Fields m_f;
    Store::ToOneSlot m_segment;
    Store::ToOneSlot m_previousTask;
    Store::ToOneSlot m_previousProject;
    Store::ToOneSlot m_newTask;
    Store::ToOneSlot m_newProject;
};
