/*
 * Answers window and identifier queries by scanning one plain list, and saves into that same list.
 * A successful save tells the listener only after the list is updated, so a listener that reads
 * back finds the new state.
 */
#include "Platform/SystemCalendar/InMemorySystemCalendarStore.h"

#include <algorithm>

QList<SystemCalendarEvent>
InMemorySystemCalendarStore::events(const QDateTime& from, const QDateTime& to,
                                    const std::optional<QStringList>& calendars)
{
    QList<SystemCalendarEvent> found;
    for (const SystemCalendarEvent& event : storedEvents) {
        if (calendars && !calendars->contains(event.calendarIdentifier))
            continue;
        // An event without a start passes every window and is held back only by the calendar
        // filter.
        if (!event.start) {
            found.append(event);
            continue;
        }
        // A missing end, or one before the start, counts as the start and makes the event a point:
        // 10:00 is found in [10:00, 11:00) but not in [09:00, 10:00). An event with length that
        // ends exactly at `from` is left out.
        const QDateTime end = std::max(event.end.value_or(*event.start), *event.start);
        const bool overlaps = end == *event.start ? *event.start >= from && *event.start < to
                                                  : *event.start < to && end > from;
        if (overlaps)
            found.append(event);
    }
    // An empty optional compares less than any date, so events without a start come first; equal
    // starts keep their stored order.
    std::stable_sort(found.begin(), found.end(),
                     [](const SystemCalendarEvent& a, const SystemCalendarEvent& b) {
                         return a.start < b.start;
                     });
    return found;
}

std::optional<SystemCalendarEvent> InMemorySystemCalendarStore::event(const QString& identifier)
{
    for (const SystemCalendarEvent& event : storedEvents)
        if (event.identifier == identifier)
            return event;
    return std::nullopt;
}

std::optional<QString> InMemorySystemCalendarStore::save(SystemCalendarEvent& event)
{
    if (saveFailure)
        return saveFailure;
    if (event.identifier.isEmpty()) {
        // Set before the append, so the caller's event and the stored copy share the identifier;
        // the first is "memory-1".
        event.identifier = QStringLiteral("memory-%1").arg(++m_created);
        storedEvents.append(event);
        tellChanged();
        return std::nullopt;
    }
    const auto stored =
        std::find_if(storedEvents.begin(), storedEvents.end(), [&](const SystemCalendarEvent& e) {
            return e.identifier == event.identifier;
        });
    if (stored == storedEvents.end())
        return QStringLiteral("o compromisso não existe mais");
    *stored = event;
    tellChanged();
    return std::nullopt;
}
