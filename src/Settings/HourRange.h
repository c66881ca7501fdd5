// A meal window of the settings record, as its two steppers edit it: moving one end never
// takes it past the other (both may be equal), and both read as "%02d:00".
#pragma once

#include <QString>
#include <QtGlobal>

namespace HourRange {

// The start to store when the user sets it to `hour`: never after the window's end.
qint64 startFor(qint64 hour, qint64 end);
// The end to store when the user sets it to `hour`: never before the window's start.
qint64 endFor(qint64 hour, qint64 start);
// "09:00".
QString hourText(qint64 hour);
// "12:00-14:00".
QString rangeText(qint64 start, qint64 end);

} // namespace HourRange
