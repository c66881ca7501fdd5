// One entry of the upcoming planner: a task, an imported Jira or Asana task, a routine
// occurrence or a meeting, on one time axis. Ids are "task:", "external-task:", "routine:" or
// "event:" followed by the source's id, so they are unique across kinds.
#pragma once

#include "Timeline/CalendarEventSummary.h"

#include <QDateTime>
#include <QString>
#include <optional>

enum class UpcomingCalendarItemKind { task, jiraTask, asanaTask, routine, meeting };

// Where the length between start and end comes from.
enum class UpcomingCalendarDurationSource { planned, estimated, declared, unspecified };

struct UpcomingCalendarItem {
    QString id;
    QString sourceID;
    QString title;
    UpcomingCalendarItemKind kind = UpcomingCalendarItemKind::task;
    QDateTime start;
    QDateTime end;
    // Whole-day entries take no place on the time scale.
    bool isAllDay = false;
    std::optional<QDateTime> createdAt;
    std::optional<QString> routineID;
    CalendarParticipationStatus participationStatus = CalendarParticipationStatus::accepted;
    // Only a routine occurrence already answered as done.
    bool isCompleted = false;
    UpcomingCalendarDurationSource durationSource = UpcomingCalendarDurationSource::unspecified;

    bool operator==(const UpcomingCalendarItem&) const = default;
};

namespace UpcomingCalendarItemKinds {
// "task", "jiraTask", "asanaTask", "routine", "meeting".
QString rawValue(UpcomingCalendarItemKind kind);
std::optional<UpcomingCalendarItemKind> fromRaw(const QString& raw);
// What every text of a card calls the kind: "Tarefa", "Jira", "Asana", "Rotina",
// "Reunião/evento".
QString label(UpcomingCalendarItemKind kind);
} // namespace UpcomingCalendarItemKinds
