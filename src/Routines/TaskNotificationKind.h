// Which reminder of a task: at its planned start, or at its deadline.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class TaskNotificationKind { scheduled, due };

constexpr std::array<std::pair<TaskNotificationKind, std::u16string_view>, 2>
rawCases(TaskNotificationKind)
{
    return {{
        {TaskNotificationKind::scheduled, u"scheduled"},
        {TaskNotificationKind::due, u"due"},
    }};
}
