/*
 * Stands in for a desktop notification service by keeping everything in memory. Answers come back
 * as futures that are already finished, so a caller need not wait for a reply from outside.
 * Accepted requests go into a log that is never shortened, and those with a trigger also into a
 * pending list that removals do shrink. Nothing here fires a pending request; an answer is given
 * only through `respond`.
 */
#include "Platform/Notifications/RecordingNotificationCenter.h"

#include "Platform/Core/Result.h"

#include <QFuture>

namespace Platform {

QFuture<NotificationAuthorizationStatus> RecordingNotificationCenter::authorizationStatus()
{
    return QtFuture::makeReadyFuture(m_status);
}

QFuture<bool> RecordingNotificationCenter::requestAuthorization()
{
    ++m_authorizationRequests;
    // Only an undecided status changes, while the count above grows on every call. With `m_grants`
    // false the first request gives Denied, and later ones leave it so.
    if (m_status == NotificationAuthorizationStatus::NotDetermined)
        m_status = m_grants ? NotificationAuthorizationStatus::Authorized
                            : NotificationAuthorizationStatus::Denied;
    const bool allowed = m_status != NotificationAuthorizationStatus::NotDetermined &&
                         m_status != NotificationAuthorizationStatus::Denied;
    return QtFuture::makeReadyFuture(allowed);
}

QFuture<NotificationDesktopSupport> RecordingNotificationCenter::desktopSupport()
{
    return QtFuture::makeReadyFuture(m_desktopSupport);
}

Result<void, NotificationError> RecordingNotificationCenter::add(const NotificationRequest& request)
{
    // Validation comes before the set failure, so an invalid request reports its own error.
    // Neither kind of refusal is recorded.
    if (auto error = request.validationError())
        return failure(*error);
    if (!m_addFailure.isEmpty())
        return failure(NotificationError{m_addFailure});
    m_added.append(request);
    if (request.trigger) {
        m_pending.removeIf(
            [&](const auto& pending) { return pending.identifier == request.identifier; });
        m_pending.append(request);
    }
    return {};
}

QList<NotificationRequest> RecordingNotificationCenter::pendingRequests() const
{
    return m_pending;
}

void RecordingNotificationCenter::removePendingRequests(const QStringList& identifiers)
{
    // Recorded as passed, even when no pending request matches.
    m_removedPending += identifiers;
    m_pending.removeIf(
        [&](const auto& pending) { return identifiers.contains(pending.identifier); });
}

void RecordingNotificationCenter::removeDeliveredNotifications(const QStringList& identifiers)
{
    m_removedDelivered += identifiers;
}

void RecordingNotificationCenter::removeAllDeliveredNotifications()
{
    ++m_removeAllDeliveredCount;
}

bool RecordingNotificationCenter::respond(const QString& identifier,
                                          const QString& actionIdentifier)
{
    // Searched from the end so that the latest add with this identifier answers. The log keeps
    // removed requests, so these can be answered too.
    for (auto it = m_added.crbegin(); it != m_added.crend(); ++it) {
        if (it->identifier == identifier) {
            // Qualified because this class's own `respond` hides the base one of the same name.
            UserNotificationCenter::respond(*it, actionIdentifier, m_clock.now());
            return true;
        }
    }
    return false;
}

} // namespace Platform
