// The kinds of local notification the application posts, by the category identifier the
// notification centre knows them by.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class VelmoNotificationCategory {
    routine,
    task,
    messageTriage,
    focusDrift,
    noActiveTask,
    rule,
    biblePassage
};

constexpr std::array<std::pair<VelmoNotificationCategory, std::u16string_view>, 7>
rawCases(VelmoNotificationCategory)
{
    return {{
        {VelmoNotificationCategory::routine, u"ovvelmo.routine"},
        {VelmoNotificationCategory::task, u"ovvelmo.task"},
        {VelmoNotificationCategory::messageTriage, u"ovvelmo.message-triage"},
        {VelmoNotificationCategory::focusDrift, u"ovvelmo.focus-drift"},
        {VelmoNotificationCategory::noActiveTask, u"ovvelmo.no-active-task"},
        {VelmoNotificationCategory::rule, u"ovvelmo.rule"},
        {VelmoNotificationCategory::biblePassage, u"ovvelmo.bible-passage"},
    }};
}
