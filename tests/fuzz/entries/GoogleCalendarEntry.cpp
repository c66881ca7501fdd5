#include "FuzzEntries.h"

#include "Calendar/Google/GoogleCalendarWire.h"

bool Fuzz::googleCalendar(const QByteArray& input)
{
    (void)GoogleCalendarWire::calendarListPage(input);
    (void)GoogleCalendarWire::eventPage(input);
    (void)GoogleCalendarWire::eventID(input);
    return true;
}
