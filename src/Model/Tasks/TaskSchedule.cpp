/*
 * Turns stored fields, a day or an instant into one variant value, so a schedule never holds both
 * a day and a start.
 */
#include "Model/Tasks/TaskSchedule.h"

TaskSchedule::TaskSchedule(const QString& scheduledDayKey,
                           const std::optional<QDateTime>& scheduledAt)
{
    if (scheduledAt && scheduledAt->isValid()) {
        m_value = *scheduledAt;
        return;
    }
    // A key naming no real day, such as "2026-02-30", leaves the default monostate, so kind()
    // gives none.
    if (const auto day = TaskScheduleDay::fromRaw(scheduledDayKey))
        m_value = *day;
}

TaskSchedule TaskSchedule::dateOnly(const TaskScheduleDay& day)
{
    TaskSchedule schedule;
    schedule.m_value = day;
    return schedule;
}

TaskSchedule TaskSchedule::timed(const QDateTime& start)
{
    TaskSchedule schedule;
    // Unlike the constructor, this stores the instant unchecked: an invalid one still counts as
    // timed.
    schedule.m_value = start;
    return schedule;
}

std::optional<TaskScheduleDay> TaskSchedule::day() const
{
    if (const auto* day = std::get_if<TaskScheduleDay>(&m_value))
        return *day;
    return std::nullopt;
}

std::optional<QDateTime> TaskSchedule::start() const
{
    if (const auto* start = std::get_if<QDateTime>(&m_value))
        return *start;
    return std::nullopt;
}
