/*
 * Answers D-Bus method calls and property reads from tables that a test fills in. A virtual object
 * living on m_thread receives each message and passes it to reply(), which looks up the answer and
 * hands it back to be sent. The test's thread writes the tables while the answering thread reads
 * them, so both hold m_mutex. Setup and teardown of the virtual object run on m_thread too,
 * through blocking calls on m_threadContext.
 */
#include "FakeBusObjects.h"

#include <QDBusVariant>
#include <QDBusVirtualObject>

namespace TestSupport {

namespace {

// Joins the parts as path|interface|member. D-Bus allows no bar in paths or interface names, so
// two different triples cannot give the same key.
QString callKey(const QString& path, const QString& interface, const QString& member)
{
    return path + QLatin1Char('|') + interface + QLatin1Char('|') + member;
}

} // namespace

class FakeBusObjects::Responder : public QDBusVirtualObject {
public:
    explicit Responder(FakeBusObjects& owner) : m_owner(owner) {}
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        connection.send(m_owner.reply(message));
        // True tells Qt that the message is dealt with, so it sends no error reply of its own.
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    FakeBusObjects& m_owner;
};

FakeBusObjects::FakeBusObjects(QDBusConnection connection, const QString& rootPath,
                               const QString& service)
    : m_connection(std::move(connection)), m_rootPath(rootPath), m_service(service)
{
    // The thread must run and own the context before the blocking call below: with no event loop
    // to take the call, the constructor would wait forever.
    m_thread.start();
    m_threadContext.moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        &m_threadContext,
        [this] {
            m_responder = std::make_unique<Responder>(*this);
            m_connection.registerVirtualObject(m_rootPath, m_responder.get(),
                                               QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
    // The name is claimed last, so whoever sees it finds the objects already registered.
    if (!service.isEmpty())
        m_connection.registerService(service);
}

FakeBusObjects::~FakeBusObjects()
{
    if (!m_service.isEmpty())
        m_connection.unregisterService(m_service);
    QMetaObject::invokeMethod(
        &m_threadContext,
        [this] {
            // Unregistered before it is deleted, and on its own thread, so no message can be on
            // its way into it.
            m_connection.unregisterObject(m_rootPath, QDBusConnection::UnregisterTree);
            m_responder.reset();
            // An object can be moved only from the thread it lives in. Without a thread, the
            // context can be destroyed by the caller's thread afterwards.
            m_threadContext.moveToThread(nullptr);
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FakeBusObjects::onCall(const QString& path, const QString& interface, const QString& member,
                            Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_handlers.insert(callKey(path, interface, member), std::move(handler));
}

void FakeBusObjects::setProperty(const QString& path, const QString& interface, const QString& name,
                                 const QVariant& value)
{
    QMutexLocker lock(&m_mutex);
    // Changes the table only; a test that needs a PropertiesChanged signal sends it with
    // emitSignal.
    m_properties.insert(callKey(path, interface, name), value);
}

void FakeBusObjects::emitSignal(const QString& path, const QString& interface, const QString& name,
                                const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    m_connection.send(signal);
}

QDBusMessage FakeBusObjects::reply(const QDBusMessage& message)
{
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            message.member() == QLatin1String("Get") && message.arguments().size() == 2) {
            // For a Get call the wanted interface and property are its two arguments, not the
            // message's own interface and member. A property that is not in the table falls
            // through to the handlers.
            const QString key = callKey(message.path(), message.arguments()[0].toString(),
                                        message.arguments()[1].toString());
            if (m_properties.contains(key))
                return message.createReply(QVariant::fromValue(QDBusVariant(m_properties[key])));
        }
        handler = m_handlers.value(callKey(message.path(), message.interface(), message.member()));
    }
    if (!handler) {
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                        message.member());
    }
    // The handler runs after the lock is released, so it may itself call onCall or setProperty
    // without a deadlock.
    return message.createReply(handler(message));
}

} // namespace TestSupport
