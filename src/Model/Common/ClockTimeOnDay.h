// Placing a wall-clock time on a calendar day of a time zone, as a calendar asked for "the next
// matching time, the first of repeated times" does: a time the clocks skip becomes the first
// instant after the skip, and a time they show twice is its first occurrence.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <optional>

// None for an invalid day, an hour outside 0-23, a minute outside 0-59 or an invalid zone.
std::optional<QDateTime> clockTimeOnDay(QDate day, int hour, int minute, const QTimeZone& timeZone);
