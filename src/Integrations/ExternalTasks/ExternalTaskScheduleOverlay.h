// The user's own plan of an imported task, kept only on this computer and never written back
// to the provider: a start (with an optional length), a day, or explicitly no schedule.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskScopedIdentity.h"
#include "Model/Tasks/TaskSchedule.h"

#include <QDateTime>
#include <QJsonObject>

namespace Platform {
template <class T, class E> class Result;
}

class ExternalTaskScheduleOverlay {
public:
    // The schedule decides the shape: a day drops the duration, a start keeps it only within
    // 1 second to 366 days, none keeps nothing.
    static ExternalTaskScheduleOverlay make(const ExternalTaskScopedIdentity& scopedIdentity,
                                            const TaskSchedule& schedule,
                                            std::optional<qint64> plannedDurationSeconds,
                                            const QDateTime& updatedAt);

    const ExternalTaskScopedIdentity& scopedIdentity() const { return m_scopedIdentity; }
    // Empty unless the plan is a day.
    const QString& scheduledDayKey() const { return m_scheduledDayKey; }
    const std::optional<QDateTime>& scheduledAt() const { return m_scheduledAt; }
    const std::optional<qint64>& plannedDurationSeconds() const { return m_plannedDurationSeconds; }
    const QDateTime& updatedAt() const { return m_updatedAt; }
    QString id() const { return m_scopedIdentity.storageKey(); }

    // Dates as milliseconds since 1970; "scheduledAt" and "plannedDurationSeconds" only when
    // present.
    QJsonObject toJson() const;
    // The shape is checked before the overlay is made again; the error is a debug text.
    static Platform::Result<ExternalTaskScheduleOverlay, QString> fromJson(const QJsonValue& json);

    bool operator==(const ExternalTaskScheduleOverlay&) const = default;

private:
    ExternalTaskScheduleOverlay(ExternalTaskScopedIdentity scopedIdentity);

    ExternalTaskScopedIdentity m_scopedIdentity;
    QString m_scheduledDayKey;
    std::optional<QDateTime> m_scheduledAt;
    std::optional<qint64> m_plannedDurationSeconds;
    QDateTime m_updatedAt;
};
