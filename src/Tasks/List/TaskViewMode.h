// How the Today page shows its tasks: as a day timeline, as a board or as a list. Stored as its
// raw value under "todayViewMode", shared by every window.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class TaskViewMode { timeline, board, list };

template <> struct RawCases<TaskViewMode> {
    static constexpr std::array<RawCase<TaskViewMode>, 3> cases{{
        {TaskViewMode::timeline, u"timeline"},
        {TaskViewMode::board, u"board"},
        {TaskViewMode::list, u"list"},
    }};
};

// The mode a stored text stands for: only the exact raw values; anything else is the list.
TaskViewMode taskViewMode(QStringView stored);
