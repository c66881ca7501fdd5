// Why a routine occurrence is pending at its current time: planned for a notification, moved
// by the notification's snooze, or moved for one day by a timeline placement. Stored as its
// raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class RoutinePendingSource { scheduledNotification, snooze, scheduleException };

template <> struct RawCases<RoutinePendingSource> {
    static constexpr std::array<RawCase<RoutinePendingSource>, 3> cases{{
        {RoutinePendingSource::scheduledNotification, u"scheduledNotification"},
        {RoutinePendingSource::snooze, u"snooze"},
        {RoutinePendingSource::scheduleException, u"scheduleException"},
    }};
};
