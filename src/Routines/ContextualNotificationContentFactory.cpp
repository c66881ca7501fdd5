/*
 * Takes the shared categorised content, leaves its sound at the default of none, and inserts the
 * source identifier afterwards, so the category key already in the user info is kept.
 */
#include "Routines/ContextualNotificationContentFactory.h"

#include "Routines/CategorizedNotificationContent.h"
#include "Routines/NotificationActionContract.h"

namespace ContextualNotificationContentFactory {

Platform::NotificationContent noActiveTask(const QString& title, const QString& body,
                                           const QString& sourceID)
{
    Platform::NotificationContent content =
        categorizedContent(VelmoNotificationCategory::noActiveTask, title, body);
    content.userInfo.insert(NotificationActionContract::sourceIDKey, sourceID);
    return content;
}

} // namespace ContextualNotificationContentFactory
