/*
 * Answers each question from its arguments alone, keeping no state: fixed height steps for the
 * layout, a formatted time range for the label.
 */
#include "Tasks/TodayTimeline/TodayAgendaTaskCardContent.h"

#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskPriority.h"

namespace TodayAgendaTaskCardContent {

int titleLines(double height)
{
    return height >= 44 ? 2 : 1;
}

bool showsScheduleLine(double height)
{
    // The same 44 as in `titleLines`, so the second title line and the schedule line appear
    // together.
    return height >= 44;
}

double verticalPadding(double height)
{
    return height <= 28 ? 0 : 7;
}

std::optional<QString> scheduleLabel(const IssueTask& task, qint64 estimateSeconds,
                                     const QTimeZone& zone)
{
    if (!task.scheduledAt())
        return std::nullopt;
    // A planned duration wins over the estimate, and half an hour stands in when neither is
    // positive: a 09:00 start with 0 and 0 ends at 09:30.
    const qint64 duration = task.plannedDurationSeconds() > 0 ? task.plannedDurationSeconds()
                            : estimateSeconds > 0             ? estimateSeconds
                                                              : 1800;
    const QDateTime start = *task.scheduledAt();
    return formattedPTBR(start, DateStyle::omitted, TimeStyle::shortened, zone) +
           QStringLiteral(" – ") +
           formattedPTBR(start.addSecs(duration), DateStyle::omitted, TimeStyle::shortened, zone) +
           QStringLiteral(" · ") + title(task.priority()).toUpper();
}

} // namespace TodayAgendaTaskCardContent
