// Objects of a fake desktop service on a test bus: each method answers from a handler given
// by the test, each property from a table, and anything else with an UnknownMethod error.
// They answer from a thread of their own, as a service in another process would, so that a
// blocking call from the test's thread gets its answer. The signals a service would send are
// sent through `emitSignal`.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <functional>
#include <memory>

namespace TestSupport {

class FakeBusObjects {
public:
    using Handler = std::function<QVariantList(const QDBusMessage&)>;

    // Registers every object below `rootPath` on the connection, under the well-known
    // `service` name when one is given.
    FakeBusObjects(QDBusConnection connection, const QString& rootPath,
                   const QString& service = {});
    ~FakeBusObjects();
    FakeBusObjects(const FakeBusObjects&) = delete;
    FakeBusObjects& operator=(const FakeBusObjects&) = delete;

    void onCall(const QString& path, const QString& interface, const QString& member,
                Handler handler);
    void setProperty(const QString& path, const QString& interface, const QString& name,
                     const QVariant& value);
    void emitSignal(const QString& path, const QString& interface, const QString& name,
                    const QVariantList& arguments = {});
    QString uniqueName() const { return m_connection.baseService(); }

private:
    class Responder;
    friend class Responder;
    // What answers the message, or an UnknownMethod error.
    QDBusMessage reply(const QDBusMessage& message);

    QDBusConnection m_connection;
    QString m_rootPath;
    QString m_service;
    QMutex m_mutex;
    QHash<QString, Handler> m_handlers;
    QHash<QString, QVariant> m_properties;
    QThread m_thread;
    QObject m_threadContext;
    std::unique_ptr<Responder> m_responder;
};

} // namespace TestSupport
