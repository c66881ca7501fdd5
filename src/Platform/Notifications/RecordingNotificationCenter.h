// The centre of an isolated process (previews, tests, UI automation): it keeps pending
// requests and records every call, and never shows anything. A test answers a request as the
// user would with `respond`, delivered at its clock's now.
#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Notifications/UserNotificationCenter.h"

namespace Platform {

class RecordingNotificationCenter : public UserNotificationCenter {
public:
    explicit RecordingNotificationCenter(const Clock& clock) : m_clock(clock) {}

    // Starts as NotDetermined; a request then decides Authorized, or Denied when
    // `setGrantsAuthorization(false)` came first. A decided status stays as it is.
    void setAuthorizationStatus(NotificationAuthorizationStatus status) { m_status = status; }
    void setGrantsAuthorization(bool grants) { m_grants = grants; }
    // What `desktopSupport` answers; `full` until set.
    void setDesktopSupport(NotificationDesktopSupport support) { m_desktopSupport = support; }
    // Refuses every later add with this error (an empty message accepts again).
    void setAddFailure(const QString& message) { m_addFailure = message; }

    QFuture<NotificationAuthorizationStatus> authorizationStatus() override;
    QFuture<bool> requestAuthorization() override;
    QFuture<NotificationDesktopSupport> desktopSupport() override;
    Result<void, NotificationError> add(const NotificationRequest& request) override;
    QList<NotificationRequest> pendingRequests() const override;
    void removePendingRequests(const QStringList& identifiers) override;
    void removeDeliveredNotifications(const QStringList& identifiers) override;
    void removeAllDeliveredNotifications() override;

    // Hands the delegate the answer to the last request added with `identifier`; false when
    // none was.
    bool respond(const QString& identifier, const QString& actionIdentifier);

    int authorizationRequestCount() const { return m_authorizationRequests; }
    // Every accepted add, in order, with or without a trigger.
    const QList<NotificationRequest>& addedRequests() const { return m_added; }
    // Every identifier passed to the removals, in order.
    const QStringList& removedPendingIdentifiers() const { return m_removedPending; }
    const QStringList& removedDeliveredIdentifiers() const { return m_removedDelivered; }
    int removeAllDeliveredCount() const { return m_removeAllDeliveredCount; }

private:
    const Clock& m_clock;
    NotificationAuthorizationStatus m_status = NotificationAuthorizationStatus::NotDetermined;
    bool m_grants = true;
    NotificationDesktopSupport m_desktopSupport = NotificationDesktopSupport::full;
    QString m_addFailure;
    int m_authorizationRequests = 0;
    QList<NotificationRequest> m_pending;
    QList<NotificationRequest> m_added;
    QStringList m_removedPending;
    QStringList m_removedDelivered;
    int m_removeAllDeliveredCount = 0;
};

} // namespace Platform
