// The moments at which the no-active-task reminder may be posted, stored as raw strings in
// the reminder's identifier: the main window's start-up, and tracking being switched back on.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class NoActiveTaskNotificationTrigger { launch, recorderResume };

constexpr std::array<std::pair<NoActiveTaskNotificationTrigger, std::u16string_view>, 2>
rawCases(NoActiveTaskNotificationTrigger)
{
    return {{
        {NoActiveTaskNotificationTrigger::launch, u"launch"},
        {NoActiveTaskNotificationTrigger::recorderResume, u"recorder-resume"},
    }};
}
