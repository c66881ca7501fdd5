// The desktop's notification service, org.freedesktop.Notifications on the session bus, as
// the live centre talks to it: showing and closing notifications and hearing which button
// was chosen and why one closed.
//
// Anyone on the bus can send a signal that looks like the service's, so the answers are
// taken only from the connection that owns the service's name now (followed through the
// bus's NameOwnerChanged). When the owner changes, the notifications of the old one can no
// longer be answered and `ownerChanged` says so.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Notifications/NotificationError.h"

#include <QDBusConnection>
#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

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

    // True when the service runs, or the bus can start it.
    QFuture<bool> isAvailable();
    // True when the running service offers buttons, or the bus can start one: a service that
    // cannot show buttons cannot bring the user's answers back.
    QFuture<bool> answersActions();
    // Shows the notification; `done` gets the id the service gave it, or why it failed.
    // `done` is not called once this object is gone.
    void notify(const FreedesktopNotification& notification,
                std::function<void(Result<uint, NotificationError>)> done);
    void close(uint id);

signals:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);
    void ownerChanged();

private slots:
    void onActionInvoked(const QDBusMessage& message);
    void onNotificationClosed(const QDBusMessage& message);

private:
    bool isFromOwner(const QDBusMessage& message) const;
    void setOwner(const QString& owner);
    static QDBusMessage busCall(const char* method, const QVariantList& arguments);
    static QDBusMessage serviceCall(const char* method, const QVariantList& arguments);
    void call(const QDBusMessage& message, std::function<void(const QDBusMessage& reply)> done);
    void sendNotify(const FreedesktopNotification& notification, bool markup,
                    std::function<void(Result<uint, NotificationError>)> done);

    QDBusConnection m_connection;
    QString m_owner;
};

} // namespace Platform
