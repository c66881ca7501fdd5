// The property of a task that a filter chip tests, written and read as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class TaskFilterParameter { priority, project, tag, due, status };

constexpr std::array<std::pair<TaskFilterParameter, std::u16string_view>, 5>
rawCases(TaskFilterParameter)
{
    return {{
        {TaskFilterParameter::priority, u"priority"},
        {TaskFilterParameter::project, u"project"},
        {TaskFilterParameter::tag, u"tag"},
        {TaskFilterParameter::due, u"due"},
        {TaskFilterParameter::status, u"status"},
    }};
}
