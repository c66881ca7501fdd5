#include "App/Notices/NotificationsPopoverText.h"

#include "Model/Common/DateFormatting.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/CountPhrase.h"

namespace NotificationsPopoverText {

QString unreadBadgeAccessibilityLabel(int count)
{
    return CountPhrase::of(count, QStringLiteral("notificação não lida"),
                           QStringLiteral("notificações não lidas"));
}

QString rowAccessibilityLabel(const AppNotification& notification)
{
    return ::title(notification.source()) + QStringLiteral(": ") + notification.displayTitle() +
           QStringLiteral(". ") + notification.body() + QStringLiteral(". ") +
           (notification.read() ? read : unread);
}

QString rowDate(const AppNotification& notification)
{
    return formattedPTBR(notification.createdAt(), DateStyle::abbreviated, TimeStyle::shortened);
}

} // namespace NotificationsPopoverText
