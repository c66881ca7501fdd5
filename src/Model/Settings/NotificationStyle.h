// How one type of notification is presented, as the notification settings store it under
// keys such as "notif.style.ruleNotify".
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class NotificationStyle { bannerSound, bannerSilent, soundOnly, off };

constexpr std::array<std::pair<NotificationStyle, std::u16string_view>, 4>
rawCases(NotificationStyle)
{
    return {{
        {NotificationStyle::bannerSound, u"bannerSound"},
        {NotificationStyle::bannerSilent, u"bannerSilent"},
        {NotificationStyle::soundOnly, u"soundOnly"},
        {NotificationStyle::off, u"off"},
    }};
}

inline bool playsSound(NotificationStyle style)
{
    return style == NotificationStyle::bannerSound || style == NotificationStyle::soundOnly;
}
