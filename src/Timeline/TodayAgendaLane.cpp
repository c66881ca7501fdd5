#include "Timeline/TodayAgendaLane.h"

#include "Model/Tasks/TaskCalendar.h"

#include <QHash>
#include <algorithm>

QString TodayAgendaEntry::id() const
{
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
    const std::optional<QDateTime> startA = a.start();
    const std::optional<QDateTime> startB = b.start();
    if (startA && startB && *startA != *startB)
        return *startA < *startB;
    if (startA.has_value() != startB.has_value())
        return startA.has_value();
    const bool timelineA = a.marker() != nullptr;
    const bool timelineB = b.marker() != nullptr;
    if (timelineA != timelineB)
        return timelineA;
    if (!timelineA && a.task()->boardOrder != b.task()->boardOrder)
        return a.task()->boardOrder < b.task()->boardOrder;
    return a.id() < b.id();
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
    return a.desiredY < b.desiredY + b.height && b.desiredY < a.desiredY + a.height;
}

TodayAgendaLanePlacement placement(const TodayAgendaLaneMeasurement& card,
                                   const QList<TodayAgendaLaneMeasurement>& cards)
{
    std::vector<const TodayAgendaLaneMeasurement*> group;
    for (const TodayAgendaLaneMeasurement& other : cards) {
        if (overlaps(card, other))
            group.push_back(&other);
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const auto* a, const auto* b) { return rankOrder(*a, *b); });
    const auto found = std::find_if(group.begin(), group.end(),
                                    [&](const auto* member) { return member->id == card.id; });
    const int lane = found == group.end() ? 0 : int(found - group.begin());
    const int count = group.size() < 2 ? 1 : int(group.size());
    return {card.id, card.desiredY, card.height, double(lane) / count,
            double(count - lane) / count, lane};
}

QList<TodayAgendaLanePlacement> placements(const QList<TodayAgendaLaneMeasurement>& measurements)
{
    QList<TodayAgendaLaneMeasurement> cards = measurements;
    for (TodayAgendaLaneMeasurement& card : cards)
        card.height = std::max(card.height, 0.0);
    QList<TodayAgendaLanePlacement> result;
    result.reserve(cards.size());
    for (const TodayAgendaLaneMeasurement& card : cards)
        result.append(placement(card, cards));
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
