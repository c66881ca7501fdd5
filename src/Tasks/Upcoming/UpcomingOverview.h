// The records of the overview of the coming days: the neutral item the planner hands in, one
// item's interval clipped to a day, the figures of a day and of the whole horizon, and the
// report the overview popover shows. Plain values, in memory only.
#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QUuid>
#include <optional>

enum class UpcomingOverviewItemKind { task, routine, meeting };

namespace UpcomingOverviewItemKinds {
QString rawValue(UpcomingOverviewItemKind kind);
std::optional<UpcomingOverviewItemKind> fromRaw(const QString& raw);
} // namespace UpcomingOverviewItemKinds

struct UpcomingOverviewItem {
    QString id;
    QString title;
    UpcomingOverviewItemKind kind = UpcomingOverviewItemKind::task;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;
    // 0 or less: no known load.
    qint64 loadSeconds = 0;

    // A start and a later end.
    bool hasInterval() const { return startsAt && endsAt && *endsAt > *startsAt; }
    bool operator==(const UpcomingOverviewItem&) const = default;
};

struct UpcomingOverviewTimedBlock {
    QString title;
    UpcomingOverviewItemKind kind = UpcomingOverviewItemKind::task;
    QDateTime startsAt;
    QDateTime endsAt;
    bool operator==(const UpcomingOverviewTimedBlock&) const = default;
};

struct UpcomingOverviewIntervalMetrics {
    int occupiedMinutes = 0;
    int overlapMinutes = 0;
    int overlappingBlockCount = 0;
    int usefulGapCount = 0;
    int largestUsefulGapMinutes = 0;
    bool operator==(const UpcomingOverviewIntervalMetrics&) const = default;
};

struct UpcomingOverviewDay {
    QDateTime date;
    int taskCount = 0;
    int routineCount = 0;
    int meetingCount = 0;
    int plannedItemCount = 0;
    int plannedMinutes = 0;
    QStringList titles;
    QList<UpcomingOverviewTimedBlock> timedBlocks;
    UpcomingOverviewIntervalMetrics metrics;

    const QDateTime& id() const { return date; }
    bool operator==(const UpcomingOverviewDay&) const = default;
};

struct UpcomingOverviewSnapshot {
    int horizonDays = 7;
    QDateTime startsAt;
    QList<UpcomingOverviewDay> days;
    int scheduledItemCount = 0;
    int taskCount = 0;
    int routineCount = 0;
    int meetingCount = 0;
    int plannedItemCount = 0;
    int timedBlockCount = 0;
    int unscheduledTaskCount = 0;
    int overdueTaskCount = 0;
    bool calendarDataComplete = false;

    QList<UpcomingOverviewDay> daysWithoutTasksOrMeetings() const;
    QList<UpcomingOverviewDay> daysWithUsefulGaps() const;
    QList<UpcomingOverviewDay> daysWithOverlaps() const;
    // 480 occupied minutes or more, any overlap, or eight tasks and meetings or more.
    QList<UpcomingOverviewDay> overloadedDays() const;

    bool operator==(const UpcomingOverviewSnapshot&) const = default;
};

struct UpcomingOverviewReport {
    QUuid id;
    UpcomingOverviewSnapshot snapshot;
    QString summary;
    QStringList suggestions;
    // Written by the on-device model, not by the fixed rules.
    bool generatedOnDevice = false;

    bool operator==(const UpcomingOverviewReport&) const = default;
};
