// A message bus of the test's own, so that a fake desktop service can own its well-known name
// without meeting the real desktop's, or that of a test running in parallel. The services named
// in `activatableServices` are described to the bus but never run; those described in
// `serviceFolders` (real ones, such as the system's) are started on demand, in the environment
// of the test at the bus's start.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const QStringList& activatableServices = {},
                               const QStringList& serviceFolders = {});
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // False when dbus-daemon could not be started; `problem()` says why.
    bool isRunning() const { return !m_address.isEmpty(); }
    QString problem() const { return m_problem; }
    // For a program started on this bus.
    QString address() const { return m_address; }

    // A new connection to this bus, with a unique name of its own; closed with the bus.
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QString m_problem;
    QStringList m_connections;
};

} // namespace TestSupport
