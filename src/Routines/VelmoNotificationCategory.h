// The kinds of local notification the application posts, by the category identifier the
// notification centre knows them by.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class VelmoNotificationCategory {
    routine,
    task,
    messageTriage,
    focusDrift,
    noActiveTask,
    rule,
    biblePassage
};

template <> struct RawCases<VelmoNotificationCategory> {
    static constexpr std::array<RawCase<VelmoNotificationCategory>, 7> cases{{
        {VelmoNotificationCategory::routine, u"ovvelmo.routine"},
        {VelmoNotificationCategory::task, u"ovvelmo.task"},
        {VelmoNotificationCategory::messageTriage, u"ovvelmo.message-triage"},
        {VelmoNotificationCategory::focusDrift, u"ovvelmo.focus-drift"},
        {VelmoNotificationCategory::noActiveTask, u"ovvelmo.no-active-task"},
        {VelmoNotificationCategory::rule, u"ovvelmo.rule"},
        {VelmoNotificationCategory::biblePassage, u"ovvelmo.bible-passage"},
    }};
};
