/*
 * Sends calls to the notification service without blocking and turns its bus signals into Qt
 * signals. A notification passes two gates: whenOwnerKnown holds it until the first owner is
 * settled, then withCapabilities holds it until the service has told what it can show. setOwner
 * opens the first gate and the GetCapabilities answer the second, each emptying its queue in
 * arrival order. The owner, the capabilities and the queues have no lock: the pool thread uses the
 * connection alone and posts the owner's name back.
 */
#include "Platform/Notifications/FreedesktopNotificationService.h"

#include "Platform/Async/BackgroundPool.h"
#include "Platform/Core/ApplicationIdentity.h"
#include "Platform/Core/Result.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <utility>

namespace Platform {

namespace {

constexpr const char* busService = "org.freedesktop.DBus";
constexpr const char* busPath = "/org/freedesktop/DBus";
constexpr const char* busInterface = "org.freedesktop.DBus";

// Services with this capability read the body as a small subset of HTML.
QString bodyText(const QString& body, bool markup)
{
    // With markup, the "<" in "a < b" is escaped and shown as typed; a service without it would
    // show the escape itself.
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
    m_subscribing = QtConcurrent::run(&backgroundPool(), [this] { subscribe(); });
}

FreedesktopNotificationService::~FreedesktopNotificationService()
{
    // The subscribing task uses this object's members, so it must end before they are destroyed; a
    // result it has queued is dropped along with its receiver.
    m_subscribing.waitForFinished();
}

void FreedesktopNotificationService::subscribe()
{
    // Subscribed before GetNameOwner asks, so a change between the two is heard. The match on the
    // first argument keeps other names' changes away.
    m_connection.connect(QLatin1String(busService), QLatin1String(busPath),
                         QLatin1String(busInterface), QStringLiteral("NameOwnerChanged"),
                         {QLatin1String(serviceName)}, QStringLiteral("sss"), this,
                         SLOT(onNameOwnerChanged(QString, QString, QString)));
    // Signals from every sender: the check against the owner is ours, in the slots.
    const QString any;
    m_connection.connect(any, QLatin1String(objectPath), QLatin1String(interfaceName),
                         QStringLiteral("ActionInvoked"), this,
                         SLOT(onActionInvoked(QDBusMessage)));
    m_connection.connect(any, QLatin1String(objectPath), QLatin1String(interfaceName),
                         QStringLiteral("NotificationClosed"), this,
                         SLOT(onNotificationClosed(QDBusMessage)));
    // Blocks until the bus answers, hence the pool thread. An error reply, as when nobody owns the
    // name, becomes an empty owner: no service runs.
    const QDBusMessage reply =
        m_connection.call(busCall("GetNameOwner", {QLatin1String(serviceName)}));
    const QString owner = reply.type() == QDBusMessage::ReplyMessage
                              ? reply.arguments().value(0).toString()
                              : QString();
    QMetaObject::invokeMethod(
        this,
        [this, owner] {
            // An owner already reported by NameOwnerChanged is newer than this answer.
            if (!m_ownerKnown)
                setOwner(owner);
        },
        Qt::QueuedConnection);
}

QFuture<NotificationDesktopSupport> FreedesktopNotificationService::support()
{
    // Shared because std::function needs a copyable callback and QPromise can only be moved.
    auto promise = std::make_shared<QPromise<NotificationDesktopSupport>>();
    promise->start();
    auto finish = [promise](NotificationDesktopSupport support) {
        promise->addResult(support);
        promise->finish();
    };
    whenOwnerKnown([this, finish] {
        if (!m_owner.isEmpty()) {
            withCapabilities([finish](const Result<QStringList, NotificationError>& capabilities) {
                if (!capabilities.ok())
                    return finish(NotificationDesktopSupport::none);
                finish(capabilities.value().contains(QLatin1String("actions"))
                           ? NotificationDesktopSupport::full
                           : NotificationDesktopSupport::withoutButtons);
            });
            return;
        }
        // Starting the service only to ask it would be the first notification's work.
        call(busCall("ListActivatableNames", {}), [finish](const QDBusMessage& names) {
            const QStringList activatable = names.arguments().value(0).toStringList();
            // A service not yet started counts as full before its capabilities are known; a later
            // call, once it runs, can give withoutButtons.
            finish(activatable.contains(QLatin1String(serviceName))
                       ? NotificationDesktopSupport::full
                       : NotificationDesktopSupport::none);
        });
    });
    return promise->future();
}

void FreedesktopNotificationService::notify(
    const FreedesktopNotification& notification,
    std::function<void(Result<uint, NotificationError>)> done)
{
    // Once the owner is known the answers are heard: none to this notification is missed.
    whenOwnerKnown([this, notification, done = std::move(done)]() mutable {
        withCapabilities([this, notification, done = std::move(done)](
                             const Result<QStringList, NotificationError>& capabilities) {
            if (!capabilities.ok())
                return done(failure(capabilities.error()));
            FreedesktopNotification shown = notification;
            // A service without actions would show the buttons' keys as text, or nothing.
            if (!capabilities.value().contains(QLatin1String("actions")))
                shown.actions.clear();
            sendNotify(shown, capabilities.value().contains(QLatin1String("body-markup")), done);
        });
    });
}

void FreedesktopNotificationService::withCapabilities(
    std::function<void(Result<QStringList, NotificationError>)> then)
{
    // Known capabilities run `then` before this returns; otherwise it waits for the answer. Three
    // notifications sent before it comes make one GetCapabilities call and three entries in the
    // queue. A failure is not kept, so the next request asks again.
    if (m_capabilities)
        return then(*m_capabilities);
    m_awaitingCapabilities.push_back(std::move(then));
    if (!m_askingCapabilities)
        askCapabilities();
}

// With no service running, the call starts one the bus can start, or fails at once.
void FreedesktopNotificationService::askCapabilities()
{
    m_askingCapabilities = true;
    call(serviceCall("GetCapabilities", {}), [this](const QDBusMessage& reply) {
        m_askingCapabilities = false;
        Result<QStringList, NotificationError> answer = failure(replyError(reply));
        if (reply.type() == QDBusMessage::ReplyMessage) {
            m_capabilities = reply.arguments().value(0).toStringList();
            // The unique name of the replier. When this call itself started the service, the reply
            // and NameOwnerChanged may be handled in either order: setOwner keeps capabilities
            // whose owner matches, and asks nothing while this call is under way.
            m_capabilitiesOwner = reply.service();
            answer = *m_capabilities;
        }
        // The queue is emptied before its entries run, so one that asks again joins a fresh queue
        // instead of changing the one being walked.
        for (const auto& then : std::exchange(m_awaitingCapabilities, {}))
            then(answer);
    });
}

void FreedesktopNotificationService::whenOwnerKnown(std::function<void()> then)
{
    // Known includes known to be empty, and never turns back to false: only calls made before the
    // first owner is set have to wait.
    if (m_ownerKnown)
        return then();
    m_awaitingOwner.push_back(std::move(then));
}

void FreedesktopNotificationService::sendNotify(
    const FreedesktopNotification& notification, bool markup,
    std::function<void(Result<uint, NotificationError>)> done)
{
    // The D-Bus signature comes from the C++ types here and must be susssasa{sv}i: replacesId has
    // to stay a uint and the display time an int, or the call no longer matches the service's
    // method.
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

void FreedesktopNotificationService::closeIfShownBy(const QString& owner, uint id)
{
    // Waits because m_owner is empty at the start, when an id kept from the last run would be
    // passed over. With ":1.42" kept and ":1.97" now running, nothing is sent.
    whenOwnerKnown([this, owner, id] {
        if (!owner.isEmpty() && owner == m_owner)
            close(id);
    });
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
    // The watcher is a child of this object, so an answer that comes after destruction finds no
    // callback to run.
    auto* pending = new QDBusPendingCallWatcher(m_connection.asyncCall(message), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [pending, done = std::move(done)] {
        pending->deleteLater();
        done(pending->reply());
    });
}

bool FreedesktopNotificationService::isFromOwner(const QDBusMessage& message) const
{
    // Both are unique bus names, so they compare directly. With no owner every message is refused.
    return !m_owner.isEmpty() && message.service() == m_owner;
}

void FreedesktopNotificationService::setOwner(const QString& owner)
{
    // Taken before m_owner is overwritten. From none to ":1.42" only presenceChanged is emitted;
    // from ":1.42" to ":1.97" or to none, ownerChanged comes first, then presenceChanged; the same
    // owner again emits neither.
    const bool hadOwner = !m_owner.isEmpty();
    const bool changed = owner != m_owner;
    m_owner = owner;
    if (owner != m_capabilitiesOwner)
        m_capabilities.reset();
    // Asked once of each service as it starts; one started by a notification has answered.
    if (!owner.isEmpty() && !m_capabilities && !m_askingCapabilities)
        askCapabilities();
    // Set before the queue runs, so a callback that calls whenOwnerKnown goes straight through.
    // The signals come last, when m_owner is already the new one.
    m_ownerKnown = true;
    for (const auto& then : std::exchange(m_awaitingOwner, {}))
        then();
    if (changed && hadOwner)
        emit ownerChanged();
    if (changed)
        emit presenceChanged();
}

void FreedesktopNotificationService::onNameOwnerChanged(const QString& name, const QString&,
                                                        const QString& newOwner)
{
    if (name == QLatin1String(serviceName))
        setOwner(newOwner);
}

void FreedesktopNotificationService::onActionInvoked(const QDBusMessage& message)
{
    // The signature "us" guarantees the two arguments that at(0) and at(1) read without a check of
    // their own.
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

#include "moc_FreedesktopNotificationService.cpp"
