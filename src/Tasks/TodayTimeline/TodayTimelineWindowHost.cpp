/*
 * Answers the timeline's requests by passing them on to the placement actions, the meeting actions
 * and the optional store of external tasks, whose results go back to the caller unchanged. The one
 * thing it works out and keeps is the decoded routine list, filled on first read and dropped when
 * the stored value signals a change. creationInputs bundles the same collaborators into callbacks
 * for creating and placing blocks.
 */
#include "Tasks/TodayTimeline/TodayTimelineWindowHost.h"

#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"

#include "Model/Routines/RoutineStore.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/TodayTimeline/TimelineMeetingActions.h"
#include "Tasks/TodayTimeline/TimelinePlacementActions.h"
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"

namespace {

BusyInterval busyInterval(const TimelineInterval& interval)
{
    return {interval.start, interval.end};
}

} // namespace

TodayTimelineWindowHost::TodayTimelineWindowHost(
    TimelinePlacementActions& placements, const TimelineMeetingActions& meetings,
    TimelineMeetingSubmissionCoordinator* meetingSubmission, const QUuid& meetingPresenterID,
    Platform::UserDefaults& defaults, ExternalTaskSurfaceStore* externalTasks)
    : m_placements(placements), m_meetings(meetings), m_meetingSubmission(meetingSubmission),
      m_meetingPresenterID(meetingPresenterID), m_defaults(defaults), m_externalTasks(externalTasks)
{
    // With this object as context, the connection ends when the host is destroyed, so the lambda
    // can't reach a dead m_routines. Changes of other keys leave the list in place.
    connect(&defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String(RoutineStore::storageKey))
            m_routines.reset();
    });
}

QList<TimelineMarker> TodayTimelineWindowHost::externalTaskMarkers(const QDate& day,
                                                                   const QTimeZone& timeZone) const
{
    // Without a store the day simply has no imported cards.
    return m_externalTasks ? m_externalTasks->todayTimelineItems(day, timeZone)
                           : QList<TimelineMarker>{};
}

bool TodayTimelineWindowHost::planExternalTask(const QString& id, const TimelineInterval& interval)
{
    // Without a store nothing is planned and the result is false.
    return m_externalTasks && m_externalTasks->assignTimelineTask(id, interval.start, interval.end);
}

QList<Routine> TodayTimelineWindowHost::routines() const
{
    // Reading may store the missing system routines, which signals the key before it returns.
    if (!m_routines)
        m_routines = RoutineStore::all(m_defaults);
    // Returned by value, so a list already handed out survives a later reset of m_routines.
    return *m_routines;
}

bool TodayTimelineWindowHost::assignTask(const QString& taskID, const TimelineInterval& interval)
{
    return m_placements.assignTimelineTask(taskID, busyInterval(interval));
}

bool TodayTimelineWindowHost::placeRoutineToday(const QString& routineID,
                                                const TimelineInterval& interval)
{
    // The scope is fixed to today here; the placeRoutine callback of creationInputs lets its
    // caller choose it.
    return m_placements.placeTimelineRoutine(routineID, busyInterval(interval),
                                             TimelineRoutinePlacementScope::todayOnly);
}

QFuture<bool> TodayTimelineWindowHost::moveMeeting(const TimelineMarker& meeting,
                                                   const TimelineInterval& interval)
{
    return m_meetings.moveTimelineMeeting(meeting, interval);
}

std::optional<RoutineResponseArchive>
TodayTimelineWindowHost::answerRoutine(const RoutineTimelineAction& action,
                                       const TimelineMarker& item, const QDateTime& now)
{
    return m_placements.answerTimelineRoutine(action, item, now);
}

TimelineCreationInputs TodayTimelineWindowHost::creationInputs() const
{
    TimelineCreationInputs inputs;
    // The callbacks capture the collaborators themselves rather than this host, so they don't
    // depend on its lifetime. The collaborators must still outlive every copy of the inputs.
    TimelinePlacementActions& placements = m_placements;
    inputs.createTask = [&placements](const QString& title, const TimelineInterval& at) {
        return placements.createTimelineTask(title, busyInterval(at));
    };
    ExternalTaskSurfaceStore* externalTasks = m_externalTasks;
    inputs.assignTask = [&placements, externalTasks](const QString& id,
                                                     const TimelineInterval& at) {
        // Both kinds of task arrive through this one callback, told apart by asking the store
        // whether it has the id. Once it does, the store's answer is final: a false is returned as
        // it is and the id is not tried as a board task.
        if (externalTasks && externalTasks->containsTimelineTask(id))
            return externalTasks->assignTimelineTask(id, at.start, at.end);
        return placements.assignTimelineTask(id, busyInterval(at));
    };
    if (externalTasks) {
        // The descriptors and status lines are read once, at this call; inputs already handed out
        // don't follow later changes in the store. Without a store both stay at their defaults.
        inputs.importedTasks = externalTasks->timelineTaskDescriptors();
        for (const ExternalTaskProviderStatusItem& item : externalTasks->statusItems())
            inputs.importedTaskStatusLines << item.message();
    }
    inputs.createRoutine = [&placements](const QString& name, const TimelineInterval& at) {
        return placements.createTimelineRoutine(name, busyInterval(at));
    };
    inputs.placeRoutine = [&placements](const QString& id, const TimelineInterval& at,
                                        TimelineRoutinePlacementScope scope) {
        return placements.placeTimelineRoutine(id, busyInterval(at), scope);
    };
    inputs.meetingDestinations = m_meetings.destinations();
    // The init capture binds to the object m_meetings refers to, so this callback too works
    // without the host.
    inputs.saveMeeting = [&meetings = m_meetings](const TimelineMeetingDraft& draft) {
        return meetings.saveTimelineMeeting(draft);
    };
    inputs.meetingSubmission = m_meetingSubmission;
    inputs.meetingPresenterID = m_meetingPresenterID;
    return inputs;
}
