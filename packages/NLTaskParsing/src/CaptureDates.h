// The Gregorian day arithmetic of the capture parser. Days are plain calendar dates, the time
// zone having already turned the reference time into "today"; only a timed schedule needs it.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace NLTaskParsing::CaptureDates {

// The first date after from that falls on the named weekday, so the same weekday as from means a
// week later. The name is matched without regard to case or accents; any other name gives none.
std::optional<QDate> nextWeekday(QStringView name, QDate from);

// Day n of from's month when n is at least from's day, otherwise of the following month. A day
// beyond the month's end is not refused: it runs on into the next month, as a day of 0 runs
// back to the month before.
QDate dayOfMonth(int n, QDate from);

// The given wall-clock time of day in zone. A time that a daylight-saving change skips is read
// with the offset in force before the change, as the clocks not yet put forward would show it,
// so 02:30 in a 02:00-03:00 gap becomes 03:30. Should that fail too, the start of the day.
QDateTime wallTime(QDate day, QTime time, const QTimeZone& zone);

// The day key "yyyy-MM-dd" of a date-only schedule.
QString dayKey(QDate day);

} // namespace NLTaskParsing::CaptureDates
