#include "AccessibilityBus.h"

#include "TestWait.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace TestSupport {

namespace {

const QString busService = QStringLiteral("org.a11y.Bus");
const QString busPath = QStringLiteral("/org/a11y/bus");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

AccessibilityBus::AccessibilityBus() : m_session(m_sessionBus.connect(QStringLiteral("reader")))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus.address());
    // Its accessibility switch is a desktop setting: kept in memory, not in the user's.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    // With a display the launcher also publishes its bus on the root window of the X server
    // every suite shares, where Qt looks first: two suites at once would swap buses. Without
    // one, programs find it through their session bus alone.
    environment.remove(QStringLiteral("DISPLAY"));
    m_launcher.setProcessEnvironment(environment);
    m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {});
    m_launcher.waitForStarted();
    // The tests check the address themselves.
    (void)TestSupport::waitFor([this] { return !address().isEmpty(); }, patienceMs);
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher ends the bus it started.
    m_launcher.terminate();
    m_launcher.waitForFinished(5000);
}

testing::AssertionResult AccessibilityBus::switchOnForAReader()
{
    if (address().isEmpty())
        return testing::AssertionFailure()
               << "at-spi-bus-launcher did not start: " << problem().toStdString();
    setEnabled(true);
    if (!isEnabled())
        return testing::AssertionFailure() << "the accessibility bus stayed switched off";
    return testing::AssertionSuccess();
}

QProcessEnvironment AccessibilityBus::programEnvironment(const QString& sessionBusAddress)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBusAddress);
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    return environment;
}

bool AccessibilityBus::isEnabled()
{
    QDBusMessage get =
        QDBusMessage::createMethodCall(busService, busPath, properties, QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled");
    const QDBusMessage reply = m_session.call(get);
    return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant().toBool();
}

QString AccessibilityBus::problem()
{
    return QString::fromUtf8(m_launcher.readAllStandardError());
}

QString AccessibilityBus::address()
{
    const QDBusMessage reply = m_session.call(QDBusMessage::createMethodCall(
        busService, busPath, busService, QStringLiteral("GetAddress")));
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString()
                                                      : QString();
}

void AccessibilityBus::setEnabled(bool enabled)
{
    QDBusMessage set =
        QDBusMessage::createMethodCall(busService, busPath, properties, QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
        << QVariant::fromValue(QDBusVariant(enabled));
    m_session.call(set);
    // The tests check the switch themselves.
    (void)TestSupport::waitFor([&] { return isEnabled() == enabled; }, patienceMs);
}

} // namespace TestSupport
