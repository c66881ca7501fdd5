#include "Tasks/TodayTimeline/TodayTimelineLane.h"

#include "Model/Tasks/IssueTask.h"
#include "Tasks/List/TaskRowContent.h"
#include "Tasks/TodayTimeline/TodayTimelineItems.h"
#include "Timeline/TimelineCardContent.h"

#include <algorithm>
#include <numeric>

TodayTimelineLane::TaskFace TodayTimelineLane::TaskFace::of(const IssueTask& task)
{
    return {task.title(), task.executionStatus(), task.priority(), task.plannedDurationSeconds(),
            TaskRowContent::cardFacts(task, {})};
}

TodayTimelineLane::Entries TodayTimelineLane::entries(QList<TodayAgendaEntry> entries,
                                                      QList<IssueTask*> tasks)
{
    Entries part{std::move(entries), {}, std::move(tasks)};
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

bool TodayTimelineLane::placedAlike(const TodayAgendaEntry& a, const TodayAgendaEntry& b)
{
    const TimelineMarker* first = a.marker();
    const TimelineMarker* second = b.marker();
    // A task's entry holds nothing but what places its card.
    if (!first || !second)
        return false;
    // A marker's start, hours, lane height and card heights follow from its times and whether it
    // is a routine (TodayTimelineItems::agendaHeight, TimelineCardContent's heights); its order
    // and lane from those and its creation; its being a work boundary from its routine.
    return first->date == second->date && first->endDate == second->endDate &&
           first->createdAt == second->createdAt && first->routineID == second->routineID &&
           first->isRoutine() == second->isRoutine();
}

void TodayTimelineLane::addChanges(const Entries& last, const Entries& fresh,
                                   QList<qsizetype>& came)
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
        if (found != lastByKey.cend() && same(*found, index))
            continue;
        if (found != lastByKey.cend() && last.tasks[*found] == fresh.tasks[index] &&
            placedAlike(last.entries[*found], fresh.entries[index])) {
            m_reshown.insert(fresh.keys[index], fresh.entries[index]);
            continue;
        }
        m_changed.insert(fresh.keys[index]);
        came.append(index);
    }
    for (auto found = lastByKey.cbegin(); found != lastByKey.cend(); ++found)
        if (!freshKeys.contains(found.key()))
            m_changed.insert(found.key());
}

void TodayTimelineLane::readTasks(QList<TodayAgendaEntry> fresh, QList<IssueTask*> tasks,
                                  bool sameDay)
{
    // The tasks last read, in their order and with their ids, keep their keys: a save of one
    // task makes none of them again.
    bool sameKeys = tasks == m_tasks.tasks && fresh.size() == m_tasks.entries.size();
    for (qsizetype index = 0; sameKeys && index < fresh.size(); ++index)
        sameKeys = fresh[index].task()->id == m_tasks.entries[index].task()->id;
    Entries part = sameKeys
                       ? Entries{std::move(fresh), m_tasks.keys, std::move(tasks), m_tasks.keysOnce}
                       : entries(std::move(fresh), std::move(tasks));
    if (sameDay)
        addChanges(m_tasks, part, m_changedTasks);
    m_tasks = std::move(part);
    m_facesRead = true;
}

void TodayTimelineLane::readMarkers(Entries fresh, bool sameDay)
{
    if (sameDay)
        addChanges(m_markers, fresh, m_changedMarkers);
    m_markers = std::move(fresh);
}

TodayTimelineLane::Laid TodayTimelineLane::layOut(const TimelineInterval& window, bool sameDay,
                                                  const Laid& last)
{
    // The last layout is reused for what no change touched while the day, its zone and every
    // key stay once on the lane; a key twice, or many changes, lays the day out afresh.
    const qsizetype count = m_tasks.entries.size() + m_markers.entries.size();
    Layout layout;
    layout.reuse = sameDay && m_laneKeysOnce && m_tasks.keysOnce && m_markers.keysOnce &&
                   m_changed.size() <= count / 8;
    Laid day;
    sortLane(layout);
    scaleDay(window, day, last, layout);
    placeCards(day, layout);
    layOutRows(day, layout, last);
    m_lane = std::move(layout.lane);
    m_laneKeysOnce = m_tasks.keysOnce && m_markers.keysOnce;
    m_changed.clear();
    m_changedTasks.clear();
    m_changedMarkers.clear();
    m_reshown.clear();
    m_facesRead = false;
    return day;
}

void TodayTimelineLane::sortLane(Layout& layout)
{
    Lane& lane = layout.lane;
    if (layout.reuse) {
        lane = std::move(m_lane);
        for (LaneEntry& card : lane) {
            card.isNew = false;
            card.reshown = false;
            if (m_reshown.isEmpty())
                continue;
            if (const auto fresh = m_reshown.constFind(card.key); fresh != m_reshown.cend()) {
                card.entry = *fresh;
                card.reshown = true;
            }
        }
        if (m_changed.isEmpty())
            return;
        qsizetype kept = 0;
        for (LaneEntry& card : lane) {
            if (m_changed.contains(card.key)) {
                layout.left.append(std::move(card));
            } else {
                if (&lane[kept] != &card)
                    lane[kept] = std::move(card);
                ++kept;
            }
        }
        lane.resize(kept);
        // Every key is once on the lane, so the order is the same whatever the order of these.
        for (const auto& [part, came] :
             {std::pair{&m_tasks, &m_changedTasks}, std::pair{&m_markers, &m_changedMarkers}}) {
            for (const qsizetype index : *came) {
                const auto place = std::upper_bound(
                    lane.cbegin(), lane.cend(),
                    TodayAgendaLaneLogic::OrderKey::of(part->entries[index], part->keys[index]),
                    [](const TodayAgendaLaneLogic::OrderKey& key, const LaneEntry& other) {
                        return key.precedes(
                            TodayAgendaLaneLogic::OrderKey::of(other.entry, other.key));
                    });
                lane.insert(place - lane.cbegin(),
                            LaneEntry{part->entries[index], part->keys[index], part->tasks[index]});
            }
        }
        return;
    }
    // Sorted by keys read once, moving indices rather than entries.
    Lane unsorted;
    QList<TodayAgendaLaneLogic::OrderKey> keys;
    unsorted.reserve(m_tasks.entries.size() + m_markers.entries.size());
    keys.reserve(unsorted.capacity());
    for (const Entries* part : {&m_tasks, &m_markers}) {
        for (qsizetype index = 0; index < part->entries.size(); ++index) {
            unsorted.append(LaneEntry{part->entries[index], part->keys[index], part->tasks[index]});
            keys.append(
                TodayAgendaLaneLogic::OrderKey::of(part->entries[index], part->keys[index]));
        }
    }
    QList<qsizetype> order(unsorted.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[a].precedes(keys[b]); });
    lane.reserve(unsorted.size());
    for (const qsizetype index : order)
        lane.append(std::move(unsorted[index]));
}

void TodayTimelineLane::scaleDay(const TimelineInterval& window, Laid& day, const Laid& last,
                                 Layout& layout) const
{
    QList<std::pair<double, double>> occupied;
    for (LaneEntry& card : layout.lane) {
        if (card.isNew) {
            card.hours.reset();
            if (const auto interval = TodayTimelineItems::scaleInterval(card.entry))
                card.hours = TodayTimelineScale::cardHours(window, *interval);
        }
        if (card.hours)
            occupied.append(*card.hours);
    }
    day.scale = TodayTimelineScale::fromCardHours(window, occupied);
    day.timelineHeight = day.scale.y(window.end) + 24;
    // Every card's place follows the scale.
    layout.reuse = layout.reuse && day.scale == last.scale;
}

void TodayTimelineLane::placeCards(Laid& day, Layout& layout) const
{
    // The cards of the lane and their measurements; a measurement depends only on its entry
    // and the scale.
    QList<TodayAgendaLaneMeasurement> measurements;
    QList<LaneEntry*> cards;
    // Whether the measurements are those of the last layout, in its order.
    bool remeasured = !layout.reuse || !layout.left.isEmpty();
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
                card.measured.reset();
                remeasured = true;
            }
            continue;
        }
        if (!layout.reuse || card.isNew || !card.measured) {
            remeasured = true;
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
    // A card's column depends on every card it overlaps through others, so the lane is placed
    // whole, unless every measurement is the last layout's: a change of what cards show leaves
    // every card where it was.
    if (!remeasured)
        return;
    const QList<TodayAgendaLanePlacement> placed =
        TodayAgendaLaneLayoutLogic::placements(measurements);
    for (qsizetype index = 0; index < cards.size(); ++index) {
        if (layout.reuse)
            cards[index]->moved = cards[index]->moved || placed[index] != cards[index]->placed;
        cards[index]->placed = placed[index];
    }
}

void TodayTimelineLane::layOutRows(Laid& day, Layout& layout, const Laid& last) const
{
    Change& change = day.change;
    change.everyCard = false;
    QHash<QString, qsizetype>& rowIndex = day.rowIndex;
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
            // A card reshown keeps its heights with its times.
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
        } else if (card.isNew || card.reshown || m_facesRead || !card.face) {
            TaskFace face = TaskFace::of(*card.task);
            faceChanged = face != card.face;
            card.face = std::move(face);
        }
        day.rows.append(Row{entry, card.key, card.task, card.placed, card.cardHeight,
                            card.frameHeight, card.face});
        // What the last layout kept of a card that neither changed nor moved is its row.
        if (layout.reuse && (card.isNew || card.reshown || card.moved || faceChanged))
            change.keys.insert(card.key);
    }
    if (layout.reuse) {
        for (const LaneEntry& gone : layout.left)
            if (gone.measured)
                change.keys.insert(gone.key);
        return;
    }
    for (const Row& row : day.rows) {
        const auto found = last.rowIndex.constFind(row.key);
        if (found == last.rowIndex.cend() || last.rows[*found] != row)
            change.keys.insert(row.key);
    }
    for (const Row& gone : last.rows)
        if (!rowIndex.contains(gone.key))
            change.keys.insert(gone.key);
}
