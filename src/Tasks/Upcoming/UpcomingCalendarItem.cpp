/*
 * Maps each planner kind to a fixed raw name and to a Portuguese display label, and finds a kind
 * again from its raw name by trying rawValue on every entry of one list.
 */
#include "Tasks/Upcoming/UpcomingCalendarItem.h"

namespace UpcomingCalendarItemKinds {

namespace {
// A new kind must be added here too, or fromRaw won't find it even though rawValue can name it.
constexpr UpcomingCalendarItemKind allKinds[] = {
    UpcomingCalendarItemKind::task, UpcomingCalendarItemKind::jiraTask,
    UpcomingCalendarItemKind::asanaTask, UpcomingCalendarItemKind::routine,
    UpcomingCalendarItemKind::meeting};
} // namespace

QString rawValue(UpcomingCalendarItemKind kind)
{
    switch (kind) {
    case UpcomingCalendarItemKind::task:
        return QStringLiteral("task");
    case UpcomingCalendarItemKind::jiraTask:
        return QStringLiteral("jiraTask");
    case UpcomingCalendarItemKind::asanaTask:
        return QStringLiteral("asanaTask");
    case UpcomingCalendarItemKind::routine:
        return QStringLiteral("routine");
    case UpcomingCalendarItemKind::meeting:
        return QStringLiteral("meeting");
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn about a
    // kind left out.
    return {};
}

std::optional<UpcomingCalendarItemKind> fromRaw(const QString& raw)
{
    // The match is exact and case-sensitive: "jiraTask" is found, while "JiraTask" and the label
    // "Jira" give none.
    for (const UpcomingCalendarItemKind kind : allKinds)
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}

QString label(UpcomingCalendarItemKind kind)
{
    switch (kind) {
    case UpcomingCalendarItemKind::task:
        return QStringLiteral("Tarefa");
    case UpcomingCalendarItemKind::jiraTask:
        return QStringLiteral("Jira");
    case UpcomingCalendarItemKind::asanaTask:
        return QStringLiteral("Asana");
    case UpcomingCalendarItemKind::routine:
        return QStringLiteral("Rotina");
    case UpcomingCalendarItemKind::meeting:
        return QStringLiteral("Reunião/evento");
    }
    return {};
}

} // namespace UpcomingCalendarItemKinds
