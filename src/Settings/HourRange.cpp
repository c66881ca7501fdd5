/*
 * Holds each end of an hour window against the other and writes hours as text: in a window of 12
 * to 14, a start of 15 becomes 14.
 */
#include "Settings/HourRange.h"

#include <algorithm>

namespace HourRange {

qint64 startFor(qint64 hour, qint64 end)
{
    return std::min(hour, end);
}

qint64 endFor(qint64 hour, qint64 start)
{
    return std::max(hour, start);
}

QString hourText(qint64 hour)
{
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

QString rangeText(qint64 start, qint64 end)
{
    return hourText(start) + QLatin1Char('-') + hourText(end);
}

} // namespace HourRange
