#include "Platform/Instance/ApplicationActivation.h"

#include "ChildProcess.h"
#include "Platform/Desktop/X11StartupNotification.h"
#include "Platform/Instance/SingleInstanceLock.h"
#include "PrivateSessionBus.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>
#include <xcb/xcb.h>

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

// The startup-notification messages sent to the X display's root window, put back together
// from their 20-byte pieces as a launcher does.
class StartupMessages {
public:
    StartupMessages() : m_xcb(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_xcb))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data;
        const uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_xcb, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
        m_begin = atom("_NET_STARTUP_INFO_BEGIN");
        m_more = atom("_NET_STARTUP_INFO");
    }
    ~StartupMessages() { xcb_disconnect(m_xcb); }

    // Whether a window on the root names the launch `id` for the window manager.
    bool windowNamesLaunch(const QByteArray& id)
    {
        const xcb_atom_t named = atom("_NET_STARTUP_ID");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(m_xcb, xcb_query_tree(m_xcb, screen->root), nullptr);
        bool found = false;
        const xcb_window_t* children = tree ? xcb_query_tree_children(tree) : nullptr;
        for (int i = 0; tree && i < xcb_query_tree_children_length(tree) && !found; ++i) {
            xcb_get_property_reply_t* value = xcb_get_property_reply(
                m_xcb, xcb_get_property(m_xcb, 0, children[i], named, XCB_ATOM_ANY, 0, 256),
                nullptr);
            found = value && QByteArray(static_cast<const char*>(xcb_get_property_value(value)),
                                        xcb_get_property_value_length(value)) == id;
            std::free(value);
        }
        std::free(tree);
        return found;
    }
    bool connected() const { return m_begin != XCB_ATOM_NONE && m_more != XCB_ATOM_NONE; }

    // Every whole message received so far, from any client of the display.
    QList<QByteArray> received()
    {
        xcb_flush(m_xcb);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_xcb)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
                take(*reinterpret_cast<xcb_client_message_event_t*>(event));
            std::free(event);
        }
        return m_messages;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_xcb, xcb_intern_atom(m_xcb, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }
    void take(const xcb_client_message_event_t& piece)
    {
        if (piece.format != 8 || (piece.type != m_begin && piece.type != m_more))
            return;
        QByteArray& pending = m_pending[piece.window];
        if (piece.type == m_begin)
            pending.clear();
        const char* bytes = reinterpret_cast<const char*>(piece.data.data8);
        const qsizetype end = QByteArrayView(bytes, 20).indexOf('\0');
        pending.append(bytes, end < 0 ? 20 : end);
        if (end >= 0)
            m_messages << std::exchange(pending, {});
    }

    xcb_connection_t* m_xcb;
    xcb_atom_t m_begin = XCB_ATOM_NONE;
    xcb_atom_t m_more = XCB_ATOM_NONE;
    QHash<xcb_window_t, QByteArray> m_pending;
    QList<QByteArray> m_messages;
};

// Starts the built program on X in `home` (its runtime folder made first) and on `bus`, as an
// X11 menu launches it, with the launch's DESKTOP_STARTUP_ID `id`.
void launchFromAnX11Menu(QProcess& launch, const TestSupport::TempFolder& home,
                         const TestSupport::PrivateSessionBus& bus, const QString& id)
{
    const QString runtime = home.file(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    ::chmod(QFile::encodeName(runtime), 0700);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XCTestConfigurationFilePath"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), id);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(variable), home.file(QString::fromLatin1(variable)));
    launch.setProcessEnvironment(environment);
    launch.start(
        QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral(ORV_PROGRAM_PATH))), {});
}

// Whether a process holds a lock on `path`, read from the kernel's list so that looking takes
// no lock that could turn the holder's own attempt away.
bool isLocked(const QString& path)
{
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray inode = ':' + QByteArray::number(qulonglong(file.st_ino)) + ' ';
    for (const QByteArray& line : locks.readAll().split('\n'))
        if (line.contains("FLOCK") && (line + ' ').contains(inode))
            return true;
    return false;
}

} // namespace

// The program launched again from an X11 menu, with the launch's DESKTOP_STARTUP_ID, while a
// copy runs: the launch takes the id out of the environment before it makes its application and
// hands it over; the running copy comes forward and ends the launch's startup feedback
// ("remove"), which the launcher would otherwise wait out.
TEST(ApplicationActivationTest, ASecondLaunchFromAnX11MenuEndsItsStartupFeedback)
{
    StartupMessages messages;
    ASSERT_TRUE(messages.connected()) << "no X display";
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    TestSupport::TempFolder home;
    const QString runtime = home.file(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ::chmod(QFile::encodeName(runtime), 0700);
    Platform::SingleInstanceLock running(runtime + QStringLiteral("/orv-velmo/instance.lock"));
    ASSERT_EQ(running.acquire(), Platform::SingleInstanceState::Held);
    ApplicationActivation activation(bus.connect(QStringLiteral("running-copy")));
    ASSERT_TRUE(activation.publish());
    QSignalSpy activated(&activation, &ApplicationActivation::activated);

    const QString id = QStringLiteral("orv-test-%1_TIME42").arg(QCoreApplication::applicationPid());
    QProcess launch;
    launchFromAnX11Menu(launch, home, bus, id);
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return launch.state() == QProcess::NotRunning; }, patienceMs))
        << launch.readAllStandardError().toStdString();
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
    EXPECT_EQ(activated.count(), 1);
    const QByteArray removal = Platform::X11StartupNotification::removeMessage(id);
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return messages.received().contains(removal); }, patienceMs))
        << "no \"" << removal.toStdString() << "\" on the root window";

    EXPECT_EQ(Platform::X11StartupNotification::removeMessage(QStringLiteral("a b\"c")),
              QByteArray(R"(remove: ID="a b\"c")"));
}

// The program's first launch from an X11 menu, with nothing running: its first window names the
// launch for the window manager before it is mapped, and the launch's startup feedback ends
// ("remove") once it is, as Qt does when it keeps the id.
TEST(ApplicationActivationTest, AFirstLaunchFromAnX11MenuEndsItsStartupFeedbackWithItsWindow)
{
    StartupMessages messages;
    ASSERT_TRUE(messages.connected()) << "no X display";
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    TestSupport::TempFolder home;
    const QString id =
        QStringLiteral("orv-first-%1_TIME43").arg(QCoreApplication::applicationPid());
    QProcess launch;
    launchFromAnX11Menu(launch, home, bus, id);

    const QByteArray removal = Platform::X11StartupNotification::removeMessage(id);
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return messages.received().contains(removal); }, patienceMs))
        << "no \"" << removal.toStdString() << "\" on the root window "
        << launch.readAllStandardError().toStdString();
    EXPECT_TRUE(messages.windowNamesLaunch(id.toUtf8())) << "no window names the launch";
    EXPECT_EQ(launch.state(), QProcess::Running) << "the first launch runs on";
    launch.terminate();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return launch.state() == QProcess::NotRunning; }, patienceMs));
    EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
}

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

// The copy that holds the single-instance lock takes its name on the bus once its first window
// has painted; a second launch meanwhile waits for it, within its patience, rather than finding
// nobody to hand over to.
TEST(ApplicationActivationTest, ASecondLaunchWaitsForTheRunningCopyToTakeItsName)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    const QDBusConnection second = bus.connect(QStringLiteral("second-launch"));
    EXPECT_FALSE(ApplicationActivation::waitForRunningCopy(second, 50)) << "nobody runs";

    ApplicationActivation running(bus.connect(QStringLiteral("running-copy")));
    QTimer::singleShot(50, &running, [&running] { running.publish(); });
    EXPECT_TRUE(ApplicationActivation::waitForRunningCopy(second, patienceMs));
    EXPECT_TRUE(ApplicationActivation::waitForRunningCopy(second, 0)) << "taken already";
    QSignalSpy activated(&running, &ApplicationActivation::activated);
    EXPECT_EQ(secondLaunch(bus, QStringLiteral("token-2")), 0);
    EXPECT_EQ(activated.count(), 1);
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

// The program launched twice at once, as a double click on a launcher does: the second launch,
// which finds the first holding the lock, hands over to it, even before the first has taken its
// name on the bus, and ends without a window of its own; the first runs on.
TEST(ApplicationActivationTest, TwoLaunchesAtOnceOpenOneWindow)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    TestSupport::TempFolder home;
    QProcess first;
    launchFromAnX11Menu(first, home, bus, QStringLiteral("orv-twice-1_TIME44"));
    const QString lock = home.file(QStringLiteral("runtime/orv-velmo/instance.lock"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return isLocked(lock); }))
        << first.readAllStandardError().toStdString();
    QProcess second;
    launchFromAnX11Menu(second, home, bus, QStringLiteral("orv-twice-2_TIME45"));
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return second.state() == QProcess::NotRunning; }, patienceMs))
        << "the second launch did not end (an alert of its own?)";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    const QDBusConnection watcher = bus.connect(QStringLiteral("watcher"));
    EXPECT_TRUE(ApplicationActivation::waitForRunningCopy(watcher, patienceMs))
        << "the first launch never took its name";
    first.terminate();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return first.state() == QProcess::NotRunning; }, patienceMs));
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
