/*
 * Exports its slots on the bus as the notification service and keeps a record of each call for the
 * test to read. The object is registered on construction, while the name is taken and given up
 * separately, so a test can make the service appear and vanish. Answers to Notify go out at once
 * or are queued until released; signals go out whenever the test or a close request asks.
 */
#include "FakeNotificationServer.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <utility>

namespace TestSupport {

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");

} // namespace

// Notify increments before use, so the counter starts one below: with firstId 100 it holds 99 and
// the first new notification gets 100.
FakeNotificationServer::FakeNotificationServer(QDBusConnection connection, QStringList capabilities,
                                               uint firstId)
    : m_connection(std::move(connection)), m_capabilities(std::move(capabilities)),
      m_lastId(firstId - 1)
{
    m_connection.registerObject(objectPath, this, QDBusConnection::ExportAllSlots);
}

FakeNotificationServer::~FakeNotificationServer()
{
    disown();
    m_connection.unregisterObject(objectPath);
}

bool FakeNotificationServer::own()
{
    // Without queueing, a name already owned gives a plain failure instead of a place in line for
    // it.
    return m_connection.interface()->registerService(serviceName,
                                                     QDBusConnectionInterface::DontQueueService) ==
           QDBusConnectionInterface::ServiceRegistered;
}

void FakeNotificationServer::disown()
{
    if (m_connection.isConnected())
        m_connection.unregisterService(serviceName);
}

void FakeNotificationServer::sendActionInvoked(uint id, const QString& actionKey)
{
    auto signal =
        QDBusMessage::createSignal(objectPath, interfaceName, QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    m_connection.send(signal);
}

void FakeNotificationServer::sendNotificationClosed(uint id, uint reason)
{
    auto signal =
        QDBusMessage::createSignal(objectPath, interfaceName, QStringLiteral("NotificationClosed"));
    signal << id << reason;
    m_connection.send(signal);
}

QStringList FakeNotificationServer::GetCapabilities()
{
    ++m_capabilityRequests;
    return m_capabilities;
}

uint FakeNotificationServer::Notify(const QString&, uint replacesId, const QString& icon,
                                    const QString& summary, const QString& body,
                                    const QStringList& actions, const QVariantMap& hints, int)
{
    // A replacement keeps its id and leaves the counter alone, yet is recorded as a further entry.
    const uint id = replacesId != 0 ? replacesId : ++m_lastId;
    m_shown.append({id, replacesId, icon, summary, body, actions, hints});
    // A direct C++ call has no message to answer later, so it gets its id at once even while
    // answers are held.
    if (m_holdsAnswers && calledFromDBus()) {
        setDelayedReply(true);
        m_heldAnswers.append(message().createReply(id));
    }
    return id;
}

void FakeNotificationServer::releaseAnswers()
{
    m_holdsAnswers = false;
    // The list is emptied before sending, and later calls are answered directly.
    for (const QDBusMessage& answer : std::exchange(m_heldAnswers, {}))
        m_connection.send(answer);
}

void FakeNotificationServer::CloseNotification(uint id)
{
    // The id is not checked against those shown; any id is recorded and signalled as closed.
    m_closeRequests.append(id);
    sendNotificationClosed(id, 3);
}

} // namespace TestSupport

#include "moc_FakeNotificationServer.cpp"
