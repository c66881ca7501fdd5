/*
 * Merges tasks and markers into one sorted agenda, and separately computes side-by-side columns
 * for measured cards. For the agenda, tasks scheduled on another day lose their start, then every
 * comparison goes through OrderKey. For the layout, placements() reduces cards sharing an id to
 * one, sorts the remaining cards by top, cuts them into clusters of overlapping cards and hands
 * each cluster to placeCluster(). Results are written back by input index, so the sorting never
 * changes the order the caller sees.
 */
#include "Timeline/TodayAgendaLane.h"

#include "Model/Tasks/TaskCalendar.h"

#include <QHash>
#include <algorithm>

QString TodayAgendaEntry::id() const
{
    // The prefixes keep a task and a marker with the same source id apart.
    if (const TodayAgendaTask* t = task())
        return QStringLiteral("task:") + t->id;
    return QStringLiteral("timeline:") + marker()->id;
}

std::optional<QDateTime> TodayAgendaEntry::start() const
{
    if (const TodayAgendaTask* t = task())
        return t->scheduledAt;
    return marker()->date;
}

namespace TodayAgendaLaneLogic {

QList<TodayAgendaEntry> entries(const QList<TodayAgendaTask>& tasks,
                                const QList<TimelineMarker>& timelineItems, const QDateTime& day,
                                const TaskCalendar& calendar)
{
    QList<TodayAgendaEntry> result = unsortedEntries(tasks, timelineItems, day, calendar);
    std::stable_sort(result.begin(), result.end(), precedes);
    return result;
}

QList<TodayAgendaEntry> unsortedEntries(const QList<TodayAgendaTask>& tasks,
                                        const QList<TimelineMarker>& timelineItems,
                                        const QDateTime& day, const TaskCalendar& calendar)
{
    QList<TodayAgendaEntry> result;
    result.reserve(tasks.size() + timelineItems.size());
    const TaskCalendar::Day today = calendar.dayContaining(day);
    for (TodayAgendaTask task : tasks) {
        // The loop works on a copy, so the caller's task keeps its time. The task is not dropped
        // from the agenda: without a start it sorts after everything that has one.
        if (task.scheduledAt && !today.contains(*task.scheduledAt))
            task.scheduledAt.reset();
        result.append({task});
    }
    for (const TimelineMarker& marker : timelineItems)
        result.append({marker});
    return result;
}

QStringList taskIDs(const QList<TodayAgendaEntry>& entries)
{
    QStringList ids;
    for (const TodayAgendaEntry& entry : entries) {
        if (const TodayAgendaTask* task = entry.task())
            ids.append(task->id);
    }
    return ids;
}

bool precedes(const TodayAgendaEntry& a, const TodayAgendaEntry& b)
{
    return OrderKey::of(a, a.id()).precedes(OrderKey::of(b, b.id()));
}

OrderKey OrderKey::of(const TodayAgendaEntry& entry, QString id)
{
    OrderKey key;
    // Tells three cases apart: no start, an invalid start and a valid one. Invalid starts all get
    // 0 milliseconds, so two of them tie here and are settled by the later criteria.
    if (const std::optional<QDateTime> start = entry.start()) {
        key.hasStart = true;
        key.startIsValid = start->isValid();
        key.startMSecs = key.startIsValid ? start->toMSecsSinceEpoch() : 0;
    }
    key.isMarker = entry.marker() != nullptr;
    if (const TodayAgendaTask* task = entry.task())
        key.boardOrder = task->boardOrder;
    key.id = std::move(id);
    return key;
}

bool OrderKey::precedes(const OrderKey& other) const
{
    // Two starts decide only when they differ. A task at 09:00 precedes a marker at 10:00, but
    // with both at 09:00 the comparison moves on and the marker comes first.
    if (hasStart && other.hasStart &&
        (startIsValid != other.startIsValid || startMSecs != other.startMSecs))
        return startIsValid != other.startIsValid ? !startIsValid : startMSecs < other.startMSecs;
    if (hasStart != other.hasStart)
        return hasStart;
    if (isMarker != other.isMarker)
        return isMarker;
    // Both entries are of the same kind by now; board order separates tasks, while markers go
    // straight to the id.
    if (!isMarker && boardOrder != other.boardOrder)
        return boardOrder < other.boardOrder;
    return id < other.id;
}

} // namespace TodayAgendaLaneLogic

namespace TodayAgendaLaneLayoutLogic {

bool rankOrder(const TodayAgendaLaneMeasurement& a, const TodayAgendaLaneMeasurement& b)
{
    if (a.height != b.height)
        return a.height > b.height;
    if (a.createdAt.has_value() != b.createdAt.has_value())
        return a.createdAt.has_value();
    if (a.createdAt && *a.createdAt != *b.createdAt)
        return *a.createdAt < *b.createdAt;
    return a.id < b.id;
}

bool overlaps(const TodayAgendaLaneMeasurement& a, const TodayAgendaLaneMeasurement& b)
{
    // Both comparisons are strict, so cards that only touch do not overlap: 0 to 50 and 50 to 100
    // can share a column.
    return a.desiredY < b.desiredY + b.height && b.desiredY < a.desiredY + a.height;
}

namespace {

// The cards that overlap one another, directly or through others, laid side by side: each
// takes the leftmost column free at its top (cards in top order, the taller first at one top),
// the cluster's columns share the width, and a card widens over the columns to its right that
// hold nothing beside it.
void placeCluster(const QList<TodayAgendaLaneMeasurement>& cards,
                  const std::vector<qsizetype>& members, QList<TodayAgendaLanePlacement>& result)
{
    // Holds the bottom of the last card put in each column. That one value is enough because
    // members must arrive in top order.
    std::vector<double> columnBottoms;
    std::vector<int> columnOf(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const TodayAgendaLaneMeasurement& card = cards[members[i]];
        const auto free = std::find_if(columnBottoms.begin(), columnBottoms.end(),
                                       [&](double bottom) { return bottom <= card.desiredY; });
        // With no free column this equals the current size, and the push below makes the index
        // valid before it is written.
        const std::size_t column = std::size_t(free - columnBottoms.begin());
        if (free == columnBottoms.end())
            columnBottoms.push_back(0);
        columnBottoms[column] = card.desiredY + card.height;
        columnOf[i] = int(column);
    }
    const int columns = std::max<int>(1, int(columnBottoms.size()));
    // A second pass is needed because widths depend on the final column count and on the columns
    // of later cards.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const TodayAgendaLaneMeasurement& card = cards[members[i]];
        int span = 1;
        // Cards at 0–100, 10–40, 20–30 and 50–60 take columns 0, 1, 2 and 1. The last finds column
        // 2 empty beside it and spans two: left 1/3, width 2/3. The first is stopped at once by
        // the second and keeps 1/3.
        while (columnOf[i] + span < columns) {
            const int next = columnOf[i] + span;
            bool taken = false;
            for (std::size_t j = 0; j < members.size() && !taken; ++j)
                taken = columnOf[j] == next && overlaps(card, cards[members[j]]);
            if (taken)
                break;
            ++span;
        }
        result[members[i]] = {card.id,
                              card.desiredY,
                              card.height,
                              double(columnOf[i]) / columns,
                              double(span) / columns,
                              columnOf[i]};
    }
}

} // namespace

QList<TodayAgendaLanePlacement> placements(const QList<TodayAgendaLaneMeasurement>& measurements)
{
    QList<TodayAgendaLaneMeasurement> cards = measurements;
    // Negative heights become 0 before ranking and clustering read them.
    for (TodayAgendaLaneMeasurement& card : cards)
        card.height = std::max(card.height, 0.0);
    QList<TodayAgendaLanePlacement> result(cards.size());
    // Cards sharing an id are one card: the first of them in rank order is laid out, and the
    // others take its column.
    QHash<QString, qsizetype> firstByID;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const auto found = firstByID.constFind(cards[i].id);
        // On a complete tie rankOrder() is false, so the earlier index stays.
        if (found == firstByID.cend() || rankOrder(cards[i], cards[*found]))
            firstByID.insert(cards[i].id, i);
    }
    std::vector<qsizetype> order;
    order.reserve(firstByID.size());
    for (const qsizetype index : std::as_const(firstByID))
        order.push_back(index);
    // Hash iteration has no dependable order, so this sort is what makes the layout repeatable.
    // The ids are distinct here, which lets rankOrder() settle every remaining tie.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (cards[a].desiredY != cards[b].desiredY)
            return cards[a].desiredY < cards[b].desiredY;
        return rankOrder(cards[a], cards[b]);
    });
    // A cluster ends where the next card starts at or below every bottom so far; a card of no
    // height overlaps nothing and stands alone.
    std::vector<qsizetype> cluster;
    double clusterBottom = 0;
    for (const qsizetype index : order) {
        const TodayAgendaLaneMeasurement& card = cards[index];
        // Placed at full width without closing the open cluster or moving its bottom, so the cards
        // around it are still grouped together.
        if (card.height <= 0) {
            placeCluster(cards, {index}, result);
            continue;
        }
        if (!cluster.empty() && card.desiredY >= clusterBottom) {
            placeCluster(cards, cluster, result);
            cluster.clear();
        }
        // The maximum matters when a short card follows a tall one: after 0–100 and 20–40 the
        // bottom stays 100, so a card at 60 still joins the cluster.
        clusterBottom = cluster.empty() ? card.desiredY + card.height
                                        : std::max(clusterBottom, card.desiredY + card.height);
        cluster.push_back(index);
    }
    // The loop places a cluster only when a later card starts a new one, so the last is still
    // pending.
    if (!cluster.empty())
        placeCluster(cards, cluster, result);
    // Must run after every cluster is placed, since it copies finished placements. Each duplicate
    // keeps its own top and height.
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const qsizetype first = firstByID.value(cards[i].id);
        if (first == i)
            continue;
        result[i] = result[first];
        result[i].y = cards[i].desiredY;
        result[i].height = cards[i].height;
    }
    return result;
}

QHash<QString, TodayAgendaLanePlacement> byID(const QList<TodayAgendaLanePlacement>& placements)
{
    QHash<QString, TodayAgendaLanePlacement> map;
    map.reserve(placements.size());
    for (const TodayAgendaLanePlacement& placement : placements)
        if (!map.contains(placement.id))
            map.insert(placement.id, placement);
    return map;
}

} // namespace TodayAgendaLaneLayoutLogic
