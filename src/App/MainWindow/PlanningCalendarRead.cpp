#include "App/MainWindow/PlanningCalendarRead.h"

#include "Calendar/Feed/ExternalCalendarFeed.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"

namespace PlanningCalendarRead {

QFuture<CalendarDayEvents> today(SystemCalendarClient* desktop, ExternalCalendarFeed& feed,
                                 const QDateTime& now, QObject* context)
{
    const bool desktopIsComplete = !desktop || desktop->configuredCalendarReadIsComplete();
    QFuture<QList<TimelineInterval>> desktopEvents =
        desktop ? desktop->todayEventIntervals(now)
                : QtFuture::makeReadyFuture(QList<TimelineInterval>{});
    return desktopEvents
        .then(context,
              [&feed, context, now, desktopIsComplete](const QList<TimelineInterval>& intervals) {
                  CalendarDayEvents read;
                  read.isComplete = desktopIsComplete;
                  for (const TimelineInterval& interval : intervals)
                      read.events.append({interval.start, interval.end, false});
                  return feed.todaySnapshot(now).then(
                      context, [read](const ExternalCalendarFeedSnapshot& snapshot) mutable {
                          read.isComplete = read.isComplete && snapshot.failedSourceCount == 0 &&
                                            snapshot.failedCalendarCount == 0 &&
                                            snapshot.truncatedCalendarCount == 0 &&
                                            snapshot.truncatedSourceCount == 0;
                          for (const ExternalCalendarEvent& event : snapshot.events)
                              read.events.append(
                                  {event.summary.start, event.summary.end, event.summary.isAllDay});
                          return read;
                      });
              })
        .unwrap();
}

} // namespace PlanningCalendarRead
