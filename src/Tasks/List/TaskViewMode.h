// How the Today page shows its tasks: as a day timeline, as a board or as a list. Stored as its
// raw value under "todayViewMode", shared by every window.
#pragma once

#include <QStringView>
#include <array>
#include <string_view>
#include <utility>

enum class TaskViewMode { timeline, board, list };

constexpr std::array<std::pair<TaskViewMode, std::u16string_view>, 3> rawCases(TaskViewMode)
{
    return {{
        {TaskViewMode::timeline, u"timeline"},
        {TaskViewMode::board, u"board"},
        {TaskViewMode::list, u"list"},
    }};
}

// The mode a stored text stands for: only the exact raw values; anything else is the list.
TaskViewMode taskViewMode(QStringView stored);
