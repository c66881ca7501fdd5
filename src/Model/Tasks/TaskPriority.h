// A task's priority, stored as its raw string; the raw strings carry no accents, the titles
// shown to the user do.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class TaskPriority { low, medium, high, urgent };

template <> struct RawCases<TaskPriority> {
    static constexpr std::array<RawCase<TaskPriority>, 4> cases{{
        {TaskPriority::low, u"Baixa"},
        {TaskPriority::medium, u"Media"},
        {TaskPriority::high, u"Alta"},
        {TaskPriority::urgent, u"Urgente"},
    }};
};

QString title(TaskPriority priority);
