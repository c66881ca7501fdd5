#include "Platform/Instance/ApplicationActivation.h"

#include "ChildProcess.h"
#include "PrivateSessionBus.h"
#include "TestWait.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using Platform::ApplicationActivation;
using TestSupport::patienceMs;

namespace {

// Child: a second launch on the bus at arguments[0], with the desktop entry's action or URL
// argument arguments[1] when there is one; exits 0 when the running copy answered.
int launchAgain(const QStringList& arguments)
{
    const QDBusConnection bus =
        QDBusConnection::connectToBus(arguments.value(0), QStringLiteral("second-launch"));
    return ApplicationActivation::activateRunningCopy(
               bus, patienceMs, ApplicationActivation::requestedAction(arguments.mid(1)),
               ApplicationActivation::requestedUris(arguments.mid(1)))
               ? 0
               : 1;
}
ORV_CHILD_ENTRY(launchAgain, launchAgain);

// Runs a second launch with `token` as its activation token and waits for it, answering the
// bus meanwhile; returns its exit code.
int secondLaunch(const TestSupport::PrivateSessionBus& bus, const QString& token,
                 const QString& argument = {})
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    child.setProcessEnvironment(environment);
    TestSupport::startChild(child, QStringLiteral("launchAgain"), {bus.address(), argument});
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return child.state() == QProcess::NotRunning; }, patienceMs));
    return child.exitCode();
}

} // namespace

// A second launch brings the running copy forward, handing it the launch's activation token;
// with no copy answering on the bus, it says so and nothing is started in its place.
TEST(ApplicationActivationTest, ASecondLaunchActivatesTheRunningCopy)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    qunsetenv("XDG_ACTIVATION_TOKEN");

    EXPECT_EQ(secondLaunch(bus, QStringLiteral("token-0")), 1) << "nobody runs yet";

    ApplicationActivation running(bus.connect(QStringLiteral("running-copy")));
    ASSERT_TRUE(running.publish());
    ApplicationActivation other(bus.connect(QStringLiteral("other-copy")));
    EXPECT_FALSE(other.publish()) << "the name has one owner";
    QSignalSpy activated(&running, &ApplicationActivation::activated);
    EXPECT_EQ(secondLaunch(bus, QStringLiteral("token-1")), 0);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), QStringLiteral("token-1"));
    EXPECT_EQ(ApplicationActivation::objectPath(), QStringLiteral("/com/ovvelmo/OrvVelmo"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

// A launch from one of the desktop entry's actions hands the action by name to the running
// copy, which comes to the front first.
TEST(ApplicationActivationTest, AnEntryActionReachesTheRunningCopyByName)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    ApplicationActivation running(bus.connect(QStringLiteral("running-copy")));
    ASSERT_TRUE(running.publish());
    QSignalSpy activated(&running, &ApplicationActivation::activated);
    QSignalSpy actions(&running, &ApplicationActivation::actionRequested);
    EXPECT_EQ(secondLaunch(bus, QStringLiteral("token-2"), QStringLiteral("--action=new-task")), 0);
    EXPECT_EQ(activated.count(), 1);
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.first().first().toString(), QStringLiteral("new-task"));
    qunsetenv("XDG_ACTIVATION_TOKEN");

    const struct {
        QStringList arguments;
        const char* action;
    } cases[] = {
        {{QStringLiteral("--action=quick-capture")}, "quick-capture"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--action=new-task")},
         "new-task"},
        {{QStringLiteral("--action")}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationActivation::requestedAction(c.arguments), QLatin1String(c.action))
            << c.arguments.join(u' ').toStdString();
}

// The browser opens a consent's callback through the desktop entry's "%u": the second launch
// hands the URL to the running copy, which comes to the front and offers it on.
TEST(ApplicationActivationTest, ACallbackURLReachesTheRunningCopy)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    ApplicationActivation running(bus.connect(QStringLiteral("running-copy")));
    ASSERT_TRUE(running.publish());
    QSignalSpy activated(&running, &ApplicationActivation::activated);
    QSignalSpy opened(&running, &ApplicationActivation::urisOpened);
    const QString callback =
        QStringLiteral("ov-velmo-external-auth://callback/jira?provider=jira&state=s&ticket=t");
    EXPECT_EQ(secondLaunch(bus, QStringLiteral("token-3"), callback), 0);
    EXPECT_EQ(activated.count(), 1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().first().toStringList(), QStringList{callback});
    qunsetenv("XDG_ACTIVATION_TOKEN");

    EXPECT_EQ(ApplicationActivation::requestedUris(
                  {QStringLiteral("/usr/bin/orv-velmo"), QStringLiteral("-platform"),
                   QStringLiteral("xcb"), callback, QStringLiteral("--action=new-task")}),
              QStringList{callback});
}
