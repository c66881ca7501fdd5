#include "Tasks/TodayTimeline/TodayTimelineBoard.h"

#include "Model/Projects/Project.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Tasks/List/TaskRowContent.h"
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
    m_markersReadFrom.reset();
    m_tasksGiven = true;
    refresh();
}

void TodayTimelineBoard::setTasks(const QList<IssueTask*>& tasks)
{
    m_tasks = tasks;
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

TodayTimelineBoard::EntryPart TodayTimelineBoard::entryPart(QList<TodayAgendaEntry> entries,
                                                            QList<IssueTask*> tasks)
{
    EntryPart part{std::move(entries), {}, std::move(tasks)};
    part.keys.reserve(part.entries.size());
    QSet<QString> seen;
    seen.reserve(part.entries.size());
    for (const TodayAgendaEntry& entry : part.entries) {
        part.keys.append(entry.id());
        if (part.keysOnce) {
            const qsizetype before = seen.size();
            seen.insert(part.keys.last());
            part.keysOnce = seen.size() > before;
        }
    }
    if (part.tasks.isEmpty())
        part.tasks.resize(part.entries.size());
    return part;
}

void TodayTimelineBoard::addChanges(const EntryPart& last, const EntryPart& fresh,
                                    QSet<QString>& changed, QList<qsizetype>& came)
{
    const auto same = [&](qsizetype a, qsizetype b) {
        return last.keys[a] == fresh.keys[b] && last.tasks[a] == fresh.tasks[b] &&
               last.entries[a] == fresh.entries[b];
    };
    // Most changes leave the order of the others as it was: what lies before and after the
    // changed run is compared in place, and only the run by key.
    qsizetype head = 0;
    const qsizetype shorter = std::min(last.keys.size(), fresh.keys.size());
    while (head < shorter && same(head, head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && same(last.keys.size() - 1 - tail, fresh.keys.size() - 1 - tail))
        ++tail;
    QHash<QString, qsizetype> lastByKey;
    for (qsizetype index = head; index < last.keys.size() - tail; ++index)
        lastByKey.insert(last.keys[index], index);
    QSet<QString> freshKeys;
    for (qsizetype index = head; index < fresh.keys.size() - tail; ++index) {
        freshKeys.insert(fresh.keys[index]);
        const auto found = lastByKey.constFind(fresh.keys[index]);
        if (found == lastByKey.cend() || !same(*found, index)) {
            changed.insert(fresh.keys[index]);
            came.append(index);
        }
    }
    for (auto found = lastByKey.cbegin(); found != lastByKey.cend(); ++found)
        if (!freshKeys.contains(found.key()))
            changed.insert(found.key());
}

void TodayTimelineBoard::readMarkers(Day& day, const QDateTime& now, bool sameDay, Layout& layout)
{
    const QTimeZone zone = m_calendar.timeZone();
    m_inputs.routines = m_host.routines();
    m_inputs.externalTaskMarkers = m_host.externalTaskMarkers(now.toTimeZone(zone).date(), zone);
    if (sameDay && m_inputs == m_markersReadFrom) {
        day.items = m_day.items;
        return;
    }
    day.items = TodayTimelineItems::timelineItems(m_inputs, now, m_calendar);
    EntryPart fresh =
        entryPart(TodayAgendaLaneLogic::unsortedEntries({}, day.items, now, m_calendar));
    if (sameDay)
        addChanges(m_markerEntries, fresh, layout.changed, layout.changedMarkers);
    m_markerEntries = std::move(fresh);
    m_markersReadFrom = m_inputs;
}

void TodayTimelineBoard::readTasks(Day& day, const QDateTime& now, bool sameDay, Layout& layout)
{
    if (sameDay && !m_tasksGiven) {
        day.timedTasks = m_day.timedTasks;
        day.unscheduledTasks = m_day.unscheduledTasks;
        return;
    }
    const bool showsTasks = TimelineEngagementFilter::shows(m_inputs.visibleEngagementKinds,
                                                            TimelineEngagementKind::task);
    QList<TodayAgendaTask> agendaTasks;
    QList<IssueTask*> tasks;
    if (showsTasks) {
        agendaTasks.reserve(m_tasks.size());
        for (IssueTask* task : m_tasks) {
            agendaTasks.append(TodayTimelineItems::agendaTask(*task));
            (task->scheduledAt() ? day.timedTasks : day.unscheduledTasks).append(task);
        }
        tasks = m_tasks;
    }
    EntryPart fresh =
        entryPart(TodayAgendaLaneLogic::unsortedEntries(agendaTasks, {}, now, m_calendar), tasks);
    if (sameDay)
        addChanges(m_taskEntries, fresh, layout.changed, layout.changedTasks);
    m_taskEntries = std::move(fresh);
    m_tasksGiven = false;
    layout.facesRead = true;
}

void TodayTimelineBoard::sortLane(Layout& layout)
{
    Lane& lane = layout.lane;
    if (layout.reuse) {
        lane = std::move(m_lane);
        if (layout.changed.isEmpty()) {
            for (LaneEntry& card : lane)
                card.isNew = false;
            return;
        }
        qsizetype kept = 0;
        for (LaneEntry& card : lane) {
            if (layout.changed.contains(card.key)) {
                layout.left.append(std::move(card));
            } else {
                card.isNew = false;
                if (&lane[kept] != &card)
                    lane[kept] = std::move(card);
                ++kept;
            }
        }
        lane.resize(kept);
        // Every key is once on the lane, so the order is the same whatever the order of these.
        for (const auto& [part, came] : {std::pair{&m_taskEntries, &layout.changedTasks},
                                         std::pair{&m_markerEntries, &layout.changedMarkers}}) {
            for (const qsizetype index : *came) {
                const auto place =
                    std::upper_bound(lane.cbegin(), lane.cend(), part->entries[index],
                                     [](const TodayAgendaEntry& entry, const LaneEntry& other) {
                                         return TodayAgendaLaneLogic::precedes(entry, other.entry);
                                     });
                lane.insert(place - lane.cbegin(),
                            LaneEntry{part->entries[index], part->keys[index], part->tasks[index]});
            }
        }
        return;
    }
    lane.reserve(m_taskEntries.entries.size() + m_markerEntries.entries.size());
    for (const EntryPart* part : {&m_taskEntries, &m_markerEntries})
        for (qsizetype index = 0; index < part->entries.size(); ++index)
            lane.append(LaneEntry{part->entries[index], part->keys[index], part->tasks[index]});
    std::stable_sort(lane.begin(), lane.end(), [](const LaneEntry& a, const LaneEntry& b) {
        return TodayAgendaLaneLogic::precedes(a.entry, b.entry);
    });
}

void TodayTimelineBoard::scaleDay(Day& day, Layout& layout) const
{
    QList<std::pair<double, double>> occupied;
    for (LaneEntry& card : layout.lane) {
        if (card.isNew) {
            card.hours.reset();
            if (const auto interval = TodayTimelineItems::scaleInterval(card.entry))
                card.hours = TodayTimelineScale::cardHours(day.window, *interval);
        }
        if (card.hours)
            occupied.append(*card.hours);
    }
    day.scale = TodayTimelineScale::fromCardHours(day.window, occupied);
    day.timelineHeight = day.scale.y(day.window.end) + 24;
    // Every card's place follows the scale.
    layout.reuse = layout.reuse && day.scale == m_day.scale;
}

void TodayTimelineBoard::placeCards(Day& day, Layout& layout) const
{
    // The cards of the lane and their measurements; a measurement depends only on its entry
    // and the scale.
    QList<TodayAgendaLaneMeasurement> measurements;
    QList<LaneEntry*> cards;
    QList<TodayAgendaLaneMeasurement> moved; // where the changed cards were and are
    for (LaneEntry& card : layout.lane) {
        const TodayAgendaEntry& entry = card.entry;
        card.moved = false;
        const TimelineMarker* marker = entry.marker();
        if ((marker && marker->isWorkBoundary()) ||
            (entry.task() && !entry.task()->scheduledAt && !card.task->scheduledAt())) {
            if (marker && marker->isWorkBoundary())
                day.workBoundaries.append(*marker);
            if (card.measured) {
                card.moved = true;
                moved.append(*card.measured);
                card.measured.reset();
            }
            continue;
        }
        if (!layout.reuse || card.isNew || !card.measured) {
            card.moved = !card.measured;
            const std::optional<QDateTime> start = entry.start();
            const double y = start ? day.scale.y(*start) : day.timelineHeight + 10;
            const std::optional<QDateTime> created =
                marker ? marker->createdAt : entry.task()->createdAt;
            card.measured = {card.key, y, std::max(TodayTimelineItems::agendaHeight(entry), 0.0),
                             created};
        }
        measurements.append(*card.measured);
        cards.append(&card);
    }
    if (!layout.reuse) {
        const QList<TodayAgendaLanePlacement> placed =
            TodayAgendaLaneLayoutLogic::placements(measurements);
        for (qsizetype index = 0; index < cards.size(); ++index)
            cards[index]->placed = placed[index];
        return;
    }
    // A card's lane changes only when a card that overlaps it, before or after, came, went or
    // changed.
    for (const LaneEntry* card : cards)
        if (card->isNew || card->moved)
            moved.append(*card->measured);
    for (const LaneEntry& last : layout.left)
        if (last.measured)
            moved.append(*last.measured);
    for (LaneEntry* card : cards) {
        const bool touched = std::any_of(moved.cbegin(), moved.cend(), [&](const auto& other) {
            return other.id == card->key ||
                   TodayAgendaLaneLayoutLogic::overlaps(*card->measured, other);
        });
        if (!touched)
            continue;
        const TodayAgendaLanePlacement placed =
            TodayAgendaLaneLayoutLogic::placement(*card->measured, measurements);
        card->moved = card->moved || placed != card->placed;
        card->placed = placed;
    }
}

TodayTimelineBoard::Change TodayTimelineBoard::layOutRows(Day& day, Layout& layout,
                                                          QHash<QString, qsizetype>& rowIndex) const
{
    Change change;
    change.everyCard = m_calendar.timeZone() != m_laidOutZone;
    rowIndex.reserve(layout.lane.size());
    for (LaneEntry& card : layout.lane) {
        if (!card.measured) {
            // Off the lane now, on it before.
            if (layout.reuse && card.moved)
                change.keys.insert(card.key);
            continue;
        }
        // A key already on the lane keeps its first card.
        if (rowIndex.contains(card.key))
            continue;
        rowIndex.insert(card.key, day.rows.size());
        const TodayAgendaEntry& entry = card.entry;
        if (const TimelineMarker* marker = entry.marker()) {
            if (card.isNew) {
                card.cardHeight = TimelineCardContent::visualHeight(*marker);
                card.frameHeight = TimelineCardContent::interactionHeight(*marker);
            }
        } else {
            card.cardHeight = std::max(card.placed.height - 2, 16.0);
            card.frameHeight = card.placed.height;
        }
        bool faceChanged = false;
        if (!card.task) {
            card.face.reset();
        } else if (card.isNew || layout.facesRead || !card.face) {
            TaskFace face = TaskFace::of(*card.task);
            faceChanged = face != card.face;
            card.face = std::move(face);
        }
        day.rows.append(Row{entry, card.key, card.task, card.placed, card.cardHeight,
                            card.frameHeight, card.face});
        // What the last layout kept of a card that neither changed nor moved is its row.
        if (layout.reuse && (card.isNew || card.moved || faceChanged))
            change.keys.insert(card.key);
    }
    if (change.everyCard)
        return change;
    if (layout.reuse) {
        for (const LaneEntry& last : layout.left)
            if (last.measured)
                change.keys.insert(last.key);
        return change;
    }
    for (const Row& row : day.rows)
        if (const Row* last = this->row(row.key); !last || *last != row)
            change.keys.insert(row.key);
    for (const Row& last : m_day.rows)
        if (!rowIndex.contains(last.key))
            change.keys.insert(last.key);
    return change;
}

void TodayTimelineBoard::refresh()
{
    const QDateTime now = this->now();
    const QTimeZone zone = m_calendar.timeZone();
    Day day;
    day.window = TodayTimelineItems::window(now, m_calendar);
    const bool sameDay = zone == m_laidOutZone && day.window == m_day.window;
    const bool lastKeysOnce = m_taskEntries.keysOnce && m_markerEntries.keysOnce;
    Layout layout;
    readMarkers(day, now, sameDay, layout);
    readTasks(day, now, sameDay, layout);
    // The last layout is reused for what no change touched while the day, its zone and every
    // key stay once on the lane; a key twice, or many changes, lays the day out afresh.
    const qsizetype count = m_taskEntries.entries.size() + m_markerEntries.entries.size();
    layout.reuse = sameDay && lastKeysOnce && m_taskEntries.keysOnce && m_markerEntries.keysOnce &&
                   layout.changed.size() <= count / 8;
    sortLane(layout);
    scaleDay(day, layout);
    placeCards(day, layout);
    QHash<QString, qsizetype> rowIndex;
    Change change = layOutRows(day, layout, rowIndex);
    m_day = std::move(day);
    m_lane = std::move(layout.lane);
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
