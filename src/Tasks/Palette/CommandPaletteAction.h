// The command palette's rules apart from its sheet: the destinations it lists (the pages the
// window's areas registered, then every project), the narrowing by the typed text and the schedule
// its quick capture gives a new task.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskSchedule.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Project;

struct CommandPaletteAction {
    QString title;
    QString subtitle;
    QString icon;
    TaskFilter filter;

    QString id() const { return subtitle + u'-' + title + u'-' + filter.id(); }
    bool operator==(const CommandPaletteAction&) const = default;

    // `pages`, then one per project in the order given, titled by its path.
    static QList<CommandPaletteAction> navigationActions(const QList<CommandPaletteAction>& pages,
                                                         const QList<Project*>& projects);
    // The actions whose title, or else subtitle, contains the trimmed query, letter case
    // ignored; all of them for a blank query. Order kept.
    static QList<CommandPaletteAction> filtered(const QList<CommandPaletteAction>& actions,
                                                const QString& searchText);
    // No schedule without a date; the day of `date` without a time; else `date` to the minute.
    static TaskSchedule taskSchedule(bool hasScheduledDate, bool hasScheduledTime,
                                     const QDateTime& date, const TaskCalendar& calendar);
};
