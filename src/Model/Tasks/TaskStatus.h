// The sidebar list a task sits in, stored as its raw string. It has no display title: the
// sidebar destinations name the lists.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class TaskStatus { inbox, today, upcoming, completed };

template <> struct RawCases<TaskStatus> {
    static constexpr std::array<RawCase<TaskStatus>, 4> cases{{
        {TaskStatus::inbox, u"Inbox"},
        {TaskStatus::today, u"Hoje"},
        {TaskStatus::upcoming, u"Proximos"},
        {TaskStatus::completed, u"Concluidos"},
    }};
};
