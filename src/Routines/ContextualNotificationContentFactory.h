// The contents of notifications whose wording comes from the caller. The caller builds the
// request and its trigger.
#pragma once

#include "Platform/Notifications/NotificationContent.h"

#include <QString>

namespace ContextualNotificationContentFactory {

// The reminder that no task is active: the given texts in the no-active-task category and
// thread, with user info holding only that category and the reminder's source identifier
// (kept as given, empty or not). No sound.
Platform::NotificationContent noActiveTask(const QString& title, const QString& body,
                                           const QString& sourceID);

} // namespace ContextualNotificationContentFactory
