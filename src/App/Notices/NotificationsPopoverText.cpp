#include "App/Notices/NotificationsPopoverText.h"

#include "Model/Notices/AppNotification.h"
#include "Model/Common/DateFormatting.h"

namespace NotificationsPopoverText {

QString unreadBadgeAccessibilityLabel(int count)
{
    if (count == 1)
        return QStringLiteral("1 notificação não lida");
    return QString::number(count) + QStringLiteral(" notificações não lidas");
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
