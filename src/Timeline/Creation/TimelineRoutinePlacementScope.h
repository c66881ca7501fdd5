// How far a routine placed on a timeline block reaches: that day's occurrences only, or its
// pattern from that day on.
#pragma once

enum class TimelineRoutinePlacementScope { todayOnly, futurePattern };
