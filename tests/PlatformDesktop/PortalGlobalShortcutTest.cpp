#include "Platform/HotKey/PortalGlobalShortcut.h"

#include "BusRoundTrip.h"
#include "FakeBusObjects.h"
#include "PrivateSessionBus.h"
#include "TestWait.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using Platform::PortalGlobalShortcut;
using TestSupport::FakeBusObjects;
using TestSupport::patienceMs;

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString sessionPath = QStringLiteral("/org/freedesktop/portal/desktop/session/1_1/orv");

// A desktop portal offering global shortcuts, answering each request on the path the caller
// expects, and the shortcuts it was asked to bind.
class FakeShortcutPortal {
public:
    explicit FakeShortcutPortal(QDBusConnection connection, uint bindAnswer = 0)
        : m_objects(std::move(connection), portalPath,
                    QString::fromLatin1(PortalGlobalShortcut::service))
    {
        m_objects.onCall(portalPath, shortcutsInterface, QStringLiteral("CreateSession"),
                         [this](const QDBusMessage& call) {
                             return answer(call, qdbus_cast<QVariantMap>(call.arguments().value(0)),
                                           0, {{QStringLiteral("session_handle"), sessionPath}});
                         });
        m_objects.onCall(portalPath, shortcutsInterface, QStringLiteral("BindShortcuts"),
                         [this, bindAnswer](const QDBusMessage& call) {
                             recordShortcuts(call.arguments().value(1).value<QDBusArgument>());
                             return answer(call, qdbus_cast<QVariantMap>(call.arguments().value(3)),
                                           bindAnswer, {});
                         });
        m_objects.onCall(sessionPath, QStringLiteral("org.freedesktop.portal.Session"),
                         QStringLiteral("Close"), [this](const QDBusMessage&) {
                             const QMutexLocker lock(&m_mutex);
                             ++m_closes;
                             return QVariantList{};
                         });
    }

    void activate(const QString& session, const QString& id)
    {
        m_objects.emitSignal(portalPath, shortcutsInterface, QStringLiteral("Activated"),
                             {QVariant::fromValue(QDBusObjectPath(session)), id,
                              QVariant::fromValue(qulonglong(1)), QVariantMap{}});
    }
    QList<QPair<QString, QVariantMap>> shortcuts()
    {
        const QMutexLocker lock(&m_mutex);
        return m_shortcuts;
    }
    int closes()
    {
        const QMutexLocker lock(&m_mutex);
        return m_closes;
    }

private:
    // The portal sends the answer before its reply, as a quick one may.
    QVariantList answer(const QDBusMessage& call, const QVariantMap& options, uint response,
                        const QVariantMap& results)
    {
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                    .arg(sender, options.value("handle_token").toString());
        m_objects.emitSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                             QStringLiteral("Response"), {response, results});
        return {QVariant::fromValue(QDBusObjectPath(request))};
    }
    void recordShortcuts(const QDBusArgument& argument)
    {
        const QMutexLocker lock(&m_mutex);
        argument.beginArray();
        while (!argument.atEnd()) {
            QString id;
            QVariantMap properties;
            argument.beginStructure();
            argument >> id >> properties;
            argument.endStructure();
            m_shortcuts.append({id, properties});
        }
        argument.endArray();
    }

    FakeBusObjects m_objects;
    QMutex m_mutex;
    QList<QPair<QString, QVariantMap>> m_shortcuts;
    int m_closes = 0;
};

// Every signal the portal sent before has then reached the app, in order, and been handled.
void roundTripToThePortal(TestSupport::PrivateSessionBus& bus)
{
    EXPECT_TRUE(TestSupport::roundTrip(bus.connect(QStringLiteral("app")),
                                       QString::fromLatin1(PortalGlobalShortcut::service),
                                       portalPath));
}

const PortalGlobalShortcut::Shortcut quickCapture{QStringLiteral("quick-capture"),
                                                  QStringLiteral("Abrir a captura rápida"),
                                                  QStringLiteral("SHIFT+LOGO+n")};

} // namespace

TEST(PortalGlobalShortcutTest, BindsThroughThePortalAndHearsOnlyItsOwnActivations)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    FakeShortcutPortal portal(bus.connect(QStringLiteral("portal")));
    PortalGlobalShortcut shortcut(bus.connect(QStringLiteral("app")), quickCapture);
    QSignalSpy bound(&shortcut, &PortalGlobalShortcut::bound);
    QSignalSpy pressed(&shortcut, &PortalGlobalShortcut::pressed);
    QSignalSpy failed(&shortcut, &PortalGlobalShortcut::failed);

    shortcut.bind();
    shortcut.bind(); // one binding at a time
    ASSERT_TRUE(bound.wait(patienceMs)) << failed.value(0).value(0).toString().toStdString();
    EXPECT_TRUE(shortcut.isBound());
    ASSERT_EQ(portal.shortcuts().size(), 1);
    EXPECT_EQ(portal.shortcuts().front().first, "quick-capture");
    EXPECT_EQ(portal.shortcuts().front().second.value("preferred_trigger"), "SHIFT+LOGO+n");
    EXPECT_EQ(portal.shortcuts().front().second.value("description"), "Abrir a captura rápida");

    portal.activate(QStringLiteral("/org/freedesktop/portal/desktop/session/1_9/other"),
                    QStringLiteral("quick-capture"));
    portal.activate(sessionPath, QStringLiteral("another-shortcut"));
    portal.activate(sessionPath, QStringLiteral("quick-capture"));
    ASSERT_TRUE(pressed.wait(patienceMs));
    roundTripToThePortal(bus);
    EXPECT_EQ(pressed.count(), 1) << "another session's or shortcut's activation counted";

    shortcut.unbind();
    EXPECT_FALSE(shortcut.isBound());
    EXPECT_TRUE(TestSupport::waitFor([&] { return portal.closes() == 1; }, patienceMs));
    portal.activate(sessionPath, QStringLiteral("quick-capture"));
    roundTripToThePortal(bus);
    EXPECT_EQ(pressed.count(), 1) << "a closed session still presses";
    EXPECT_EQ(failed.count(), 0);
}

TEST(PortalGlobalShortcutTest, ARefusalOrAMissingPortalFailsAndALaterBindTriesAgain)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    PortalGlobalShortcut shortcut(bus.connect(QStringLiteral("app")), quickCapture);
    QSignalSpy failed(&shortcut, &PortalGlobalShortcut::failed);
    EXPECT_FALSE(shortcut.isReachable());

    shortcut.bind();
    ASSERT_TRUE(failed.count() > 0 || failed.wait(patienceMs)) << "no portal runs on this bus";
    EXPECT_TRUE(failed.back().value(0).toString().contains("não oferece atalhos globais"));
    EXPECT_FALSE(shortcut.isBound());

    FakeShortcutPortal refusing(bus.connect(QStringLiteral("portal")), 1);
    EXPECT_TRUE(shortcut.isReachable());
    shortcut.bind();
    ASSERT_TRUE(failed.wait(patienceMs));
    EXPECT_EQ(failed.back().value(0).toString(),
              "o atalho global foi recusado na área de trabalho");
    EXPECT_FALSE(shortcut.isBound());
    EXPECT_TRUE(TestSupport::waitFor([&] { return refusing.closes() == 1; }, patienceMs))
        << "the refused session stays open";
}
