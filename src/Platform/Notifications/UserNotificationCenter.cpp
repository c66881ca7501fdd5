/*
 * Keeps the known categories, turns bulk changes into calls on the subclass's schedule, and
 * carries the user's answer to the delegate. The category is looked up when the answer arrives,
 * not when the notification was shown, so the categories set by then decide whether the answer
 * activates the application.
 */
#include "Platform/Notifications/UserNotificationCenter.h"

#include "Platform/Core/Result.h"
#include "Platform/Notifications/NotificationResponse.h"
#include "Platform/Notifications/UserNotificationCenterDelegate.h"

namespace Platform {

void UserNotificationCenter::setNotificationCategories(
    const QList<NotificationCategory>& categories)
{
    m_categories = categories;
}

void UserNotificationCenter::removeAllPendingRequests()
{
    // Gathered into one list, so the subclass gets a single removal instead of one per request.
    QStringList identifiers;
    for (const NotificationRequest& request : pendingRequests())
        identifiers.push_back(request.identifier);
    removePendingRequests(identifiers);
}

Result<void, NotificationError>
UserNotificationCenter::replacePendingRequests(const QStringList& withdrawn,
                                               const QList<NotificationRequest>& requests)
{
    if (!withdrawn.isEmpty())
        removePendingRequests(withdrawn);
    for (const NotificationRequest& request : requests) {
        // Nothing is undone on a refusal: if the second of three is refused, the first stays added
        // and the third is never tried.
        if (auto added = add(request); !added.ok())
            return added;
    }
    return {};
}

// The pointer leads into m_categories, so it holds only until the categories are next replaced.
const NotificationCategory* UserNotificationCenter::category(const QString& identifier) const
{
    for (const NotificationCategory& known : m_categories) {
        if (known.identifier == identifier)
            return &known;
    }
    return nullptr;
}

void UserNotificationCenter::respond(const NotificationRequest& request,
                                     const QString& actionIdentifier, const QDateTime& deliveredAt)
{
    if (!m_delegate)
        return;
    NotificationResponse response{actionIdentifier, request, deliveredAt, false};
    if (actionIdentifier == QLatin1String(defaultActionIdentifier)) {
        response.activatesApplication = true;
    } else if (const NotificationCategory* known = category(request.content.categoryIdentifier)) {
        // An identifier the category does not have, such as a dismissal's, leaves
        // activatesApplication false.
        for (const NotificationAction& action : known->actions) {
            if (action.identifier == actionIdentifier)
                response.activatesApplication = action.foreground;
        }
    }
    m_delegate->didReceive(*this, response);
}

} // namespace Platform

#include "moc_UserNotificationCenter.cpp"
