// The moments at which the no-active-task reminder may be posted, stored as raw strings in
// the reminder's identifier: the main window's start-up, and tracking being switched back on.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class NoActiveTaskNotificationTrigger { launch, recorderResume };

template <> struct RawCases<NoActiveTaskNotificationTrigger> {
    static constexpr std::array<RawCase<NoActiveTaskNotificationTrigger>, 2> cases{{
        {NoActiveTaskNotificationTrigger::launch, u"launch"},
        {NoActiveTaskNotificationTrigger::recorderResume, u"recorder-resume"},
    }};
};
