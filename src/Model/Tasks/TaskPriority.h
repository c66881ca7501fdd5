// A task's priority, stored as its raw string; the raw strings carry no accents, the titles
// shown to the user do.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class TaskPriority { low, medium, high, urgent };

constexpr std::array<std::pair<TaskPriority, std::u16string_view>, 4> rawCases(TaskPriority)
{
    return {{
        {TaskPriority::low, u"Baixa"},
        {TaskPriority::medium, u"Media"},
        {TaskPriority::high, u"Alta"},
        {TaskPriority::urgent, u"Urgente"},
    }};
}

QString title(TaskPriority priority);
