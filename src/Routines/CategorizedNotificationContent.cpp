/*
 * Builds a notification's content around the raw value of its category, which serves as thread,
 * category identifier and user-info entry alike. The user info is assigned whole here, so further
 * keys have to be inserted into the returned content.
 */
#include "Routines/CategorizedNotificationContent.h"

#include "Model/Common/RawValueEnum.h"
#include "Routines/NotificationActionContract.h"

Platform::NotificationContent categorizedContent(VelmoNotificationCategory category,
                                                 const QString& title, const QString& body,
                                                 Platform::NotificationSound sound)
{
    const QString identifier = rawValue(category);
    Platform::NotificationContent content;
    content.title = title;
    content.body = body;
    content.sound = sound;
    content.threadIdentifier = identifier;
    content.categoryIdentifier = identifier;
    content.userInfo = {{NotificationActionContract::categoryKey, identifier}};
    return content;
}
