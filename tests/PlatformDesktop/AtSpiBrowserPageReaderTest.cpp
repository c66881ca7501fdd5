#include "Platform/Desktop/AtSpiBrowserPageReader.h"
#include "AccessibilityBus.h"
#include "FakeBusObjects.h"
#include "ScopedEnvironment.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QSemaphore>
#include <atomic>
#include <gtest/gtest.h>

using Platform::AtSpiBrowserPageReader;
using Platform::BrowserAutomation::ProbeOutcome;
using TestSupport::AccessibilityBus;
using TestSupport::FakeBusObjects;

namespace {

struct AccessibleChild {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const AccessibleChild& child)
{
    argument.beginStructure();
    argument << child.service << child.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AccessibleChild& child)
{
    argument.beginStructure();
    argument >> child.service >> child.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(AccessibleChild)

namespace {

const QString accessibleRoot = QStringLiteral("/org/a11y/atspi/accessible");
const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");

// A browser's accessible tree on the accessibility bus: a window holding a tab in the
// background and the tab in front. A held browser does not list its window's parts until let
// go (or until the patience runs out, so that a reader waiting for it ends with the page).
class AccessibleBrowser {
public:
    enum class Window { answers, held };

    AccessibleBrowser(const QString& busAddress, const QString& shownUrl,
                      Window window = Window::answers)
        : m_objects(QDBusConnection::connectToBus(busAddress,
                                                  QStringLiteral("fake-browser@") + busAddress),
                    accessibleRoot)
    {
        qDBusRegisterMetaType<AccessibleChild>();
        qDBusRegisterMetaType<QList<AccessibleChild>>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        serve(m_objects.uniqueName(), shownUrl, window == Window::held);
    }

    void letGo() { m_held->release(); }
    // How many times a reader asked for the window's parts.
    int windowReadings() const { return m_windowReadings->load(); }

private:
    void node(const QString& name, uint role, uint stateWord, const QStringList& children,
              const QString& service, bool isWindow = false, bool held = false)
    {
        const QString path = accessibleRoot + QLatin1Char('/') + name;
        QList<AccessibleChild> listed;
        for (const QString& child : children)
            listed.append({service, QDBusObjectPath(accessibleRoot + QLatin1Char('/') + child)});
        m_objects.onCall(path, accessible, QStringLiteral("GetChildren"),
                         [listed, isWindow, held, hold = m_held,
                          readings = m_windowReadings](const QDBusMessage&) {
                             if (isWindow)
                                 ++*readings;
                             if (held)
                                 (void)hold->tryAcquire(1, TestSupport::patienceMs);
                             return QVariantList{QVariant::fromValue(listed)};
                         });
        m_objects.onCall(path, accessible, QStringLiteral("GetRole"),
                         [role](const QDBusMessage&) { return QVariantList{role}; });
        m_objects.onCall(path, accessible, QStringLiteral("GetState"),
                         [stateWord](const QDBusMessage&) {
                             return QVariantList{QVariant::fromValue(QList<uint>{stateWord, 0})};
                         });
    }
    void document(const QString& name, uint stateWord, const QString& url, const QString& title,
                  const QString& service)
    {
        node(name, 95, stateWord, {}, service);
        const QString path = accessibleRoot + QLatin1Char('/') + name;
        m_objects.onCall(
            path, QStringLiteral("org.a11y.atspi.Document"), QStringLiteral("GetAttributes"),
            [url](const QDBusMessage&) {
                const QMap<QString, QString> attributes{{QStringLiteral("DocURL"), url}};
                return QVariantList{QVariant::fromValue(attributes)};
            });
        m_objects.setProperty(path, accessible, QStringLiteral("Name"), title);
    }
    void serve(const QString& service, const QString& shownUrl, bool held)
    {
        constexpr uint active = 1u << 1;
        constexpr uint showing = 1u << 25;
        node(QStringLiteral("root"), 75, 0, {QStringLiteral("frame")}, service);
        node(QStringLiteral("frame"), 23, active | showing,
             {QStringLiteral("hiddenTab"), QStringLiteral("shownTab")}, service, true, held);
        node(QStringLiteral("hiddenTab"), 39, 0, {QStringLiteral("hiddenPage")}, service);
        document(QStringLiteral("hiddenPage"), 0, QStringLiteral("https://example.com/hidden"),
                 QStringLiteral("Escondida"), service);
        node(QStringLiteral("shownTab"), 39, showing, {QStringLiteral("shownPage")}, service);
        document(QStringLiteral("shownPage"), showing, shownUrl,
                 QStringLiteral(" Caixa de entrada "), service);
    }

    std::shared_ptr<QSemaphore> m_held = std::make_shared<QSemaphore>();
    std::shared_ptr<std::atomic<int>> m_windowReadings = std::make_shared<std::atomic<int>>(0);
    FakeBusObjects m_objects;
};

const qint64 ownProcess = QCoreApplication::applicationPid();
// Limits no loaded machine reaches, for the tests that look at what is read, not how soon.
const AtSpiBrowserPageReader::Limits generous{TestSupport::noLimit, TestSupport::noLimit,
                                              TestSupport::noLimit};

} // namespace

TEST(AtSpiBrowserPageReader, ReadsThePageInFrontOfTheBrowsersActiveWindow)
{
    TestSupport::ScopedEnvironment direct("AT_SPI_BUS_ADDRESS", QByteArray());
    AccessibilityBus accessibility;
    ASSERT_FALSE(accessibility.address().isEmpty())
        << "at-spi-bus-launcher did not start: " << accessibility.problem().toStdString();
    AccessibleBrowser browser(accessibility.address(),
                              QStringLiteral("https://mail.example.com/inbox?id=7"));
    AtSpiBrowserPageReader reader(accessibility.session(), generous);

    accessibility.setEnabled(false);
    EXPECT_EQ(reader.probe(QStringLiteral("firefox"), ownProcess), ProbeOutcome::denied())
        << "accessibility switched off";

    accessibility.setEnabled(true);
    struct Case {
        const char* name;
        QString applicationId;
        qint64 processId;
        ProbeOutcome expected;
    };
    const QList<Case> cases{
        {"the browser in front", QStringLiteral("firefox"), ownProcess,
         ProbeOutcome::answered(QStringLiteral("https://mail.example.com/inbox?id=7"),
                                QStringLiteral("Caixa de entrada"))},
        {"not a supported browser", QStringLiteral("org.gnome.Epiphany"), ownProcess,
         ProbeOutcome::unavailable()},
        {"a process without accessible windows", QStringLiteral("chromium"), ownProcess + 100000,
         ProbeOutcome::unavailable()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reader.probe(c.applicationId, c.processId), c.expected);
    }
}

// The browser holds its answer: the heartbeat gets no page after its own short wait (one that
// waited for the bus would get the page once the browser gives up holding), and while that
// reading still waits, which it may for as long as the browser holds, no second one starts.
TEST(AtSpiBrowserPageReader, ASlowAccessibilityBusDoesNotHoldTheHeartbeat)
{
    TestSupport::ScopedEnvironment direct("AT_SPI_BUS_ADDRESS", QByteArray());
    AccessibilityBus accessibility;
    ASSERT_FALSE(accessibility.address().isEmpty())
        << "at-spi-bus-launcher did not start: " << accessibility.problem().toStdString();
    accessibility.setEnabled(true);
    AccessibleBrowser browser(accessibility.address(), QStringLiteral("https://example.com/"),
                              AccessibleBrowser::Window::held);
    {
        AtSpiBrowserPageReader reader(accessibility.session(),
                                      {std::chrono::milliseconds(100), TestSupport::noLimit});
        EXPECT_EQ(reader.probe(QStringLiteral("firefox"), ownProcess), ProbeOutcome::unavailable());
        EXPECT_EQ(reader.probe(QStringLiteral("firefox"), ownProcess), ProbeOutcome::unavailable());
        browser.letGo();
    }
    EXPECT_EQ(browser.windowReadings(), 1)
        << "no second reading while the first still waits for the bus";
}

TEST(AtSpiBrowserPageReader, AllowingPageReadingSwitchesTheDesktopsAccessibilityOn)
{
    TestSupport::ScopedEnvironment direct("AT_SPI_BUS_ADDRESS", QByteArray());
    AccessibilityBus accessibility;
    ASSERT_FALSE(accessibility.address().isEmpty())
        << "at-spi-bus-launcher did not start: " << accessibility.problem().toStdString();
    accessibility.setEnabled(false);
    AtSpiBrowserPageReader reader(accessibility.session(), generous);
    EXPECT_TRUE(reader.allowPageReading());
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return accessibility.isEnabled(); }, TestSupport::patienceMs));
}
