// A task's plan: a calendar day without a time, a start instant, or nothing. A task stores it
// as a day key and an optional start instant; a date-only schedule keeps only the key, a
// timed one only the instant.
#pragma once

#include "Model/Tasks/TaskScheduleDay.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

class TaskSchedule {
public:
    enum class Kind { dateOnly, timed, none };

    // No schedule.
    TaskSchedule() = default;

    // Reads the stored fields, tolerating any combination: a start instant wins and the key
    // is then not looked at; otherwise a valid day key gives that day, anything else none.
    // An invalid QDateTime counts as no start instant, as it names no instant.
    TaskSchedule(const QString& scheduledDayKey, const std::optional<QDateTime>& scheduledAt);

    static TaskSchedule dateOnly(const TaskScheduleDay& day);
    static TaskSchedule timed(const QDateTime& start);
    static TaskSchedule none() { return {}; }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    // The day of a date-only schedule; none for the other kinds.
    std::optional<TaskScheduleDay> day() const;
    // The start instant of a timed schedule; none for the other kinds.
    std::optional<QDateTime> start() const;

    // Same kind and equal day, or the same instant whatever its time zone.
    bool operator==(const TaskSchedule&) const = default;

private:
    // Alternatives in the order of Kind.
    std::variant<TaskScheduleDay, QDateTime, std::monostate> m_value{std::monostate{}};
};
