/*
 * Builds a keyring in stages: a private bus, a fake prompter on it, a home folder, then
 * gnome-keyring-daemon as a child process pointed at all three through its environment. A stage
 * that fails writes `m_problem` and ends the constructor, so a caller reads `problem()` before
 * using the rest. The same environment is kept for children, and `lockLogin()` runs in such a
 * child.
 */
#include "PrivateKeyring.h"

#include "TestWait.h"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDir>
#include <QTest>

namespace TestSupport {

namespace {

const QString secretsName = QStringLiteral("org.freedesktop.secrets");

} // namespace

PrivateKeyring::PrivateKeyring(FakeKeyringPrompter::Answer answer)
{
    // Returning here leaves `m_prompter` null, so `prompter()` may be called only once the bus
    // runs.
    if (!m_bus.isRunning()) {
        m_problem = m_bus.problem();
        return;
    }
    QDBusConnection connection = m_bus.connect(QStringLiteral("keyring-test"));
    // Owned before the keyring starts, so that it never starts the desktop's prompter.
    m_prompter = std::make_unique<FakeKeyringPrompter>(connection, answer);
    if (!m_prompter->own()) {
        m_problem = QStringLiteral("the prompter's name is taken");
        return;
    }
    const QDir home(m_home.path());
    for (const char* folder : {"data", "config", "cache", "runtime"})
        home.mkpath(QString::fromLatin1(folder));
    // The XDG base directory rules want the runtime folder open to its owner alone (0700), which
    // `mkpath` does not ensure.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));

    m_daemon.setProcessEnvironment(m_environment);
    m_daemon.start(QStringLiteral("gnome-keyring-daemon"),
                   {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                    QStringLiteral("--components=secrets")});
    if (!m_daemon.waitForStarted()) {
        m_problem = m_daemon.errorString();
        return;
    }
    // With `--unlock` the daemon reads the password from its standard input; closing the channel
    // after the newline marks its end.
    m_daemon.write("\n");
    m_daemon.closeWriteChannel();
    // A started process does not serve the bus yet, so this waits for its name to be registered
    // there.
    if (!TestSupport::waitFor(
            [&] { return connection.interface()->isServiceRegistered(secretsName).value(); },
            patienceMs))
        m_problem = QStringLiteral("the keyring never served its bus: ") +
                    QString::fromUtf8(m_daemon.readAllStandardError());
}

PrivateKeyring::~PrivateKeyring()
{
    // Stopped and reaped here, before the members go: the prompter, the home folder and last the
    // bus outlive the daemon.
    m_daemon.kill();
    m_daemon.waitForFinished();
}

bool PrivateKeyring::lockLogin()
{
    QDBusMessage lock = QDBusMessage::createMethodCall(
        secretsName, QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{
        QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))});
    // `sessionBus()` follows this process's own DBUS_SESSION_BUS_ADDRESS, which is why the caller
    // must be a child started with `environment()`. The call blocks; an error or a timeout gives
    // false, and the contents of a reply are not read.
    return QDBusConnection::sessionBus().call(lock).type() == QDBusMessage::ReplyMessage;
}

} // namespace TestSupport
