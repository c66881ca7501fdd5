/*
 * Runs DesktopColorSchemePortal against a fake settings service that the test process itself puts
 * on the session bus. The fixture exports the fake on a connection of its own, while the portal
 * under test gets sessionBus() and the fake's service name, so reads and change signals travel
 * over the bus between two connections. A test sets the fake's fields, attaches a QSignalSpy,
 * calls start() and waits for preferredSchemeChanged before it looks at the scheme. The spy has to
 * exist before start(), or an early answer would go uncounted.
 */
#include "DesignSystem/Theme/DesktopColorSchemePortal.h"
#include "DesignSystem/Theme/ThemeController.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <memory>

using namespace DesignSystem;

namespace {

// Answers like the desktop portal's Settings interface, on its own bus connection.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The number answered for color-scheme; the tests pair 1 with dark, 2 with light and 0 with no
    // preference. Assigning it announces nothing: a change reaches the portal when a test emits
    // SettingChanged itself.
    uint colorScheme = 0;
    bool knowsReadOne = true;

public slots:
    // QtDBus fills in the trailing QDBusMessage and keeps it out of the exported signature, so
    // callers still pass two strings.
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key, const QDBusMessage& message)
    {
        if (!knowsReadOne) {
            // Without the delayed reply QtDBus would send the returned value as the answer; with
            // it, the error sent below is the reply and the empty return value is discarded.
            message.setDelayedReply(true);
            // The name is already in use, so this returns the fixture's open connection instead of
            // a new one, and the error leaves through the connection that received the call.
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)
                .send(message.createErrorReply(QDBusError::UnknownMethod, "no ReadOne"));
            return {};
        }
        return value(nameSpace, key);
    }
    // The older call wraps the value in one more variant.
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        // For a scheme of 1 the reply is a variant holding a variant holding the uint 1, so a
        // reader has to unwrap twice to reach the number.
        return QDBusVariant(QVariant::fromValue(value(nameSpace, key)));
    }

signals:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

public:
    static inline const QString connectionName = QStringLiteral("fake-portal");

private:
    QDBusVariant value(const QString& nameSpace, const QString& key) const
    {
        if (nameSpace == "org.freedesktop.appearance" && key == "color-scheme")
            return QDBusVariant(QVariant::fromValue(colorScheme));
        // Other keys get 0 instead of an error, so a portal asking for the wrong namespace or key
        // would never see the 1 that the tests set.
        return QDBusVariant(QVariant::fromValue(uint(0)));
    }
};

class DesktopColorSchemePortalTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Googletest still runs TearDown after a skip here, which is why TearDown checks the
        // connection first.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "no D-Bus session bus";
        bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                            FakePortalSettings::connectionName);
        ASSERT_TRUE(bus.isConnected());
        // The process id keeps test processes sharing one bus from claiming the same name. The
        // letter before it is needed because an element of a well-known bus name can't begin with
        // a digit: id 4321 gives p4321.
        service =
            QStringLiteral("org.orvvelmo.TestPortal.p%1").arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(bus.registerObject(DesktopColorSchemePortal::portalPath, &fake,
                                       QDBusConnection::ExportAllSlots |
                                           QDBusConnection::ExportAllSignals));
        // The name is claimed after the object is registered, so whoever finds the service also
        // finds its object.
        ASSERT_TRUE(bus.registerService(service));
    }
    void TearDown() override
    {
        if (!bus.isConnected())
            return;
        bus.unregisterService(service);
        bus.unregisterObject(DesktopColorSchemePortal::portalPath);
        // Dropping the named connection lets the next test's SetUp open a new one under the same
        // name.
        QDBusConnection::disconnectFromBus(FakePortalSettings::connectionName);
    }

    FakePortalSettings fake;
    QDBusConnection bus{QString()};
    QString service;
};

} // namespace

TEST_F(DesktopColorSchemePortalTest, ReadsThePreferenceAndFollowsItsChanges)
{
    fake.colorScheme = 1;
    DesktopColorSchemePortal portal(QDBusConnection::sessionBus(), service);
    // The controller begins with light, so the dark scheme expected below has to come from the
    // portal's answer.
    ThemeController theme(&portal, ColorScheme::light);
    QSignalSpy changed(&portal, &SystemAppearanceSource::preferredSchemeChanged);
    portal.start();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(portal.preferredScheme(), ColorScheme::dark);
    EXPECT_EQ(theme.effectiveScheme(), ColorScheme::dark);

    // The fake's own field stays at 1, so light can come from the signal's argument alone; reading
    // the setting again would give dark.
    emit fake.SettingChanged("org.freedesktop.appearance", "color-scheme",
                             QDBusVariant(QVariant::fromValue(uint(2))));
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(portal.preferredScheme(), ColorScheme::light);
    EXPECT_EQ(theme.effectiveScheme(), ColorScheme::light);

    // "No preference" hands the choice back to the platform palette.
    emit fake.SettingChanged("org.freedesktop.appearance", "color-scheme",
                             QDBusVariant(QVariant::fromValue(uint(0))));
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(portal.preferredScheme(), std::nullopt);
}

TEST_F(DesktopColorSchemePortalTest, FallsBackToReadOnAnOlderPortal)
{
    fake.colorScheme = 1;
    // ReadOne now answers with UnknownMethod, so dark can arrive only through Read and its doubly
    // wrapped value.
    fake.knowsReadOne = false;
    DesktopColorSchemePortal portal(QDBusConnection::sessionBus(), service);
    QSignalSpy changed(&portal, &SystemAppearanceSource::preferredSchemeChanged);
    portal.start();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(portal.preferredScheme(), ColorScheme::dark);
}

TEST_F(DesktopColorSchemePortalTest, NoPortalOnTheBusLeavesThePlatformPalette)
{
    DesktopColorSchemePortal portal(QDBusConnection::sessionBus(),
                                    QStringLiteral("org.orvvelmo.NobodyHere"));
    ThemeController theme(&portal, ColorScheme::dark);
    QSignalSpy changed(&portal, &SystemAppearanceSource::preferredSchemeChanged);
    portal.start();
    // The bus answers the portal's read before a later call to the same missing name.
    (void)QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.orvvelmo.NobodyHere"), QStringLiteral("/"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(theme.effectiveScheme(), ColorScheme::dark);
}

// Qt's global pool is left to Qt, whose raster engine splits a paint's big fills over it: with
// every one of its threads busy, the portal is read all the same.
TEST_F(DesktopColorSchemePortalTest, IsReadWhileQtsOwnPoolIsBusy)
{
    fake.colorScheme = 1;
    QThreadPool& qtPool = *QThreadPool::globalInstance();
    const int threads = qtPool.maxThreadCount();
    QSemaphore held;
    // One blocked task for each thread the pool may have: with 8 threads, 8 tasks wait on the
    // semaphore and anything else given to this pool would stay queued.
    for (int i = 0; i < threads; ++i)
        qtPool.start([&held] { held.acquire(); });
    // Declared after the semaphore and before the portal, so on leaving the test, even through a
    // failed ASSERT, the portal goes first, then the tasks are released and awaited, and the
    // semaphore they refer to goes last. The portal's destruction therefore also has to manage
    // while the pool is still blocked.
    const auto freed = qScopeGuard([&] {
        held.release(threads);
        qtPool.waitForDone();
    });
    DesktopColorSchemePortal portal(QDBusConnection::sessionBus(), service);
    QSignalSpy changed(&portal, &SystemAppearanceSource::preferredSchemeChanged);
    portal.start();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(portal.preferredScheme(), ColorScheme::dark);
}

// The subscription and the read run off the interface thread and hold the portal object: one
// gone before they finish waits for them, and what they queued for it is dropped with it.
TEST_F(DesktopColorSchemePortalTest, GoneBeforeTheAnswerArrives)
{
    fake.colorScheme = 1;
    // Each round destroys the portal straight after start() without turning the event loop, and
    // repeating it lets destruction meet the background work at differing stages.
    for (int i = 0; i < 20; ++i) {
        auto portal =
            std::make_unique<DesktopColorSchemePortal>(QDBusConnection::sessionBus(), service);
        portal->start();
        portal.reset();
    }
    TestSupport::deliverPostedEvents();

    DesktopColorSchemePortal portal(QDBusConnection::sessionBus(), service);
    QSignalSpy changed(&portal, &SystemAppearanceSource::preferredSchemeChanged);
    portal.start();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(portal.preferredScheme(), ColorScheme::dark);
    emit fake.SettingChanged("org.freedesktop.appearance", "color-scheme",
                             QDBusVariant(QVariant::fromValue(uint(2))));
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(portal.preferredScheme(), ColorScheme::light) << "one change, one answer";
    // One signal for the first read and one for the change. A change reported twice by then would
    // raise the count above 2.
    EXPECT_EQ(changed.count(), 2);
}

#include "DesktopColorSchemePortalTest.moc"
