// The interval a drag on free timeline space stands for: both ends snapped to 15 minutes from
// the window's start, at least 15 minutes long (or the window's length), inside the window.
#pragma once

#include "Timeline/TimelineInterval.h"

#include <QUuid>

struct TimelineDraftInterval {
    QUuid id;
    TimelineInterval interval;
};

namespace TodayTimelineDraftLogic {
inline constexpr qint64 gridSeconds = 900;
TimelineInterval interval(const QDateTime& anchor, const QDateTime& current,
                          const TimelineInterval& window, bool draggingDown);
} // namespace TodayTimelineDraftLogic
