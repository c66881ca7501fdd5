// A Gregorian calendar day with no time and no time zone, and its day key, the text form
// "2026-03-07" that tasks and other stored schedules keep.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTimeZone>
#include <compare>
#include <optional>

class TaskScheduleDay {
public:
    // The fields as given, unchecked; only fromRaw checks that they form a real day.
    TaskScheduleDay(qint64 year, qint64 month, qint64 day);

    // The day on which `date` falls in `timeZone`. Never fails: an invalid instant or zone
    // gives 0001-01-01.
    TaskScheduleDay(const QDateTime& date, const QTimeZone& timeZone);

    // The day of a key of exactly four, two and two ASCII digits joined by "-" that names a
    // real day of the years 1 to 9999; none for anything else.
    static std::optional<TaskScheduleDay> fromRaw(QStringView dayKey);

    qint64 year() const { return m_year; }
    qint64 month() const { return m_month; }
    qint64 day() const { return m_day; }

    // "%04d-%02d-%02d" of the fields.
    QString rawValue() const;

    // Noon of the day in `timeZone`: where the offset changes at night, noon still falls on
    // this day, so reading the day back in the same zone gives this day. None when the fields
    // name no real day or the zone is invalid.
    std::optional<QDateTime> date(const QTimeZone& timeZone) const;

    // The day key is one-to-one with the fields, so comparing fields compares keys; the
    // order is by year, then month, then day.
    bool operator==(const TaskScheduleDay&) const = default;
    auto operator<=>(const TaskScheduleDay&) const = default;

private:
    static bool isValid(qint64 year, qint64 month, qint64 day);

    qint64 m_year;
    qint64 m_month;
    qint64 m_day;
};

size_t qHash(const TaskScheduleDay& day, size_t seed = 0);
