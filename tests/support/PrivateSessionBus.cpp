/*
 * Runs a dbus-daemon as a child process from a configuration written into a temporary folder, and
 * learns the bus's address from the line the daemon prints. That address doubles as the sign of
 * success: while it is empty the bus counts as not running and `m_problem` holds what is known of
 * the cause. Connections are opened by name and noted, so that the destructor can close them
 * before it stops the daemon.
 */
#include "PrivateSessionBus.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace TestSupport {

namespace {

// The file is closed, and so flushed, on return; the daemon, started later, finds the text on
// disk.
bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

PrivateSessionBus::PrivateSessionBus(const QStringList& activatableServices,
                                     const QStringList& serviceFolders)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        m_problem = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    const QDir folder(m_folder.path());
    folder.mkdir(QStringLiteral("services"));
    // The service file makes the name activatable, while /bin/false exits at once without owning
    // it. For `a.b` the file is services/a.b.service.
    for (const QString& service : activatableServices) {
        writeText(folder.filePath(QStringLiteral("services/%1.service").arg(service)),
                  QStringLiteral("[D-BUS Service]\nName=%1\nExec=/bin/false\n").arg(service));
    }
    QString folders;
    for (const QString& serviceFolder : serviceFolders)
        folders += QStringLiteral("  <servicedir>%1</servicedir>\n").arg(serviceFolder);
    // The one `arg` call fills all three places in a single pass, so a `%1` inside a path is not
    // replaced again. `unix:dir` lets the daemon choose the socket's name in the folder, hence the
    // need to read the address back.
    const QString config =
        QStringLiteral(R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%2</servicedir>
%3  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
            .arg(folder.path(), folder.filePath(QStringLiteral("services")), folders);
    const QString configPath = folder.filePath(QStringLiteral("bus.conf"));
    writeText(configPath, config);

    // Without `--nofork` the daemon could leave this process object, and the destructor would have
    // nothing to stop; `--print-address=1` writes to standard output.
    m_daemon.start(program, {QStringLiteral("--config-file=") + configPath,
                             QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(10000)) {
        m_problem = m_daemon.errorString();
        return;
    }
    // Output may come in pieces, so it waits for a whole line; a silent ten seconds or the
    // daemon's exit ends the loop.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        m_problem = QString::fromUtf8(m_daemon.readAllStandardError());
}

PrivateSessionBus::~PrivateSessionBus()
{
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

QDBusConnection PrivateSessionBus::connect(const QString& name)
{
    // Connection names are process-wide; the bus address makes them this bus's own.
    const QString unique = name + QLatin1Char('@') + m_address;
    // Asking twice for one name gives Qt's existing connection and lists it twice; the second
    // disconnect then finds nothing to close.
    m_connections.append(unique);
    return QDBusConnection::connectToBus(m_address, unique);
}

} // namespace TestSupport
