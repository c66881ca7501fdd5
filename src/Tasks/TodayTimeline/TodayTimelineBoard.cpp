#include "Tasks/TodayTimeline/TodayTimelineBoard.h"

#include "Model/Projects/Project.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Tasks/Planning/TaskDurations.h"
#include "Tasks/TodayTimeline/RoutineTimelineResponses.h"
#include "Tasks/TodayTimeline/TimelineCreationChoices.h"
#include "Tasks/List/TaskRowContent.h"
#include "Timeline/TimelineCardContent.h"

#include <algorithm>
#include <numeric>

namespace {

// Inserts unless the key is there already; whether it inserted.
template <class Value>
bool insertFirst(QHash<QString, Value>& hash, const QString& key, const Value& value)
{
    if (hash.contains(key))
        return false;
    hash.insert(key, value);
    return true;
}

} // namespace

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
    return std::max(totalTaskWidth - dividerWidth - trayWidth, minimumLaneWidth);
}

TodayTimelineBoard::TaskFace TodayTimelineBoard::TaskFace::of(const IssueTask& task)
{
    return {task.title(), task.executionStatus(), task.priority(), task.plannedDurationSeconds(),
            TaskRowContent::cardFacts(task, {})};
}

void TodayTimelineBoard::sortInto(Lane& lane, const QList<TodayAgendaEntry>& entries,
                                  const QStringList& keys, const Lane* last,
                                  const QSet<QString>& changed)
{
    lane.sorted.reserve(entries.size());
    lane.keys.reserve(entries.size());
    if (last) {
        for (qsizetype index = 0; index < last->sorted.size(); ++index) {
            if (!changed.contains(last->keys[index])) {
                lane.sorted.append(last->sorted[index]);
                lane.keys.append(last->keys[index]);
            }
        }
        // Every key is once on the lane, so the order is the same whatever the order of these.
        for (qsizetype index = 0; index < entries.size(); ++index) {
            if (!changed.contains(keys[index]))
                continue;
            const auto place = std::upper_bound(lane.sorted.cbegin(), lane.sorted.cend(),
                                                entries[index], TodayAgendaLaneLogic::precedes);
            const qsizetype at = place - lane.sorted.cbegin();
            lane.sorted.insert(at, entries[index]);
            lane.keys.insert(at, keys[index]);
        }
    } else {
        std::vector<qsizetype> order(entries.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return TodayAgendaLaneLogic::precedes(entries[a], entries[b]);
        });
        for (qsizetype index : order) {
            lane.sorted.append(entries[index]);
            lane.keys.append(keys[index]);
        }
    }
    lane.index.reserve(lane.keys.size());
    for (qsizetype index = 0; index < lane.keys.size(); ++index)
        insertFirst(lane.index, lane.keys[index], index);
}

void TodayTimelineBoard::refresh()
{
    const QDateTime now = this->now();
    const QTimeZone zone = m_calendar.timeZone();
    m_inputs.routines = m_host.routines();
    m_inputs.externalTaskMarkers =
        m_host.externalTaskMarkers(now.toTimeZone(zone).date(), zone);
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
            insertFirst(byID, agendaTasks.last().id, task);
            (task->scheduledAt() ? day.timedTasks : day.unscheduledTasks).append(task);
        }
    }
    const QList<TodayAgendaEntry> entries =
        TodayAgendaLaneLogic::unsortedEntries(agendaTasks, day.items, now, m_calendar);

    // The last layout is reused for what no change touched while the day, its zone and every
    // key stay once on the lane; a key twice, or many changes, lays the day out afresh.
    bool reuse = zone == m_laidOutZone && day.window == m_day.window &&
                 m_lane.index.size() == m_lane.sorted.size();
    QStringList keys;
    keys.reserve(entries.size());
    QHash<QString, qsizetype> byKey;
    byKey.reserve(entries.size());
    for (qsizetype index = 0; index < entries.size(); ++index) {
        keys.append(entries[index].id());
        reuse = insertFirst(byKey, keys.last(), index) && reuse;
    }
    QSet<QString> changedEntries;
    if (reuse) {
        for (auto entry = byKey.cbegin(); entry != byKey.cend(); ++entry) {
            const auto last = m_lane.index.constFind(entry.key());
            if (last == m_lane.index.cend() || m_lane.sorted[*last] != entries[*entry])
                changedEntries.insert(entry.key());
        }
        for (auto last = m_lane.index.cbegin(); last != m_lane.index.cend(); ++last)
            if (!byKey.contains(last.key()))
                changedEntries.insert(last.key());
        reuse = changedEntries.size() <= entries.size() / 8;
    }
    Lane lane;
    sortInto(lane, entries, keys, reuse ? &m_lane : nullptr, changedEntries);
    QList<std::pair<double, double>> occupied;
    lane.hours.reserve(lane.sorted.size());
    for (qsizetype index = 0; index < lane.sorted.size(); ++index) {
        const QString& key = lane.keys[index];
        const auto last = m_lane.hours.constFind(key);
        std::optional<std::pair<double, double>> hours;
        if (reuse && last != m_lane.hours.cend() && !changedEntries.contains(key)) {
            hours = *last;
        } else if (const auto interval = TodayTimelineItems::scaleInterval(lane.sorted[index])) {
            hours = TodayTimelineScale::cardHours(day.window, *interval);
        }
        lane.hours.insert(key, hours);
        if (hours)
            occupied.append(*hours);
    }
    day.scale = TodayTimelineScale::fromCardHours(day.window, occupied);
    day.timelineHeight = day.scale.y(day.window.end) + 24;
    // Every card's place follows the scale.
    reuse = reuse && day.scale == m_day.scale;

    // The cards of the lane and their measurements; a measurement depends only on its entry
    // and the scale.
    QList<TodayAgendaLaneMeasurement> measurements;
    QList<qsizetype> onLane; // into lane.sorted
    for (qsizetype index = 0; index < lane.sorted.size(); ++index) {
        const TodayAgendaEntry& entry = lane.sorted[index];
        if (const TimelineMarker* marker = entry.marker(); marker && marker->isWorkBoundary()) {
            day.workBoundaries.append(*marker);
            continue;
        }
        if (entry.task() && !entry.task()->scheduledAt &&
            !byID.value(entry.task()->id)->scheduledAt())
            continue;
        const QString& key = lane.keys[index];
        const auto last = m_lane.measured.constFind(key);
        if (reuse && last != m_lane.measured.cend() && !changedEntries.contains(key)) {
            measurements.append(*last);
        } else {
            const std::optional<QDateTime> start = entry.start();
            const double y = start ? day.scale.y(*start) : day.timelineHeight + 10;
            const std::optional<QDateTime> created =
                entry.marker() ? entry.marker()->createdAt : entry.task()->createdAt;
            measurements.append(
                {key, y, std::max(TodayTimelineItems::agendaHeight(entry), 0.0), created});
        }
        insertFirst(lane.measured, key, measurements.last());
        onLane.append(index);
    }

    // A card's lane changes only when a card that overlaps it, before or after, came, went or
    // changed.
    if (reuse) {
        QList<TodayAgendaLaneMeasurement> moved; // where the changed cards were and are
        for (const TodayAgendaLaneMeasurement& card : measurements)
            if (changedEntries.contains(card.id) || !m_lane.placed.contains(card.id))
                moved.append(card);
        for (auto last = m_lane.measured.cbegin(); last != m_lane.measured.cend(); ++last)
            if (changedEntries.contains(last.key()) || !lane.measured.contains(last.key()))
                moved.append(*last);
        for (const TodayAgendaLaneMeasurement& card : measurements) {
            const bool touched = std::any_of(moved.cbegin(), moved.cend(), [&](const auto& other) {
                return other.id == card.id ||
                       TodayAgendaLaneLayoutLogic::overlaps(card, other);
            });
            insertFirst(lane.placed, card.id,
                        touched ? TodayAgendaLaneLayoutLogic::placement(card, measurements)
                                : m_lane.placed.value(card.id));
        }
    } else {
        lane.placed =
            TodayAgendaLaneLayoutLogic::byID(TodayAgendaLaneLayoutLogic::placements(measurements));
    }

    QHash<QString, qsizetype> rowIndex;
    rowIndex.reserve(onLane.size());
    for (qsizetype index : onLane) {
        const QString& key = lane.keys[index];
        // A key already on the lane keeps its first card.
        if (!insertFirst(rowIndex, key, day.rows.size()))
            continue;
        const TodayAgendaEntry& entry = lane.sorted[index];
        Row row{entry, key, entry.task() ? byID.value(entry.task()->id) : nullptr,
                lane.placed.value(key)};
        const Row* last = this->row(key);
        if (const TimelineMarker* marker = entry.marker()) {
            const bool same = last && last->entry == entry;
            row.cardHeight = same ? last->cardHeight : TimelineCardContent::visualHeight(*marker);
            row.frameHeight =
                same ? last->frameHeight : TimelineCardContent::interactionHeight(*marker);
        } else {
            row.cardHeight = std::max(row.placement.height - 2, 16.0);
            row.frameHeight = row.placement.height;
        }
        if (row.task)
            row.face = TaskFace::of(*row.task);
        day.rows.append(std::move(row));
    }

    Change change;
    change.everyCard = zone != m_laidOutZone;
    if (!change.everyCard) {
        for (const Row& row : day.rows)
            if (const Row* last = this->row(row.key); !last || *last != row)
                change.keys.insert(row.key);
        for (const Row& last : m_day.rows)
            if (!rowIndex.contains(last.key))
                change.keys.insert(last.key);
    }
    m_day = std::move(day);
    m_lane = std::move(lane);
    m_rowIndex = std::move(rowIndex);
    m_laidOutZone = zone;
    m_laidOutAt = now;
    announce(std::move(change));
}

const TodayTimelineBoard::Row* TodayTimelineBoard::row(const QString& key) const
{
    const auto index = m_rowIndex.constFind(key);
    return index == m_rowIndex.cend() ? nullptr : &m_day.rows[*index];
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
    m_change = std::move(change);
    emit changed();
}

void TodayTimelineBoard::announceSelection(const QSet<QString>& selectedBefore)
{
    announce({false, selectedBefore + selectedKeys()});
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
    const Row* row = this->row(key);
    if (!row)
        return;
    const QSet<QString> before = selectedKeys();
    if (row->task) {
        m_selectedItemID.reset();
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
    const TimelineInterval interval = TodayTimelineDraftLogic::interval(
        m_day.scale.date(anchorY), m_day.scale.date(currentY), m_day.window, anchorY <= currentY);
    m_draft = TimelineDraftInterval{m_draft ? m_draft->id : QUuid::createUuid(), interval};
    announce({false, {}});
}

void TodayTimelineBoard::finishDraft(double anchorY, double currentY)
{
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
    if (!proposal)
        return;
    m_pendingMove = proposal;
    announce({false, {}});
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
    announce({false, {}});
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
