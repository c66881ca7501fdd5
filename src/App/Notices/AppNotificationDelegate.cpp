#include "App/Notices/AppNotificationDelegate.h"

#include "App/Notices/NotificationActionHandling.h"

AppNotificationDelegate::AppNotificationDelegate(NotificationActionHandling* handler,
                                                 std::function<QDateTime()> now)
    : m_handler(handler), m_now(std::move(now))
{
}

void AppNotificationDelegate::didReceive(Platform::UserNotificationCenter& center,
                                         const Platform::NotificationResponse& response)
{
    if (m_handler)
        m_handler->handle(response, center, m_now());
}
