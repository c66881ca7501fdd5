/*
 * Builds the window's action objects over one shared state and connects them to the callbacks they
 * need. The state is held by reference, also in the two message callbacks, so it must outlive this
 * object.
 */
#include "App/MainWindow/MainWindowActions.h"

#include "App/MainWindow/MainWindowState.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Timeline/Creation/TimelineRoutineDayPlacementPolicy.h"

namespace {

// Placements are worked out with the calendar current at the call, not one kept from construction.
QList<RoutineScheduleExceptionPlacement> dayPlacementsOf(const Routine& routine,
                                                         const BusyInterval& interval)
{
    return TimelineRoutineDayPlacementPolicy::placements(routine, {interval.start, interval.end},
                                                         TaskCalendar::current());
}

} // namespace

MainWindowActions::MainWindowActions(
    MainWindowState& state, TaskCreation& taskCreation, Platform::UserDefaults& defaults,
    bool isIsolated, std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders,
    DayOrganizer::Sources dayOrganizerSources,
    std::function<void(const QList<Routine>&)> synchronizeRoutines,
    TimelineMeetingCalendars* meetingCalendars)
    : m_tasks(state, std::move(synchronizeTaskReminders)), m_openings(state), m_quickFilters(state),
      m_timelinePlacements(state, taskCreation, defaults, isIsolated,
                           {.dayPlacements = &dayPlacementsOf,
                            .synchronizeRoutines = std::move(synchronizeRoutines)}),
      m_timelineMeetings(
          meetingCalendars,
          {.error = [&state](const QString& message) { state.setSaveErrorMessage(message); },
           .info = [&state](const QString& message) { state.setInfoMessage(message); }}),
      m_dayOrganizer(state, defaults, std::move(dayOrganizerSources))
{
}

MainWindowStartupWork MainWindowActions::startupWork(MainWindowStartupWork work)
{
    // Both hooks of the incoming work are replaced, whatever they held, and its other members pass
    // through unchanged. The new ones capture this object's address, so it must stay in place for
    // as long as the returned work can run.
    work.maybeAutoOrganizeDay = [this] { m_dayOrganizer.maybeAutoOrganizeDay(); };
    work.organizeDay = [this] { m_dayOrganizer.organizeDay(); };
    return work;
}
