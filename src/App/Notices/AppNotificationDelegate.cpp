/*
 * Hands each answer to the handler with the injected clock's time, or drops it when there is no
 * handler.
 */
#include "App/Notices/AppNotificationDelegate.h"

#include "App/Notices/NotificationActionHandling.h"
#include "Platform/Core/Clock.h"

AppNotificationDelegate::AppNotificationDelegate(NotificationActionHandling* handler,
                                                 const Platform::Clock& clock)
    : m_handler(handler), m_clock(clock)
{
}

void AppNotificationDelegate::didReceive(Platform::UserNotificationCenter& center,
                                         const Platform::NotificationResponse& response)
{
    // The returned future is not kept, so nothing here waits for the work.
    if (m_handler)
        m_handler->handle(response, center, m_clock.now());
}
