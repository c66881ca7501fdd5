// The notification permission as the three schedulers and the settings page speak of it,
// whatever kind of notification they post.
#pragma once

#include "Platform/Notifications/NotificationAuthorizationStatus.h"

#include <array>
#include <string_view>
#include <utility>

enum class RitualNotificationAuthorizationStatus {
    notDetermined,
    denied,
    authorized,
    provisional,
    ephemeral,
    unknown
};

constexpr std::array<std::pair<RitualNotificationAuthorizationStatus, std::u16string_view>, 6>
rawCases(RitualNotificationAuthorizationStatus)
{
    return {{
        {RitualNotificationAuthorizationStatus::notDetermined, u"notDetermined"},
        {RitualNotificationAuthorizationStatus::denied, u"denied"},
        {RitualNotificationAuthorizationStatus::authorized, u"authorized"},
        {RitualNotificationAuthorizationStatus::provisional, u"provisional"},
        {RitualNotificationAuthorizationStatus::ephemeral, u"ephemeral"},
        {RitualNotificationAuthorizationStatus::unknown, u"unknown"},
    }};
}

// A value the centre adds later reads as `unknown`.
RitualNotificationAuthorizationStatus
ritualAuthorizationStatus(Platform::NotificationAuthorizationStatus status);

// Requests are added only under an allowed status: authorised, provisional or ephemeral.
inline bool isAllowed(RitualNotificationAuthorizationStatus status)
{
    return status == RitualNotificationAuthorizationStatus::authorized ||
           status == RitualNotificationAuthorizationStatus::provisional ||
           status == RitualNotificationAuthorizationStatus::ephemeral;
}
