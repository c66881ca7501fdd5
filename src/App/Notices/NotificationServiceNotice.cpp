#include "App/Notices/NotificationServiceNotice.h"

#include "App/Notices/AppNotifications.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"

void NotificationServiceNotice::deliveryFailed()
{
    if (m_told)
        return;
    m_told = true;
    AppNotifications::record(title, body, AppNotificationSource::system, m_context.clock().now(),
                             m_context);
}
