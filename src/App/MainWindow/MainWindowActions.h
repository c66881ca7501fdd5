// The actions one main window performs for the screens it hosts, in one place: the openings
// of the activity detail and the creation forms, the changes to tasks, projects, tags,
// checklists and dependencies, the saved quick filters,
// the placements on the timeline, the save of a meeting drawn there, and the organisation of
// the day, with the start-up hooks that run the latter.
#pragma once

#include "App/MainWindow/MainWindowStartupWork.h"
#include "App/MainWindow/NavigationOpenings.h"
#include "Tasks/Actions/QuickFilterActions.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Planning/DayOrganizer.h"
#include "Tasks/TodayTimeline/TimelineMeetingActions.h"
#include "Tasks/TodayTimeline/TimelinePlacementActions.h"

class MainWindowActions {
public:
    // `synchronizeTaskReminders` is run after deletions; `taskCreation` saves timeline blocks.
    // `synchronizeRoutines` replans the routine notifications after a timeline change.
    // `meetingCalendars` take the timeline's meetings; none offers no calendar.
    MainWindowActions(MainWindowState& state, TaskCreation& taskCreation,
                      Platform::UserDefaults& defaults, bool isIsolated,
                      std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders,
                      DayOrganizer::Sources dayOrganizerSources = {},
                      std::function<void(const QList<Routine>&)> synchronizeRoutines = {},
                      TimelineMeetingCalendars* meetingCalendars = nullptr);

    TaskActions& tasks() { return m_tasks; }
    NavigationOpenings& openings() { return m_openings; }
    QuickFilterActions& quickFilters() { return m_quickFilters; }
    TimelinePlacementActions& timelinePlacements() { return m_timelinePlacements; }
    const TimelineMeetingActions& timelineMeetings() const { return m_timelineMeetings; }
    DayOrganizer& dayOrganizer() { return m_dayOrganizer; }

    // `work` with what these actions fill in: the daily and the periodic day organisation.
    MainWindowStartupWork startupWork(MainWindowStartupWork work = {});

private:
    TaskActions m_tasks;
    NavigationOpenings m_openings;
    QuickFilterActions m_quickFilters;
    TimelinePlacementActions m_timelinePlacements;
    TimelineMeetingActions m_timelineMeetings;
    DayOrganizer m_dayOrganizer;
};
