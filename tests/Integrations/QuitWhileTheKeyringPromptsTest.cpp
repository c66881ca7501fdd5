// Quitting while the keyring shows an unlock prompt: a real gnome-keyring on a bus of the test's
// own (locking the shared test keyring would prompt every test running beside this one), and a
// child process on it that locks the login collection and whose credentials then read the
// tokens and so wait in the prompt. Destroying the credentials gives up that wait, so the child
// exits on its own, and leaves the keyring running.
#include "ChildProcess.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/SecretServiceKeychain.h"
#include "PrivateSessionBus.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString secretsName = QStringLiteral("org.freedesktop.secrets");
const QString prompterName = QStringLiteral("org.gnome.keyring.SystemPrompter");

bool owned(QDBusConnection& bus, const QString& name)
{
    return bus.interface()->isServiceRegistered(name).value();
}

bool lockLogin(QDBusConnection& bus)
{
    QDBusMessage lock = QDBusMessage::createMethodCall(
        secretsName, QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{
        QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))});
    return bus.call(lock).type() == QDBusMessage::ReplyMessage;
}

// Stores an item, locks its collection, then reads on the credentials' worker, which waits in
// the unlock prompt until the credentials are destroyed.
int readWhileLockedThenQuit(const QStringList&)
{
    Platform::SecretServiceKeychain keychain;
    if (!keychain.write(GoogleToken::keychainService(), QStringLiteral("oauth.accounts"), "[]")
             .ok())
        return 4;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!lockLogin(bus))
        return 5;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock(QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC));
    auto credentials = std::make_unique<ConnectedAppCredentials>(keychain, *defaults, clock);
    const auto tokens = credentials->tokens<GoogleToken>(ConnectedAppFeature::calendar);
    if (!QTest::qWaitFor([&] { return owned(bus, prompterName); }, TestSupport::patienceMs))
        return 2; // the keyring never prompted
    if (tokens.isFinished())
        return 6;
    credentials.reset();
    return 0;
}
ORV_CHILD_ENTRY(readWhileLockedThenQuit, readWhileLockedThenQuit);

TEST(QuitWhileTheKeyringPromptsTest,
     DestroyingTheCredentialsGivesUpAPromptInTheSecretServiceAndLeavesItRunning)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "the keyring's prompter needs a display";
    TestSupport::PrivateSessionBus bus({}, {QStringLiteral("/usr/share/dbus-1/services")});
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    TestSupport::TempFolder home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());

    // An empty password line creates and unlocks the login keyring.
    QProcess keyring;
    keyring.setProcessEnvironment(environment);
    keyring.setProgram(QStringLiteral("gnome-keyring-daemon"));
    keyring.setArguments({QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                          QStringLiteral("--components=secrets")});
    keyring.start();
    ASSERT_TRUE(keyring.waitForStarted());
    keyring.write("\n");
    keyring.closeWriteChannel();
    QDBusConnection connection = bus.connect(QStringLiteral("test"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return owned(connection, secretsName); }, TestSupport::patienceMs));

    QProcess child;
    child.setProcessEnvironment(environment);
    TestSupport::startChild(child, QStringLiteral("readWhileLockedThenQuit"), {});
    const bool ended = child.waitForFinished(TestSupport::patienceMs);
    if (!ended)
        child.kill();
    const bool keyringRuns = keyring.state() == QProcess::Running;
    keyring.kill();
    keyring.waitForFinished();
    ASSERT_TRUE(ended) << "the credentials still wait on the keyring";
    EXPECT_TRUE(keyringRuns);
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}

} // namespace
