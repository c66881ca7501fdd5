/*
 * Turns the two switches and a picked instant into a schedule.
 */
#include "Model/Tasks/TaskScheduleChoice.h"

#include "Model/Tasks/TaskScheduleDay.h"

void TaskScheduleChoice::setHasDate(bool on)
{
    m_hasDate = on;
    // Keeps the rule that a time needs a date; switching the date back on leaves the time off.
    if (!on)
        m_hasTime = false;
}

TaskSchedule TaskScheduleChoice::schedule(const QDateTime& at, const QTimeZone& zone) const
{
    if (!m_hasDate)
        return TaskSchedule::none();
    if (!m_hasTime)
        return TaskSchedule::dateOnly(TaskScheduleDay(at, zone));
    const QDateTime local = at.toTimeZone(zone);
    // Rebuilt from wall-clock parts in `zone`: 14:35:42 there becomes 14:35:00.
    const QDateTime minute(local.date(), QTime(local.time().hour(), local.time().minute()), zone);
    // A minute the zone skips (a clock change) keeps the instant chosen.
    return TaskSchedule::timed(minute.isValid() ? minute : at);
}
