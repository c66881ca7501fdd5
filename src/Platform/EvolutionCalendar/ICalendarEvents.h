// The desktop calendar store's events in iCalendar (libical): reading a component, or one
// occurrence of a series, as an event value, and writing a value's fields over a component.
// An occurrence's identifier is its uid and the start it had in the series (in UTC), apart.
// Internal to the store.
#pragma once

#include "Platform/SystemCalendar/SystemCalendarEvent.h"

// GLib's headers name struct members `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libecal/libecal.h>
#pragma pop_macro("signals")

#include <memory>

namespace ICalendarEvents {

struct ObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <class T> using Ref = std::unique_ptr<T, ObjectUnref>;

// The calendar an event is read from, and the address of its owner among the attendees.
struct CalendarReading {
    QString identifier;
    QString ownerAddress;
};

// Between an event's uid and the start its occurrence had in the series.
inline const QChar occurrenceSeparator(0x1f);

struct EventKey {
    QString uid;
    QString occurrence;
};

EventKey keyOf(const QString& identifier);
QString text(const char* value);

// Floating times are read, and series expanded, in the desktop's own time zone.
ICalTimezone* localZone();
QDateTime dateTimeOf(ICalTime* time);
// A UTC time, or the local day for a date.
Ref<ICalTime> icalTimeOf(const QDateTime& instant, bool isDate);
// The time as `icalTimeOf` makes it, when libical holds it as the same time; none for one it
// cannot write, or reads back as another day.
Ref<ICalTime> writableTime(const QDateTime& instant, bool isDate);

// The component as one event, with the times of the occurrence given.
SystemCalendarEvent eventOf(ICalComponent* component, ICalTime* start, ICalTime* end,
                            const CalendarReading& calendar);
SystemCalendarEvent eventOf(ICalComponent* component, const CalendarReading& calendar);

void removeAll(ICalComponent* component, ICalPropertyKind kind);
// A text as `apply` writes it, which libical holds as it is: line feeds for line endings and no
// other control character but the tab (none at all in an address).
QString writableText(const QString& value, bool isAddress);
// Writes the fields the value carries over the component; its uid and series stay.
void apply(const SystemCalendarEvent& event, ICalComponent* component);

} // namespace ICalendarEvents
