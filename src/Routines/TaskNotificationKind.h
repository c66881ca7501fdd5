// Which reminder of a task: at its planned start, or at its deadline.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class TaskNotificationKind { scheduled, due };

template <> struct RawCases<TaskNotificationKind> {
    static constexpr std::array<RawCase<TaskNotificationKind>, 2> cases{{
        {TaskNotificationKind::scheduled, u"scheduled"},
        {TaskNotificationKind::due, u"due"},
    }};
};
