/*
 * Builds the palette's destination list, narrows it by what was typed, and turns the quick
 * capture's date choices into a schedule. The three functions are independent and work on copies,
 * so the full list stays available when the query changes.
 */
#include "Tasks/Palette/CommandPaletteAction.h"

#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/TaskScheduleDay.h"
#include "Platform/Core/AppLocale.h"

#include <algorithm>

QList<CommandPaletteAction>
CommandPaletteAction::navigationActions(const QList<CommandPaletteAction>& pages,
                                        const QList<Project*>& projects)
{
    QList<CommandPaletteAction> actions = pages;
    for (const Project* project : projects) {
        // The path serves as both the visible title and the filter's text, while the stable ID
        // tells the filter which project is meant.
        const QString path = ProjectStructurePolicy::displayPath(*project);
        actions.append(
            {path, project->parent() ? QStringLiteral("Subprojeto") : QStringLiteral("Projeto"),
             QStringLiteral("folder"), TaskFilter::project(project->stableID(), path)});
    }
    return actions;
}

QList<CommandPaletteAction>
CommandPaletteAction::filtered(const QList<CommandPaletteAction>& actions,
                               const QString& searchText)
{
    const QString query = searchText.trimmed();
    if (query.isEmpty())
        return actions;
    const QLocale locale = Platform::AppLocale::locale();
    // Query and texts are lowered by the same locale, since differing case rules could make equal
    // words miss each other.
    const QString needle = locale.toLower(query);
    const auto contains = [&](const QString& text) {
        return locale.toLower(text).contains(needle);
    };
    QList<CommandPaletteAction> kept;
    std::copy_if(actions.cbegin(), actions.cend(), std::back_inserter(kept),
                 [&](const CommandPaletteAction& action) {
                     return contains(action.title) || contains(action.subtitle);
                 });
    return kept;
}

TaskSchedule CommandPaletteAction::taskSchedule(bool hasScheduledDate, bool hasScheduledTime,
                                                const QDateTime& date, const TaskCalendar& calendar)
{
    if (!hasScheduledDate)
        return TaskSchedule::none();
    if (!hasScheduledTime)
        return TaskSchedule::dateOnly(calendar.day(date));
    const QDateTime local = date.toTimeZone(calendar.timeZone());
    const QTime time = local.time();
    // Rebuilding the time from hour and minute turns 14:05:37 into 14:05:00. If the rebuilt moment
    // is not valid, the date is used as it came.
    const QDateTime minute(local.date(), QTime(time.hour(), time.minute()), calendar.timeZone());
    return TaskSchedule::timed(minute.isValid() ? minute : date);
}
