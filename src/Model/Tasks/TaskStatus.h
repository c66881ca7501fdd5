// The sidebar list a task sits in, stored as its raw string. It has no display title: the
// sidebar destinations name the lists.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class TaskStatus { inbox, today, upcoming, completed };

constexpr std::array<std::pair<TaskStatus, std::u16string_view>, 4> rawCases(TaskStatus)
{
    return {{
        {TaskStatus::inbox, u"Inbox"},
        {TaskStatus::today, u"Hoje"},
        {TaskStatus::upcoming, u"Proximos"},
        {TaskStatus::completed, u"Concluidos"},
    }};
}
