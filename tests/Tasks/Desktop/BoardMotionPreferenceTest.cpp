/*
 * Runs a fake settings portal on the session bus and checks that the board's motion preference
 * reads the animation switch, then follows its change signal. The portal has its own named
 * connection and a service name holding the process id, while the preference uses the default
 * session connection, so the two talk over the bus. The portal is registered first, because the
 * preference's first read needs someone to answer it. Reduced motion is the inverse of the switch.
 */
#include "Tasks/Widgets/Board/BoardMotionPreference.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers the desktop portal's Settings calls for the animation switch, on its own connection.
class FakeAnimationPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Off is the opposite of what the preference assumes at the start, so the first reply must
    // produce a change.
    bool animations = false;

public slots:
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == BoardMotionPreference::interfaceNamespace &&
            key == BoardMotionPreference::animationsKey)
            return QDBusVariant(animations);
        return QDBusVariant(QString());
    }

signals:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
};

} // namespace

TEST(BoardMotionPreferenceTest, FollowsTheDesktopAnimationSwitch)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no D-Bus session bus";
    const QString connection = QStringLiteral("fake-animation-portal");
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
    ASSERT_TRUE(bus.isConnected());
    const QString service =
        QStringLiteral("org.orvvelmo.TestMotionPortal.p%1").arg(QCoreApplication::applicationPid());
    FakeAnimationPortal portal;
    ASSERT_TRUE(
        bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(bus.registerService(service));

    BoardMotionPreference preference(QDBusConnection::sessionBus(), service);
    QSignalSpy changes(&preference, &BoardMotionPreference::changed);
    EXPECT_FALSE(preference.reducesMotion()) << "animates until the desktop says otherwise";
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_TRUE(preference.reducesMotion());

    // The portal's own field stays false, so the new value can only come from the signal's
    // argument; reading the switch again would still give reduced motion.
    emit portal.SettingChanged(QString::fromLatin1(BoardMotionPreference::interfaceNamespace),
                               QString::fromLatin1(BoardMotionPreference::animationsKey),
                               QDBusVariant(true));
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_FALSE(preference.reducesMotion());

    bus.unregisterService(service);
    QDBusConnection::disconnectFromBus(connection);
}

#include "BoardMotionPreferenceTest.moc"
