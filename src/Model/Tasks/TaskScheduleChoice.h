// What a form's two schedule switches choose over the instant its pickers show: no plan, the
// day, or the minute (seconds dropped). A time is chosen only with a day.
#pragma once

#include "Model/Tasks/TaskSchedule.h"

#include <QDateTime>
#include <QTimeZone>

class TaskScheduleChoice {
public:
    explicit TaskScheduleChoice(bool hasDate = false) : m_hasDate(hasDate) {}

    bool hasDate() const { return m_hasDate; }
    // Turning the date off turns the time off too.
    void setHasDate(bool on);
    bool hasTime() const { return m_hasTime; }
    void setHasTime(bool on) { m_hasTime = on && m_hasDate; }

    // The plan of `at`, read in `zone`.
    TaskSchedule schedule(const QDateTime& at, const QTimeZone& zone) const;

private:
    bool m_hasDate;
    bool m_hasTime = false;
};
