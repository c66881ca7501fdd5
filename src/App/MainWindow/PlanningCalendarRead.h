// What the day organisation reads of a window's calendars, afresh at each run: today's timed
// events of the desktop calendar (when it is connected) and of the connected accounts' feed,
// declined ones left out. The day counts as read in full only when the desktop calendar could
// be read and no account, calendar or list of calendars failed or was cut short.
#pragma once

#include "Tasks/Planning/CalendarDayEvents.h"

#include <QFuture>

class ExternalCalendarFeed;
class QObject;
class SystemCalendarClient;

namespace PlanningCalendarRead {

// `desktop` none where the desktop has no calendar; the answer lands in `context`'s thread.
QFuture<CalendarDayEvents> today(SystemCalendarClient* desktop, ExternalCalendarFeed& feed,
                                 const QDateTime& now, QObject* context);

} // namespace PlanningCalendarRead
