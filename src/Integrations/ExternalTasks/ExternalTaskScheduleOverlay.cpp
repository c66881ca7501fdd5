/*
 * Holds one local plan for an imported task and carries it to and from JSON. make turns a
 * TaskSchedule into fields, so a day and a start never stand together, and toJson writes those
 * fields. fromJson checks the raw fields, rebuilds a TaskSchedule and passes it through make
 * again, so both ways in obey the same rules. Where make silently drops a duration that does not
 * fit, fromJson reports an error.
 */
#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlay.h"

#include "Integrations/ExternalTasks/ExternalTask.h"
#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"

#include <limits>

using Platform::failure;

namespace {

// Both ends count: 1 and longestEstimateSeconds pass, 0 does not. make and fromJson share this
// test, so a duration that make kept is accepted again on reading.
bool isSafeDuration(qint64 seconds)
{
    return seconds >= 1 && seconds <= ExternalTask::longestEstimateSeconds;
}

// A missing field arrives as undefined, which is no number, so it gives none just as a string
// does. The bounds are applied before the value becomes a UTC time.
std::optional<QDateTime> millisecondsDate(const QJsonValue& value)
{
    using Platform::CheckedNumber::farthestDateMilliseconds;
    if (!value.isDouble())
        return std::nullopt;
    const auto milliseconds = Platform::CheckedNumber::truncated(
        value.toDouble(), -farthestDateMilliseconds, farthestDateMilliseconds);
    if (!milliseconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(milliseconds.value(), Qt::UTC);
}

} // namespace

ExternalTaskScheduleOverlay::ExternalTaskScheduleOverlay(ExternalTaskScopedIdentity scopedIdentity)
    : m_scopedIdentity(std::move(scopedIdentity))
{
}

ExternalTaskScheduleOverlay ExternalTaskScheduleOverlay::make(
    const ExternalTaskScopedIdentity& scopedIdentity, const TaskSchedule& schedule,
    std::optional<qint64> plannedDurationSeconds, const QDateTime& updatedAt)
{
    ExternalTaskScheduleOverlay overlay(scopedIdentity);
    overlay.m_updatedAt = updatedAt;
    switch (schedule.kind()) {
    case TaskSchedule::Kind::dateOnly:
        overlay.m_scheduledDayKey = schedule.day()->rawValue();
        break;
    case TaskSchedule::Kind::timed:
        overlay.m_scheduledAt = schedule.start();
        // A length out of range is left out while the start still stands; the caller can tell only
        // from plannedDurationSeconds().
        if (plannedDurationSeconds && isSafeDuration(*plannedDurationSeconds))
            overlay.m_plannedDurationSeconds = plannedDurationSeconds;
        break;
    case TaskSchedule::Kind::none:
        break;
    }
    return overlay;
}

QJsonObject ExternalTaskScheduleOverlay::toJson() const
{
    // The day key is written even when empty, because fromJson insists on a string there; an empty
    // one means a start or no schedule at all.
    QJsonObject json{{QStringLiteral("scopedIdentity"), m_scopedIdentity.toJson()},
                     {QStringLiteral("scheduledDayKey"), m_scheduledDayKey},
                     {QStringLiteral("updatedAt"), double(m_updatedAt.toMSecsSinceEpoch())}};
    if (m_scheduledAt)
        json.insert(QStringLiteral("scheduledAt"), double(m_scheduledAt->toMSecsSinceEpoch()));
    if (m_plannedDurationSeconds)
        json.insert(QStringLiteral("plannedDurationSeconds"), *m_plannedDurationSeconds);
    return json;
}

Platform::Result<ExternalTaskScheduleOverlay, QString>
ExternalTaskScheduleOverlay::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return failure(QStringLiteral("Expected to decode a dictionary."));
    const QJsonObject fields = json.toObject();
    if (!fields.contains(QStringLiteral("scopedIdentity")))
        return failure(QStringLiteral("No value associated with key \"scopedIdentity\"."));
    const auto identity =
        ExternalTaskScopedIdentity::fromJson(fields.value(QStringLiteral("scopedIdentity")));
    if (!identity)
        return failure(identity.error());
    const QJsonValue dayKey = fields.value(QStringLiteral("scheduledDayKey"));
    if (!dayKey.isString())
        return failure(QStringLiteral("scheduledDayKey: Expected to decode a string."));
    const QJsonValue start = fields.value(QStringLiteral("scheduledAt"));
    std::optional<QDateTime> scheduledAt;
    // Absent and null both mean no start. The assignment inside the condition runs only for a
    // present value, and its empty result signals the failure.
    if (!start.isUndefined() && !start.isNull() && !(scheduledAt = millisecondsDate(start)))
        return failure(QStringLiteral("scheduledAt: Expected to decode a number."));
    const QJsonValue length = fields.value(QStringLiteral("plannedDurationSeconds"));
    std::optional<qint64> duration;
    if (!length.isUndefined() && !length.isNull()) {
        const auto seconds =
            Platform::CheckedNumber::integer(length.toDouble(), std::numeric_limits<qint64>::min(),
                                             std::numeric_limits<qint64>::max());
        if (!length.isDouble() || !seconds)
            return failure(
                QStringLiteral("plannedDurationSeconds: Expected to decode an integer."));
        duration = seconds.value();
    }
    const auto updatedAt = millisecondsDate(fields.value(QStringLiteral("updatedAt")));
    if (!updatedAt)
        return failure(QStringLiteral("updatedAt: Expected to decode a number."));

    const QString day = dayKey.toString();
    TaskSchedule schedule;
    if (!scheduledAt) {
        if (!day.isEmpty()) {
            // A duration beside a day is refused here, although make would merely drop it; toJson
            // never writes the two together.
            const auto parsed = TaskScheduleDay::fromRaw(day);
            if (!parsed || duration)
                return failure(QStringLiteral("scheduledDayKey: Date-only overlay is invalid."));
            schedule = TaskSchedule::dateOnly(*parsed);
        } else if (duration) {
            return failure(QStringLiteral(
                "plannedDurationSeconds: Unscheduled overlay cannot contain a duration."));
        }
    } else {
        if (!day.isEmpty())
            return failure(
                QStringLiteral("scheduledDayKey: Timed overlay cannot also contain a civil day."));
        if (duration && !isSafeDuration(*duration))
            return failure(QStringLiteral(
                "plannedDurationSeconds: Overlay duration is outside the safe range."));
        schedule = TaskSchedule::timed(*scheduledAt);
    }
    return make(identity.value(), schedule, duration, *updatedAt);
}
