#include "Platform/Notifications/FreedesktopNotificationService.h"

#include "Platform/Core/ApplicationIdentity.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QPromise>

#include <memory>

namespace Platform {

namespace {

constexpr const char* busService = "org.freedesktop.DBus";
constexpr const char* busPath = "/org/freedesktop/DBus";
constexpr const char* busInterface = "org.freedesktop.DBus";

// Services with this capability read the body as a small subset of HTML.
QString bodyText(const QString& body, bool markup)
{
    return markup ? body.toHtmlEscaped() : body;
}

NotificationError replyError(const QDBusMessage& reply)
{
    return {QStringLiteral("O serviço de notificações não respondeu: %1")
                .arg(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage())};
}

} // namespace

FreedesktopNotificationService::FreedesktopNotificationService(QDBusConnection connection,
                                                               QObject* parent)
    : QObject(parent), m_connection(std::move(connection))
{
    auto* watcher = new QDBusServiceWatcher(QLatin1String(serviceName), m_connection,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(
        watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& newOwner) { setOwner(newOwner); });
    // Signals from every sender: the check against the owner is ours, in the slots.
    const QString any;
    m_connection.connect(any, QLatin1String(objectPath), QLatin1String(interfaceName),
                         QStringLiteral("ActionInvoked"), this,
                         SLOT(onActionInvoked(QDBusMessage)));
    m_connection.connect(any, QLatin1String(objectPath), QLatin1String(interfaceName),
                         QStringLiteral("NotificationClosed"), this,
                         SLOT(onNotificationClosed(QDBusMessage)));

    call(busCall("GetNameOwner", {QLatin1String(serviceName)}), [this](const QDBusMessage& reply) {
        // An owner already reported by NameOwnerChanged is newer than this answer.
        if (reply.type() == QDBusMessage::ReplyMessage && m_owner.isEmpty())
            setOwner(reply.arguments().value(0).toString());
    });
}

QFuture<bool> FreedesktopNotificationService::isAvailable()
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    auto finish = [promise](bool available) {
        promise->addResult(available);
        promise->finish();
    };
    call(busCall("NameHasOwner", {QLatin1String(serviceName)}),
         [this, finish](const QDBusMessage& reply) {
             if (reply.arguments().value(0).toBool())
                 return finish(true);
             call(busCall("ListActivatableNames", {}), [finish](const QDBusMessage& names) {
                 const QStringList activatable = names.arguments().value(0).toStringList();
                 finish(activatable.contains(QLatin1String(serviceName)));
             });
         });
    return promise->future();
}

QFuture<bool> FreedesktopNotificationService::answersActions()
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    auto finish = [promise](bool answers) {
        promise->addResult(answers);
        promise->finish();
    };
    call(busCall("NameHasOwner", {QLatin1String(serviceName)}),
         [this, finish](const QDBusMessage& reply) {
             if (!reply.arguments().value(0).toBool()) {
                 // Starting the service only to ask it would be the first notification's work.
                 isAvailable().then(this, finish);
                 return;
             }
             call(serviceCall("GetCapabilities", {}), [finish](const QDBusMessage& capabilities) {
                 finish(capabilities.type() == QDBusMessage::ReplyMessage &&
                        capabilities.arguments().value(0).toStringList().contains(
                            QLatin1String("actions")));
             });
         });
    return promise->future();
}

void FreedesktopNotificationService::notify(
    const FreedesktopNotification& notification,
    std::function<void(Result<uint, NotificationError>)> done)
{
    call(serviceCall("GetCapabilities", {}),
         [this, notification, done = std::move(done)](const QDBusMessage& reply) {
             if (reply.type() != QDBusMessage::ReplyMessage)
                 return done(failure(replyError(reply)));
             const QStringList capabilities = reply.arguments().value(0).toStringList();
             FreedesktopNotification shown = notification;
             // A service without actions would show the buttons' keys as text, or nothing.
             if (!capabilities.contains(QLatin1String("actions")))
                 shown.actions.clear();
             sendNotify(shown, capabilities.contains(QLatin1String("body-markup")), done);
         });
}

void FreedesktopNotificationService::sendNotify(
    const FreedesktopNotification& notification, bool markup,
    std::function<void(Result<uint, NotificationError>)> done)
{
    const QVariantList arguments = {
        QLatin1String(ApplicationIdentity::name),
        notification.replacesId,
        QLatin1String(ApplicationIdentity::id), // the icon installed under the application's id
        notification.summary,
        bodyText(notification.body, markup),
        notification.actions,
        notification.hints,
        -1, // the service's own display time
    };
    call(serviceCall("Notify", arguments), [done](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return done(failure(replyError(reply)));
        done(reply.arguments().front().toUInt());
    });
}

void FreedesktopNotificationService::close(uint id)
{
    call(serviceCall("CloseNotification", {id}), [](const QDBusMessage&) {});
}

QDBusMessage FreedesktopNotificationService::busCall(const char* method,
                                                     const QVariantList& arguments)
{
    auto message =
        QDBusMessage::createMethodCall(QLatin1String(busService), QLatin1String(busPath),
                                       QLatin1String(busInterface), QLatin1String(method));
    message.setArguments(arguments);
    return message;
}

QDBusMessage FreedesktopNotificationService::serviceCall(const char* method,
                                                         const QVariantList& arguments)
{
    auto message =
        QDBusMessage::createMethodCall(QLatin1String(serviceName), QLatin1String(objectPath),
                                       QLatin1String(interfaceName), QLatin1String(method));
    message.setArguments(arguments);
    return message;
}

void FreedesktopNotificationService::call(const QDBusMessage& message,
                                          std::function<void(const QDBusMessage& reply)> done)
{
    auto* pending = new QDBusPendingCallWatcher(m_connection.asyncCall(message), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [pending, done = std::move(done)] {
        pending->deleteLater();
        done(pending->reply());
    });
}

bool FreedesktopNotificationService::isFromOwner(const QDBusMessage& message) const
{
    return !m_owner.isEmpty() && message.service() == m_owner;
}

void FreedesktopNotificationService::setOwner(const QString& owner)
{
    if (owner == m_owner)
        return;
    const bool hadOwner = !m_owner.isEmpty();
    m_owner = owner;
    if (hadOwner)
        emit ownerChanged();
}

void FreedesktopNotificationService::onActionInvoked(const QDBusMessage& message)
{
    if (!isFromOwner(message) || message.signature() != QLatin1String("us"))
        return;
    emit actionInvoked(message.arguments().at(0).toUInt(), message.arguments().at(1).toString());
}

void FreedesktopNotificationService::onNotificationClosed(const QDBusMessage& message)
{
    if (!isFromOwner(message) || message.signature() != QLatin1String("uu"))
        return;
    emit notificationClosed(message.arguments().at(0).toUInt(), message.arguments().at(1).toUInt());
}

} // namespace Platform
