// Placing a wall-clock time on a calendar day of a time zone, as a calendar asked for "the next
// matching time, the first of repeated times" does: a time the clocks skip becomes the first
// instant after the skip, and a time they show twice is its first occurrence.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <optional>

// The wall-clock times of one day, with the zone's changes around that day read once: for many
// times placed on the same day.
class ClockTimesOnDay {
public:
    ClockTimesOnDay(QDate day, const QTimeZone& timeZone);

    // None for an hour outside 0-23, a minute outside 0-59, or an invalid day or zone.
    std::optional<QDateTime> at(int hour, int minute) const;

private:
    // The zone's offset at an instant near the day, from the changes read.
    int offsetAt(qint64 msecsSinceEpoch) const;
    // The start of the skip that holds the wall-clock time (in milliseconds read as UTC); none
    // when the clocks do not skip it.
    std::optional<qint64> skipHolding(qint64 wallClockAsUtc) const;

    QDate m_day;
    QTimeZone m_timeZone;
    bool m_valid = false;
    int m_offsetBefore = 0; // in force just before the first change read
    QTimeZone::OffsetDataList m_transitions;
};

// None for an invalid day, an hour outside 0-23, a minute outside 0-59 or an invalid zone.
std::optional<QDateTime> clockTimeOnDay(QDate day, int hour, int minute, const QTimeZone& timeZone);
