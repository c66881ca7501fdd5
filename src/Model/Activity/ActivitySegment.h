// The persistent record of one tracked interval: one foreground application with one window
// title, browser domain and path, or one run of the manual timer, and what attribution
// decided about it. The tracker, the attribution engine and the corrections write it; the
// typed accessors read the raw strings with their fallbacks.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Activity/ActivitySegmentSource.h"
#include "Model/Rules/AttributionMethod.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <QSet>
#include <QUuid>
#include <optional>

class IssueTask;
class Project;

class ActivitySegment final : public Store::PersistentModel {
public:
    // The raw strings the schema gives a new record.
    static QString defaultAttributionMethodRawValue();
    static QString defaultReviewStatus();
    static QString defaultSourceRawValue();

    // Every stored value, with the schema's defaults, and the records a new segment is
    // attributed to. Makers of a new segment store its applied rules as JSON text ("[]" for
    // none); the declared default is the empty text.
    struct Fields {
        QDateTime startedAt; // the insertion instant when left invalid
        std::optional<QDateTime> endedAt;
        qint64 durationMilliseconds = 0;
        QString appBundleId;
        QString appName;
        QString windowTitleSanitized;
        std::optional<QString> browserProfileName;
        std::optional<QString> domain;
        std::optional<QString> pathSanitized;
        QString idleState = QStringLiteral("active");
        QString attributionMethodRawValue = defaultAttributionMethodRawValue();
        double confidence = 0;
        QString reviewStatus = defaultReviewStatus();
        QString sourceRawValue = defaultSourceRawValue();
        std::optional<QString> usageProfileID; // upper-case UUID text
        QString appliedAttributionRuleIDsRawValue;
        std::optional<QString> userGroupingID;
        IssueTask* task = nullptr;
        Project* project = nullptr;
        QDateTime createdAt = startedAt;
        QDateTime updatedAt = startedAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.startedAt, &m_f.createdAt, &m_f.updatedAt});
    }

    ActivitySegment() : ActivitySegment(Fields{}) {}
    explicit ActivitySegment(Store::RowDecoding) {}
    explicit ActivitySegment(const Fields& fields);

    // Stored fields. Setting one writes that field only; nothing else is stamped.
    ORV_STORED_FIELD(QDateTime, startedAt, setStartedAt)
    ORV_STORED_FIELD(std::optional<QDateTime>, endedAt, setEndedAt)
    ORV_STORED_FIELD(qint64, durationMilliseconds, setDurationMilliseconds)
    ORV_STORED_FIELD(QString, appBundleId, setAppBundleId)
    ORV_STORED_FIELD(QString, appName, setAppName)
    ORV_STORED_FIELD(QString, windowTitleSanitized, setWindowTitleSanitized)
    ORV_STORED_FIELD(std::optional<QString>, browserProfileName, setBrowserProfileName)
    ORV_STORED_FIELD(std::optional<QString>, domain, setDomain)
    ORV_STORED_FIELD(std::optional<QString>, pathSanitized, setPathSanitized)
    ORV_STORED_FIELD(QString, idleState, setIdleState)
    ORV_STORED_FIELD(QString, attributionMethodRawValue, setAttributionMethodRawValue)
    ORV_STORED_FIELD(double, confidence, setConfidence)
    ORV_STORED_FIELD(QString, reviewStatus, setReviewStatus)
    ORV_STORED_FIELD(QString, sourceRawValue, setSourceRawValue)
    // Absent too when the stored text is not a UUID.
    std::optional<QUuid> usageProfileID() const;
    void setUsageProfileID(const std::optional<QUuid>& id);
    ORV_STORED_FIELD(QString, appliedAttributionRuleIDsRawValue,
                     setAppliedAttributionRuleIDsRawValue)
    ORV_STORED_FIELD(std::optional<QString>, userGroupingID, setUserGroupingID)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

    // References without inverse: tasks and projects keep no list of their segments.
    IssueTask* task() const;
    void setTask(IssueTask* task);
    Project* project() const;
    void setProject(Project* project);

    // Typed accessors. Only "manual" reads as manual; the setters of the method and the
    // review status stamp updatedAt, the one of the applied rules does not.
    ActivitySegmentSource source() const;
    AttributionMethod attributionMethod() const;
    // What the stored texts mean, for a reader of the rows that loads no record.
    static ActivitySegmentSource sourceOf(const QString& rawValue);
    static AttributionMethod attributionMethodOf(const QString& rawValue);
    void setAttributionMethod(AttributionMethod method);
    ActivityReviewStatus typedReviewStatus() const;
    void setTypedReviewStatus(ActivityReviewStatus status);
    QSet<QString> appliedAttributionRuleIDs() const;
    void setAppliedAttributionRuleIDs(const QSet<QString>& ids);

private:
    friend class Store::EntityBuilder<ActivitySegment>;

    Fields m_f;
    Store::ToOneSlot m_task;
    Store::ToOneSlot m_project;
};
