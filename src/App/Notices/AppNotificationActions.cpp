/*
 * Passes an answer to the routines area's handler first and then acts on the outcome it returns. A
 * request to choose a task is stored and announced; otherwise an answer that activates the
 * application calls the callback, if there is one. The two are exclusive, so a choose-task answer
 * does not call it from here.
 */
#include "App/Notices/AppNotificationActions.h"

#include "Activity/NoActiveTaskNotificationPolicy.h"
#include "App/Navigation/AppNavigationRequestStore.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Notifications/NotificationResponse.h"
#include "Routines/NotificationActionHandler.h"

AppNotificationActions::AppNotificationActions(std::function<void()> bringToFront,
                                               Platform::UserDefaults& defaults)
    : m_bringToFront(std::move(bringToFront)), m_defaults(defaults)
{
}

QFuture<void> AppNotificationActions::handle(const Platform::NotificationResponse& response,
                                             Platform::UserNotificationCenter& center,
                                             const QDateTime& now)
{
    const NotificationActionOutcome outcome = NotificationActionHandler::handle(
        response, center, now, TaskCalendar::current(), m_defaults);
    if (outcome.chooseTaskRequested) {
        // Stored before the announcement, so that an observer that reacts at once already finds
        // the request in the defaults.
        AppNavigationRequestStore::save(AppNavigationRequest::make(AppNavigationRoute::today()),
                                        m_defaults);
        Platform::NotificationCenter::defaultCenter().post(
            NoActiveTaskNotificationPolicy::noActiveTaskChooseRequested);
    } else if (response.activatesApplication && m_bringToFront) {
        m_bringToFront();
    }
    // Nothing here is left to run later, so the future is already finished.
    return QtFuture::makeReadyFuture();
}
