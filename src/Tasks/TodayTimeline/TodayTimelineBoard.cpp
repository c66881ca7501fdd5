/*
 * Turns tasks, routines and markers into one laid-out day and tells listeners what changed.
 * Setters store an input and end in `refresh`, which reads markers and tasks, lets the lane lay
 * them out, replaces `m_day` and `m_laid` together and then emits `changed`. Markers and tasks are
 * cached between refreshes, so a setter whose input the cache check cannot see has to invalidate
 * it first. Selection and draft edits skip the layout and only announce. Card moves go from a
 * proposal through confirmation to the host, and a refresh follows its answer.
 */
#include "Tasks/TodayTimeline/TodayTimelineBoard.h"

#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Tasks/Planning/TaskDurations.h"
#include "Tasks/TodayTimeline/TimelineCreationChoices.h"

#include <algorithm>

TodayTimelineBoard::TodayTimelineBoard(Platform::UserDefaults& defaults, TodayTimelineHost& host,
                                       const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_host(host), m_clock(clock),
      m_calendar(TaskCalendar::current())
{
}

QDateTime TodayTimelineBoard::now() const
{
    return m_clock.now().toLocalTime();
}

void TodayTimelineBoard::setCalendar(const TaskCalendar& calendar)
{
    // The calendar is not part of `m_inputs`, so comparing inputs would not notice the change.
    // Both caches are dropped by hand, otherwise a refresh on the same day and zone would keep
    // entries computed with the old calendar.
    m_calendar = calendar;
    m_markersReadFrom.reset();
    m_tasksGiven = true;
    refresh();
}

void TodayTimelineBoard::setTasks(const QList<IssueTask*>& tasks)
{
    m_tasks = tasks;
    // Set even when the list holds the same pointers, since a task's own fields may have changed
    // behind them.
    m_tasksGiven = true;
    refresh();
}

void TodayTimelineBoard::setEngagementKinds(const QSet<TimelineEngagementKind>& kinds)
{
    m_inputs.visibleEngagementKinds = kinds;
    m_tasksGiven = true;
    refresh();
}

void TodayTimelineBoard::setIntegrationMarkers(const QList<TimelineMarker>& markers)
{
    m_inputs.integrationMarkers = markers;
    refresh();
}

void TodayTimelineBoard::loadIntegrationMarkers()
{
    m_integration = IntegrationMarkers::load(calendarSource, now(), m_localAccountResetInProgress,
                                             isIsolated, m_integration);
    setIntegrationMarkers(m_integration.markers);
}

void TodayTimelineBoard::setLocalAccountResetInProgress(bool inProgress)
{
    if (inProgress == m_localAccountResetInProgress)
        return;
    m_localAccountResetInProgress = inProgress;
    // The draft's removal needs no announcement of its own: `loadIntegrationMarkers` below ends in
    // a refresh, which emits `changed`.
    if (inProgress) {
        m_draft.reset();
        setDropMessage(resetMessage);
    }
    loadIntegrationMarkers();
}

void TodayTimelineBoard::setSelectedTask(IssueTask* task)
{
    if (task == m_selectedTask)
        return;
    // The keys are collected before the member changes, because `isSelected` reads it. The
    // announcement then covers both the card that loses the selection and the one that gains it.
    const QSet<QString> before = selectedKeys();
    m_selectedTask = task;
    announceSelection(before);
}

void TodayTimelineBoard::reloadRoutineResponses()
{
    m_inputs.routineResponses = RoutineResponseStore::archive(m_defaults);
    refresh();
}

double TodayTimelineBoard::laneWidth(double totalTaskWidth)
{
    // A total of 1000 leaves 1000 - 17 - 300 = 683 for the lane; a total of 700 would leave 383,
    // so the minimum of 420 applies.
    return std::max(totalTaskWidth - dividerWidth - trayWidth, minimumLaneWidth);
}

void TodayTimelineBoard::readMarkers(Day& day, const QDateTime& now, bool sameDay)
{
    const QTimeZone zone = m_calendar.timeZone();
    m_inputs.routines = m_host.routines();
    // The day is taken in the calendar's zone, as `now` is in local time: 23:30 at UTC-3 is
    // already the next date in UTC.
    m_inputs.externalTaskMarkers = m_host.externalTaskMarkers(now.toTimeZone(zone).date(), zone);
    // Compared only after the routines and external markers above were fetched again, so that a
    // change in them counts. When nothing differs, the lane is not called and keeps the entries it
    // read before.
    if (sameDay && m_inputs == m_markersReadFrom) {
        day.items = m_day.items;
        return;
    }
    day.items = TodayTimelineItems::timelineItems(m_inputs, now, m_calendar);
    m_lane.readMarkers(TodayTimelineLane::entries(
                           TodayAgendaLaneLogic::unsortedEntries({}, day.items, now, m_calendar)),
                       sameDay);
    m_markersReadFrom = m_inputs;
}

void TodayTimelineBoard::readTasks(Day& day, const QDateTime& now, bool sameDay)
{
    // A new day or zone forces a read even when no tasks were given, because the entries are
    // computed for `now` and the calendar.
    if (sameDay && !m_tasksGiven) {
        day.timedTasks = m_day.timedTasks;
        day.unscheduledTasks = m_day.unscheduledTasks;
        return;
    }
    const bool showsTasks = TimelineEngagementFilter::shows(m_inputs.visibleEngagementKinds,
                                                            TimelineEngagementKind::task);
    QList<TodayAgendaTask> agendaTasks;
    QList<IssueTask*> tasks;
    // With tasks filtered out, both day lists and the lane's tasks become empty, while `m_tasks`
    // stays whole for `creationInputs`.
    if (showsTasks) {
        agendaTasks.reserve(m_tasks.size());
        for (IssueTask* task : m_tasks) {
            agendaTasks.append(TodayTimelineItems::agendaTask(*task));
            (task->scheduledAt() ? day.timedTasks : day.unscheduledTasks).append(task);
        }
        tasks = m_tasks;
    }
    m_lane.readTasks(TodayAgendaLaneLogic::unsortedEntries(agendaTasks, {}, now, m_calendar),
                     std::move(tasks), sameDay);
    m_tasksGiven = false;
}

void TodayTimelineBoard::refresh()
{
    const QDateTime now = this->now();
    const QTimeZone zone = m_calendar.timeZone();
    Day day;
    day.window = TodayTimelineItems::window(now, m_calendar);
    // False on the first refresh too, as `m_laidOutZone` starts as an invalid zone, so everything
    // is read once.
    const bool sameDay = zone == m_laidOutZone && day.window == m_day.window;
    readMarkers(day, now, sameDay);
    readTasks(day, now, sameDay);
    TodayTimelineLane::Laid laid = m_lane.layOut(day.window, sameDay, m_laid);
    // Another zone moves every card.
    laid.change.everyCard = zone != m_laidOutZone;
    day.scale = laid.scale;
    day.timelineHeight = laid.timelineHeight;
    day.workBoundaries = laid.workBoundaries;
    day.rows = laid.rows;
    // All state is replaced before `announce`, since slots of `changed` read the day, the rows and
    // the layout time back from the board.
    m_day = std::move(day);
    m_laid = std::move(laid);
    m_laidOutZone = zone;
    m_laidOutAt = now;
    announce(m_laid.change);
}

const TodayTimelineBoard::Row* TodayTimelineBoard::row(const QString& key) const
{
    const auto index = m_laid.rowIndex.constFind(key);
    // The index comes from the same layout as `m_day.rows`, so the two must be replaced together.
    // The pointer goes stale at the next refresh; don't hold it across one.
    return index == m_laid.rowIndex.cend() ? nullptr : &m_day.rows[*index];
}

QSet<QString> TodayTimelineBoard::selectedKeys() const
{
    QSet<QString> keys;
    for (const Row& row : m_day.rows)
        if (isSelected(row))
            keys.insert(row.key);
    return keys;
}

void TodayTimelineBoard::announce(Change change)
{
    // Stored before the signal, so that a slot can ask `lastChange` what to redraw.
    m_change = std::move(change);
    emit changed();
}

void TodayTimelineBoard::announceSelection(const QSet<QString>& selectedBefore)
{
    announce({false, selectedBefore + selectedKeys()});
}

bool TodayTimelineBoard::isSelected(const Row& row) const
{
    // Task rows compare by pointer. Rows without a task must carry a marker, which is dereferenced
    // unchecked below.
    if (row.task)
        return row.task == m_selectedTask;
    const QString& id = row.entry.marker()->id;
    return m_selectedItemID == id || (m_selectedMeeting && m_selectedMeeting->id == id);
}

void TodayTimelineBoard::selectRow(const QString& key)
{
    const Row* row = this->row(key);
    if (!row)
        return;
    const QSet<QString> before = selectedKeys();
    if (row->task) {
        m_selectedItemID.reset();
        // The board only asks for the selection here; `m_selectedTask` changes when
        // `setSelectedTask` is called. `row` must not be used after this signal, as a slot may
        // refresh the board.
        emit taskSelectionRequested(row->task);
    } else {
        m_selectedItemID = row->entry.marker()->id;
    }
    announceSelection(before);
}

void TodayTimelineBoard::selectMeeting(const std::optional<TimelineMarker>& meeting)
{
    const QSet<QString> before = selectedKeys();
    m_selectedMeeting = meeting;
    announceSelection(before);
}

void TodayTimelineBoard::clearTimelineSelectionIf(const QString& markerID)
{
    // Does nothing when another marker has been selected meanwhile, so a late call cannot clear
    // the newer selection.
    if (m_selectedItemID == markerID) {
        const QSet<QString> before = selectedKeys();
        m_selectedItemID.reset();
        announceSelection(before);
    }
}

bool TodayTimelineBoard::isResetting() const
{
    return m_localAccountResetInProgress;
}

void TodayTimelineBoard::dragDraft(double anchorY, double currentY)
{
    if (isResetting())
        return;
    // The last argument tells the drag's direction, true when it runs downwards or has not moved.
    const TimelineInterval interval = TodayTimelineDraftLogic::interval(
        m_day.scale.date(anchorY), m_day.scale.date(currentY), m_day.window, anchorY <= currentY);
    // The id is made once and kept for the rest of the drag, so each step updates the same block
    // instead of starting a new one.
    m_draft = TimelineDraftInterval{m_draft ? m_draft->id : QUuid::createUuid(), interval};
    announce({false, {}});
}

void TodayTimelineBoard::finishDraft(double anchorY, double currentY)
{
    // Checked here as well because `dragDraft` would return silently, and `draftFinished` must not
    // be emitted for a drag that was refused.
    if (isResetting()) {
        m_draft.reset();
        setDropMessage(resetMessage);
        announce({false, {}});
        return;
    }
    dragDraft(anchorY, currentY);
    emit draftFinished();
}

void TodayTimelineBoard::discardDraft()
{
    m_draft.reset();
    announce({false, {}});
}

void TodayTimelineBoard::setDraftInterval(const TimelineInterval& interval)
{
    if (!m_draft)
        return;
    m_draft->interval = interval;
    announce({false, {}});
}

TimelineCreationInputs TodayTimelineBoard::creationInputs() const
{
    TimelineCreationInputs inputs = m_host.creationInputs();
    inputs.timeZone = m_calendar.timeZone();
    inputs.openTasks = TimelineCreationChoices::openTasks(m_tasks);
    // Routine choices are worked out for the draft's start, or for the present moment when there
    // is no draft.
    inputs.routines = TimelineCreationChoices::routines(
        m_inputs.routines, m_draft ? m_draft->interval.start : now(), m_calendar);
    return inputs;
}

void TodayTimelineBoard::finishCardDrag(const QString& key, double translationY)
{
    const Row* row = this->row(key);
    if (!row)
        return;
    std::optional<TimelineMoveProposal> proposal;
    if (const TimelineMarker* marker = row->entry.marker()) {
        proposal = TimelineMoves::forMarker(*marker, translationY, m_day.window);
    } else if (row->task) {
        proposal = TimelineMoves::forTask(
            row->task->stableID(), row->task->title(), row->task->scheduledAt(),
            TaskDurations::estimateSeconds(*row->task), translationY, m_day.window);
    }
    // Without a proposal, an earlier pending move is left as it was. With one, nothing is stored
    // until `applyPendingMove`.
    if (!proposal)
        return;
    m_pendingMove = proposal;
    announce({false, {}});
}

void TodayTimelineBoard::applyPendingMove()
{
    if (!m_pendingMove || m_isMovingMeeting)
        return;
    // A copy, because `m_pendingMove` is reset before the proposal is used below.
    const TimelineMoveProposal proposal = *m_pendingMove;
    if (proposal.source.kind == TimelineMoveSource::Kind::meeting) {
        m_isMovingMeeting = true;
        // A canceled future is turned into false, so the continuation still runs, clears the
        // moving flag and reports the failure; otherwise further moves would stay blocked. Passing
        // `this` as context ties the continuation to the board's thread and lifetime.
        m_host.moveMeeting(*proposal.source.meeting, proposal.interval)
            .onCanceled(this, [] { return false; })
            .then(this, [this](bool stored) {
                m_isMovingMeeting = false;
                m_pendingMove.reset();
                if (!stored)
                    setDropMessage(TimelineMoves::failureText(TimelineMoveSource::Kind::meeting));
                refresh();
            });
        return;
    }
    m_pendingMove.reset();
    bool stored = false;
    switch (proposal.source.kind) {
    case TimelineMoveSource::Kind::localTask:
        stored = m_host.assignTask(proposal.source.id, proposal.interval);
        break;
    case TimelineMoveSource::Kind::externalTask:
        stored = m_host.planExternalTask(proposal.source.id, proposal.interval);
        break;
    case TimelineMoveSource::Kind::routine:
        stored = m_host.placeRoutineToday(proposal.source.id, proposal.interval);
        // `m_inputs` holds a copy of the routine history, which `refresh` does not reload by
        // itself, unlike the routines.
        if (stored)
            m_inputs.routineResponses = RoutineResponseStore::archive(m_defaults);
        break;
    // Not reached, as meetings returned above.
    case TimelineMoveSource::Kind::meeting:
        break;
    }
    if (!stored)
        setDropMessage(TimelineMoves::failureText(proposal.source.kind));
    // Runs after a refusal too, since this is what announces that the pending move is gone.
    refresh();
}

void TodayTimelineBoard::cancelPendingMove()
{
    m_pendingMove.reset();
    announce({false, {}});
}

void TodayTimelineBoard::handleRoutineAction(const RoutineTimelineAction& action,
                                             const TimelineMarker& item)
{
    const auto stored = m_host.answerRoutine(action, item, now());
    if (!stored)
        return;
    // Takes the history the host returned instead of reading the store again. A refused answer
    // leaves the board untouched and sets no message.
    m_inputs.routineResponses = *stored;
    refresh();
}

void TodayTimelineBoard::setDropMessage(const QString& message)
{
    m_dropMessage = message;
    emit dropMessageChanged();
}

void TodayTimelineBoard::clearDropMessage()
{
    m_dropMessage.reset();
    emit dropMessageChanged();
}

#include "moc_TodayTimelineBoard.cpp"
