// The property of a task that a filter chip tests, written and read as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class TaskFilterParameter { priority, project, tag, due, status };

template <> struct RawCases<TaskFilterParameter> {
    static constexpr std::array<RawCase<TaskFilterParameter>, 5> cases{{
        {TaskFilterParameter::priority, u"priority"},
        {TaskFilterParameter::project, u"project"},
        {TaskFilterParameter::tag, u"tag"},
        {TaskFilterParameter::due, u"due"},
        {TaskFilterParameter::status, u"status"},
    }};
};
