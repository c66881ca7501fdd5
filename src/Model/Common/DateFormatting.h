// Dates and times as the screens show them: always in Brazilian Portuguese, whatever the
// system language, in the system's calendar (Gregorian) and time zone.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// How much of the date is written: nothing, 07/03/2026, 7 de mar. de 2026,
// 7 de março de 2026, or sábado, 7 de março de 2026.
enum class DateStyle { omitted, numeric, abbreviated, long_, complete };

// How much of the time of day is written: nothing, 14:30, 14:30:05, or with the zone's name.
enum class TimeStyle { omitted, shortened, standard, complete };

// The instant in the system's time zone as it stands at the call. An invalid date, or both
// parts omitted, give an empty text.
QString formattedPTBR(const QDateTime& date, DateStyle dateStyle, TimeStyle timeStyle);

// The same in a given time zone.
QString formattedPTBR(const QDateTime& date, DateStyle dateStyle, TimeStyle timeStyle,
                      const QTimeZone& timeZone);
