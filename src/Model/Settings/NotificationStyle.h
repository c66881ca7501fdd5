// How one type of notification is presented, as the notification settings store it under
// keys such as "notif.style.ruleNotify".
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class NotificationStyle { bannerSound, bannerSilent, soundOnly, off };

template <> struct RawCases<NotificationStyle> {
    static constexpr std::array<RawCase<NotificationStyle>, 4> cases{{
        {NotificationStyle::bannerSound, u"bannerSound"},
        {NotificationStyle::bannerSilent, u"bannerSilent"},
        {NotificationStyle::soundOnly, u"soundOnly"},
        {NotificationStyle::off, u"off"},
    }};
};

inline bool playsSound(NotificationStyle style)
{
    return style == NotificationStyle::bannerSound || style == NotificationStyle::soundOnly;
}
