// The desktop's notification service, org.freedesktop.Notifications on the session bus, as
// the live centre talks to it: showing and closing notifications and hearing which button
// was chosen and why one closed.
//
// Anyone on the bus can send a signal that looks like the service's, so the answers are
// taken only from the connection that owns the service's name now (followed through the
// bus's NameOwnerChanged). When the owner changes, the notifications of the old one can no
// longer be answered and `ownerChanged` says so. The capabilities are asked once of each
// owner, when it appears or when the first notification starts it.
//
// Each subscription waits on the bus's thread, so they are made on a pool thread, the owner's
// name asked after them; what arrives is handled on this object's thread.
#pragma once

#include "Platform/Notifications/NotificationDesktopSupport.h"
#include "Platform/Notifications/NotificationError.h"

#include <QDBusConnection>
#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace Platform {
template <class T, class E> class Result;
}

class QDBusMessage;

namespace Platform {

// One notification as the service shows it. Actions are pairs of key and button title.
struct FreedesktopNotification {
    uint replacesId = 0; // the shown notification it takes the place of; 0 for none
    QString summary;
    QString body; // plain text; escaped for services that read markup
    QStringList actions;
    QVariantMap hints;
};

class FreedesktopNotificationService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceName = "org.freedesktop.Notifications";
    static constexpr const char* objectPath = "/org/freedesktop/Notifications";
    static constexpr const char* interfaceName = "org.freedesktop.Notifications";
    // The reason NotificationClosed gives when the user closed the notification.
    static constexpr uint closedByUser = 2;

    explicit FreedesktopNotificationService(QDBusConnection connection, QObject* parent = nullptr);
    // Waits for the subscriptions under way, which hold this object.
    ~FreedesktopNotificationService() override;

    // What the running service shows; `full` also when none runs but the bus can start one.
    QFuture<NotificationDesktopSupport> support();
    // Shows the notification, without its buttons on a service that shows none; `done` gets
    // the id the service gave it, or why it failed. `done` is not called once this object is
    // gone.
    void notify(const FreedesktopNotification& notification,
                std::function<void(Result<uint, NotificationError>)> done);
    void close(uint id);
    // Closes a notification shown by the service with the unique bus name `owner`, only if
    // that service still owns the name: the ids of another one name other notifications.
    void closeIfShownBy(const QString& owner, uint id);
    // The unique bus name of the service now running; empty when none runs or it is not known
    // yet.
    QString owner() const { return m_owner; }

signals:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);
    void ownerChanged();
    // A service started, stopped or was replaced.
    void presenceChanged();

private slots:
    void onActionInvoked(const QDBusMessage& message);
    void onNotificationClosed(const QDBusMessage& message);
    void onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    // On the pool thread: the signals, then the owner's name, queued back.
    void subscribe();
    bool isFromOwner(const QDBusMessage& message) const;
    void setOwner(const QString& owner);
    static QDBusMessage busCall(const char* method, const QVariantList& arguments);
    static QDBusMessage serviceCall(const char* method, const QVariantList& arguments);
    void call(const QDBusMessage& message, std::function<void(const QDBusMessage& reply)> done);
    void sendNotify(const FreedesktopNotification& notification, bool markup,
                    std::function<void(Result<uint, NotificationError>)> done);
    void askCapabilities();
    // Runs `then` with the capabilities of the service now running, or the reason no service
    // answered, asking for them only when they are not known.
    void withCapabilities(std::function<void(Result<QStringList, NotificationError>)> then);
    void whenOwnerKnown(std::function<void()> then);

    QDBusConnection m_connection;
    QString m_owner;
    bool m_ownerKnown = false;
    std::vector<std::function<void()>> m_awaitingOwner;
    std::optional<QStringList> m_capabilities;
    QString m_capabilitiesOwner; // who answered them
    bool m_askingCapabilities = false;
    std::vector<std::function<void(Result<QStringList, NotificationError>)>> m_awaitingCapabilities;
    QFuture<void> m_subscribing;
};

} // namespace Platform
