#include "Routines/ContextualNotificationContentFactory.h"

#include "Routines/NotificationActionContract.h"
#include "Routines/VelmoNotificationCategory.h"

namespace ContextualNotificationContentFactory {

Platform::NotificationContent noActiveTask(const QString& title, const QString& body,
                                           const QString& sourceID)
{
    const QString category = rawValue(VelmoNotificationCategory::noActiveTask);
    Platform::NotificationContent content;
    content.title = title;
    content.body = body;
    content.categoryIdentifier = category;
    content.threadIdentifier = category;
    content.userInfo = {{NotificationActionContract::categoryKey, category},
                        {NotificationActionContract::sourceIDKey, sourceID}};
    return content;
}

} // namespace ContextualNotificationContentFactory
