/*
 * Both outcomes pass the text to the same record call as a system notice; the first failure also
 * records the fixed notice, ahead of the text that failed.
 */
#include "App/Notices/NotificationServiceNotice.h"

#include "App/Notices/AppNotifications.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"

void NotificationServiceNotice::delivered(const QString& title, const QString& body)
{
    AppNotifications::record(title, body, AppNotificationSource::system, m_context.clock().now(),
                             m_context);
}

void NotificationServiceNotice::deliveryFailed(const QString& title, const QString& body)
{
    // Read once, so both notices of a first failure carry the same time.
    const QDateTime now = m_context.clock().now();
    if (!m_told) {
        // Never reset: two failures leave three notices, not four.
        m_told = true;
        AppNotifications::record(NotificationServiceNotice::title, NotificationServiceNotice::body,
                                 AppNotificationSource::system, now, m_context);
    }
    AppNotifications::record(title, body, AppNotificationSource::system, now, m_context);
}
