/*
 * Maps the platform's notification permission onto the application's own enum, one value to one.
 */
#include "Routines/RitualNotificationAuthorizationStatus.h"

RitualNotificationAuthorizationStatus
ritualAuthorizationStatus(Platform::NotificationAuthorizationStatus status)
{
    using Platform::NotificationAuthorizationStatus;
    // Without a `default`, a compiler that warns of unhandled enum values points out a new one.
    // Until it has a case it ends as `unknown`, which `isAllowed` refuses.
    switch (status) {
    case NotificationAuthorizationStatus::NotDetermined:
        return RitualNotificationAuthorizationStatus::notDetermined;
    case NotificationAuthorizationStatus::Denied:
        return RitualNotificationAuthorizationStatus::denied;
    case NotificationAuthorizationStatus::Authorized:
        return RitualNotificationAuthorizationStatus::authorized;
    case NotificationAuthorizationStatus::Provisional:
        return RitualNotificationAuthorizationStatus::provisional;
    case NotificationAuthorizationStatus::Ephemeral:
        return RitualNotificationAuthorizationStatus::ephemeral;
    }
    return RitualNotificationAuthorizationStatus::unknown;
}
