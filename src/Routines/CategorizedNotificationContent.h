// The content of one category's notification: its texts and sound, in the category's thread,
// with the category in the user info, which the caller adds its own keys to.
#pragma once

#include "Platform/Notifications/NotificationContent.h"
#include "Routines/VelmoNotificationCategory.h"

Platform::NotificationContent
categorizedContent(VelmoNotificationCategory category, const QString& title, const QString& body,
                   Platform::NotificationSound sound = Platform::NotificationSound::None);
