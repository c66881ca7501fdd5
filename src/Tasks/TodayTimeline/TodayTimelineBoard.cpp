#include "Tasks/TodayTimeline/TodayTimelineBoard.h"

#include "Model/Projects/Project.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Tasks/Planning/TaskDurations.h"
#include "Tasks/TodayTimeline/RoutineTimelineResponses.h"
#include "Tasks/TodayTimeline/TimelineCreationChoices.h"
#include "Timeline/TimelineCardContent.h"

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
    m_calendar = calendar;
    refresh();
}

void TodayTimelineBoard::setTasks(const QList<IssueTask*>& tasks)
{
    m_tasks = tasks;
    refresh();
}

void TodayTimelineBoard::setEngagementKinds(const QSet<TimelineEngagementKind>& kinds)
{
    m_inputs.visibleEngagementKinds = kinds;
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
    m_selectedTask = task;
    emit changed();
}

void TodayTimelineBoard::reloadRoutineResponses()
{
    m_inputs.routineResponses = RoutineResponseStore::archive(m_defaults);
    refresh();
}

double TodayTimelineBoard::laneWidth(double totalTaskWidth)
{
    return std::max(totalTaskWidth - dividerWidth - trayWidth, minimumLaneWidth);
}

void TodayTimelineBoard::refresh()
{
    const QDateTime now = this->now();
    m_inputs.routines = m_host.routines();
    m_inputs.externalTaskMarkers = m_host.externalTaskMarkers(
        now.toTimeZone(m_calendar.timeZone()).date(), m_calendar.timeZone());
    Day day;
    day.window = TodayTimelineItems::window(now, m_calendar);
    day.items = TodayTimelineItems::timelineItems(m_inputs, now, m_calendar);
    const bool showsTasks = TimelineEngagementFilter::shows(m_inputs.visibleEngagementKinds,
                                                            TimelineEngagementKind::task);
    QList<TodayAgendaTask> agendaTasks;
    QHash<QString, IssueTask*> byID;
    if (showsTasks) {
        for (IssueTask* task : m_tasks) {
            agendaTasks.append(TodayTimelineItems::agendaTask(*task));
            if (!byID.contains(task->stableID()))
                byID.insert(task->stableID(), task);
            (task->scheduledAt() ? day.timedTasks : day.unscheduledTasks).append(task);
        }
    }
    const QList<TodayAgendaEntry> all =
        TodayTimelineItems::agendaEntries(agendaTasks, day.items, now, m_calendar);
    day.scale = TodayTimelineItems::scale(day.window, all);
    day.timelineHeight = day.scale.y(day.window.end) + 24;

    QList<TodayAgendaEntry> entries;
    for (const TodayAgendaEntry& entry : all) {
        if (const TimelineMarker* marker = entry.marker(); marker && marker->isWorkBoundary())
            day.workBoundaries.append(*marker);
        else if (!entry.task() || entry.task()->scheduledAt ||
                 byID.value(entry.task()->id)->scheduledAt())
            entries.append(entry);
    }
    QList<TodayAgendaLaneMeasurement> measurements;
    for (const TodayAgendaEntry& entry : entries) {
        const std::optional<QDateTime> start = entry.start();
        const double y = start ? day.scale.y(*start) : day.timelineHeight + 10;
        const std::optional<QDateTime> created =
            entry.marker() ? entry.marker()->createdAt : entry.task()->createdAt;
        measurements.append({entry.id(), y, TodayTimelineItems::agendaHeight(entry), created});
    }
    const auto placements =
        TodayAgendaLaneLayoutLogic::byID(TodayAgendaLaneLayoutLogic::placements(measurements));
    QSet<QString> placed;
    for (const TodayAgendaEntry& entry : entries) {
        const QString key = entry.id();
        // A key already on the lane keeps its first card.
        if (placed.contains(key))
            continue;
        placed.insert(key);
        Row row{entry, key, entry.task() ? byID.value(entry.task()->id) : nullptr,
                placements.value(key), 0};
        row.cardHeight = entry.marker() ? TimelineCardContent::visualHeight(*entry.marker())
                                        : std::max(row.placement.height - 2, 16.0);
        day.rows.append(row);
    }
    m_day = std::move(day);
    emit changed();
}

bool TodayTimelineBoard::isSelected(const Row& row) const
{
    if (row.task)
        return row.task == m_selectedTask;
    const QString& id = row.entry.marker()->id;
    return m_selectedItemID == id || (m_selectedMeeting && m_selectedMeeting->id == id);
}

void TodayTimelineBoard::selectRow(const QString& key)
{
    const auto row = std::find_if(m_day.rows.cbegin(), m_day.rows.cend(),
                                  [&](const Row& r) { return r.key == key; });
    if (row == m_day.rows.cend())
        return;
    if (row->task) {
        m_selectedItemID.reset();
        emit taskSelectionRequested(row->task);
    } else {
        m_selectedItemID = row->entry.marker()->id;
    }
    emit changed();
}

void TodayTimelineBoard::selectMeeting(const std::optional<TimelineMarker>& meeting)
{
    m_selectedMeeting = meeting;
    emit changed();
}

void TodayTimelineBoard::clearTimelineSelectionIf(const QString& markerID)
{
    if (m_selectedItemID == markerID) {
        m_selectedItemID.reset();
        emit changed();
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
    const TimelineInterval interval = TodayTimelineDraftLogic::interval(
        m_day.scale.date(anchorY), m_day.scale.date(currentY), m_day.window, anchorY <= currentY);
    m_draft = TimelineDraftInterval{m_draft ? m_draft->id : QUuid::createUuid(), interval};
    emit changed();
}

void TodayTimelineBoard::finishDraft(double anchorY, double currentY)
{
    if (isResetting()) {
        m_draft.reset();
        setDropMessage(resetMessage);
        emit changed();
        return;
    }
    dragDraft(anchorY, currentY);
    emit draftFinished();
}

void TodayTimelineBoard::discardDraft()
{
    m_draft.reset();
    emit changed();
}

void TodayTimelineBoard::setDraftInterval(const TimelineInterval& interval)
{
    if (!m_draft)
        return;
    m_draft->interval = interval;
    emit changed();
}

TimelineCreationInputs TodayTimelineBoard::creationInputs() const
{
    TimelineCreationInputs inputs = m_host.creationInputs();
    inputs.timeZone = m_calendar.timeZone();
    inputs.openTasks = TimelineCreationChoices::openTasks(m_tasks);
    inputs.routines = TimelineCreationChoices::routines(
        m_inputs.routines, m_draft ? m_draft->interval.start : now(), m_calendar);
    return inputs;
}

void TodayTimelineBoard::finishCardDrag(const QString& key, double translationY)
{
    const auto row = std::find_if(m_day.rows.cbegin(), m_day.rows.cend(),
                                  [&](const Row& r) { return r.key == key; });
    if (row == m_day.rows.cend())
        return;
    std::optional<TimelineMoveProposal> proposal;
    if (const TimelineMarker* marker = row->entry.marker()) {
        proposal = TimelineMoves::forMarker(*marker, translationY, m_day.window);
    } else if (row->task) {
        proposal = TimelineMoves::forTask(
            row->task->stableID(), row->task->title(), row->task->scheduledAt(),
            TaskDurations::estimateSeconds(*row->task), translationY, m_day.window);
    }
    if (!proposal)
        return;
    m_pendingMove = proposal;
    emit changed();
}

void TodayTimelineBoard::applyPendingMove()
{
    if (!m_pendingMove || m_isMovingMeeting)
        return;
    const TimelineMoveProposal proposal = *m_pendingMove;
    if (proposal.source.kind == TimelineMoveSource::Kind::meeting) {
        m_isMovingMeeting = true;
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
        if (stored)
            m_inputs.routineResponses = RoutineResponseStore::archive(m_defaults);
        break;
    case TimelineMoveSource::Kind::meeting:
        break;
    }
    if (!stored)
        setDropMessage(TimelineMoves::failureText(proposal.source.kind));
    refresh();
}

void TodayTimelineBoard::cancelPendingMove()
{
    m_pendingMove.reset();
    emit changed();
}

void TodayTimelineBoard::handleRoutineAction(const RoutineTimelineAction& action,
                                             const TimelineMarker& item)
{
    if (isResetting())
        return;
    const QDateTime now = this->now();
    const auto stored = RoutineTimelineResponses::record(m_defaults, action, item, now);
    if (!stored)
        return;
    m_inputs.routineResponses = *stored;
    m_host.synchronizeRoutines();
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
