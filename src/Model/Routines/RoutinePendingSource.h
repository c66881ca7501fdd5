// Why a routine occurrence is pending at its current time: planned for a notification, moved
// by the notification's snooze, or moved for one day by a timeline placement. Stored as its
// raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class RoutinePendingSource { scheduledNotification, snooze, scheduleException };

constexpr std::array<std::pair<RoutinePendingSource, std::u16string_view>, 3>
rawCases(RoutinePendingSource)
{
    return {{
        {RoutinePendingSource::scheduledNotification, u"scheduledNotification"},
        {RoutinePendingSource::snooze, u"snooze"},
        {RoutinePendingSource::scheduleException, u"scheduleException"},
    }};
}
