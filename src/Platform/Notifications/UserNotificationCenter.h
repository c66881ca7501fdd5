// The application's notifications, as the schedulers and the notification delegate use them:
// categories with their buttons, the permission, pending requests by identifier, and the
// user's answers handed to the delegate. `FreedesktopNotificationCenter` shows them on the
// desktop; `RecordingNotificationCenter` (the isolated processes) only records.
//
// Adding, listing and removing work on the centre's own schedule and finish before they
// return; the permission asks the desktop and answers later. Main thread only.
#pragma once

#include "Platform/Notifications/NotificationAuthorizationStatus.h"
#include "Platform/Notifications/NotificationCategory.h"
#include "Platform/Notifications/NotificationDesktopSupport.h"
#include "Platform/Notifications/NotificationError.h"
#include "Platform/Notifications/NotificationRequest.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>

namespace Platform {

template <class T, class E> class Result;

class UserNotificationCenterDelegate;
struct NotificationResponse;

class UserNotificationCenter : public QObject {
    Q_OBJECT
public:
    // The action identifiers of a click on the notification itself and of a dismissal (the
    // latter only for categories with `customDismissAction`). No category action uses them.
    static constexpr const char* defaultActionIdentifier = "default";
    static constexpr const char* dismissActionIdentifier = "dismiss";

    using QObject::QObject;

    // Not owned; it must outlive the centre or be cleared first.
    void setDelegate(UserNotificationCenterDelegate* delegate) { m_delegate = delegate; }
    UserNotificationCenterDelegate* delegate() const { return m_delegate; }

    // Replaces the known categories; later notifications show their buttons.
    void setNotificationCategories(const QList<NotificationCategory>& categories);
    const QList<NotificationCategory>& notificationCategories() const { return m_categories; }
    const NotificationCategory* category(const QString& identifier) const;

    virtual QFuture<NotificationAuthorizationStatus> authorizationStatus() = 0;
    // For alerts with sound, the only kind posted. Gives true when posting is allowed.
    virtual QFuture<bool> requestAuthorization() = 0;
    // What the desktop shows of the notifications; `desktopSupportChanged` follows a service
    // that starts or stops.
    virtual QFuture<NotificationDesktopSupport> desktopSupport() = 0;

    // Schedules the request, replacing a pending one with the same identifier; without a
    // trigger it is shown at once. A request `validationError` refuses is refused with that
    // error, and so is one the centre cannot keep; either way nothing changes.
    virtual Result<void, NotificationError> add(const NotificationRequest& request) = 0;
    // Removes the pending `withdrawn`, then adds `requests` in order, as the calls one by one
    // would, up to the first one refused (whose error it gives). A centre that keeps its
    // schedule on disk writes it once.
    virtual Result<void, NotificationError>
    replacePendingRequests(const QStringList& withdrawn,
                           const QList<NotificationRequest>& requests);
    virtual QList<NotificationRequest> pendingRequests() const = 0;
    // Unknown identifiers are ignored.
    virtual void removePendingRequests(const QStringList& identifiers) = 0;
    // Takes shown notifications with these request identifiers off the desktop.
    virtual void removeDeliveredNotifications(const QStringList& identifiers) = 0;
    // Every pending request, and every notification of the application still shown.
    void removeAllPendingRequests();
    virtual void removeAllDeliveredNotifications() = 0;

signals:
    void desktopSupportChanged();

protected:
    // The response to `actionIdentifier` on a shown `request`, handed to the delegate when
    // there is one.
    void respond(const NotificationRequest& request, const QString& actionIdentifier,
                 const QDateTime& deliveredAt);

private:
    UserNotificationCenterDelegate* m_delegate = nullptr;
    QList<NotificationCategory> m_categories;
};

} // namespace Platform
