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
    // Every stored value of a new segment, in declaration order; the enumerations are typed
    // and the applied rules are a set here.
    struct Fields {
        QDateTime startedAt = QDateTime::currentDateTimeUtc();
        std::optional<QDateTime> endedAt;
        qint64 durationMilliseconds = 0;
        QString appBundleId;
        QString appName;
        QString windowTitleSanitized;
        std::optional<QString> browserProfileName;
        std::optional<QString> domain;
        std::optional<QString> pathSanitized;
        QString idleState = QStringLiteral("active");
        AttributionMethod attributionMethod = AttributionMethod::unassigned;
        double confidence = 0;
        ActivityReviewStatus reviewStatus = ActivityReviewStatus::pending;
        ActivitySegmentSource source = ActivitySegmentSource::auto_;
        std::optional<QUuid> usageProfileID;
        QSet<QString> appliedAttributionRuleIDs;
        std::optional<QString> userGroupingID;
        IssueTask* task = nullptr;
        Project* project = nullptr;
        QDateTime createdAt = QDateTime::currentDateTimeUtc();
        QDateTime updatedAt = QDateTime::currentDateTimeUtc();
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    // A record with the schema's defaults (its applied rules are the empty text).
    ActivitySegment() = default;
    // Stores the raw value of each typed field and the applied rules as their JSON text.
    explicit ActivitySegment(const Fields& fields);

    // Stored fields. Setting one writes that field only; nothing else is stamped.
    QDateTime startedAt() const { return m_startedAt; }
    void setStartedAt(const QDateTime& v) { assign(m_startedAt, v); }
    std::optional<QDateTime> endedAt() const { return m_endedAt; }
    void setEndedAt(const std::optional<QDateTime>& v) { assign(m_endedAt, v); }
    qint64 durationMilliseconds() const { return m_durationMilliseconds; }
    void setDurationMilliseconds(qint64 v) { assign(m_durationMilliseconds, v); }
    QString appBundleId() const { return m_appBundleId; }
    void setAppBundleId(const QString& v) { assign(m_appBundleId, v); }
    QString appName() const { return m_appName; }
    void setAppName(const QString& v) { assign(m_appName, v); }
    QString windowTitleSanitized() const { return m_windowTitleSanitized; }
    void setWindowTitleSanitized(const QString& v) { assign(m_windowTitleSanitized, v); }
    std::optional<QString> browserProfileName() const { return m_browserProfileName; }
    void setBrowserProfileName(const std::optional<QString>& v) { assign(m_browserProfileName, v); }
    std::optional<QString> domain() const { return m_domain; }
    void setDomain(const std::optional<QString>& v) { assign(m_domain, v); }
    std::optional<QString> pathSanitized() const { return m_pathSanitized; }
    void setPathSanitized(const std::optional<QString>& v) { assign(m_pathSanitized, v); }
    QString idleState() const { return m_idleState; }
    void setIdleState(const QString& v) { assign(m_idleState, v); }
    QString attributionMethodRawValue() const { return m_attributionMethodRawValue; }
    void setAttributionMethodRawValue(const QString& v) { assign(m_attributionMethodRawValue, v); }
    double confidence() const { return m_confidence; }
    void setConfidence(double v) { assign(m_confidence, v); }
    QString reviewStatus() const { return m_reviewStatus; }
    void setReviewStatus(const QString& v) { assign(m_reviewStatus, v); }
    QString sourceRawValue() const { return m_sourceRawValue; }
    void setSourceRawValue(const QString& v) { assign(m_sourceRawValue, v); }
    // Absent too when the stored text is not a UUID.
    std::optional<QUuid> usageProfileID() const;
    void setUsageProfileID(const std::optional<QUuid>& id);
    QString appliedAttributionRuleIDsRawValue() const
    {
        return m_appliedAttributionRuleIDsRawValue;
    }
    void setAppliedAttributionRuleIDsRawValue(const QString& v)
    {
        assign(m_appliedAttributionRuleIDsRawValue, v);
    }
    std::optional<QString> userGroupingID() const { return m_userGroupingID; }
    void setUserGroupingID(const std::optional<QString>& v) { assign(m_userGroupingID, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

    // References without inverse: tasks and projects keep no list of their segments.
    IssueTask* task() const;
    void setTask(IssueTask* task);
    Project* project() const;
    void setProject(Project* project);

    // Typed accessors. Only "manual" reads as manual; the setters of the method and the
    // review status stamp updatedAt, the one of the applied rules does not.
    ActivitySegmentSource source() const;
    AttributionMethod attributionMethod() const;
    void setAttributionMethod(AttributionMethod method);
    ActivityReviewStatus typedReviewStatus() const;
    void setTypedReviewStatus(ActivityReviewStatus status);
    QSet<QString> appliedAttributionRuleIDs() const;
    void setAppliedAttributionRuleIDs(const QSet<QString>& ids);

private:
    QDateTime m_startedAt = QDateTime::currentDateTimeUtc();
    std::optional<QDateTime> m_endedAt;
    qint64 m_durationMilliseconds = 0;
    QString m_appBundleId;
    QString m_appName;
    QString m_windowTitleSanitized;
    std::optional<QString> m_browserProfileName;
    std::optional<QString> m_domain;
    std::optional<QString> m_pathSanitized;
    QString m_idleState = QStringLiteral("active");
    QString m_attributionMethodRawValue = QStringLiteral("unassigned");
    double m_confidence = 0;
    QString m_reviewStatus = QStringLiteral("pending");
    QString m_sourceRawValue = QStringLiteral("auto");
    std::optional<QString> m_usageProfileID;
    QString m_appliedAttributionRuleIDsRawValue;
    std::optional<QString> m_userGroupingID;
    Store::ToOneSlot m_task;
    Store::ToOneSlot m_project;
    QDateTime m_createdAt = m_startedAt;
    QDateTime m_updatedAt = m_startedAt;
};
