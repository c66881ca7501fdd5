#include "Platform/Desktop/LiveDesktopActivity.h"
#include "DisplayTurn.h"
#include "FakeBusObjects.h"
#include "FakeWindowManager.h"
#include "PrivateSessionBus.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "TestWait.h"

#include <QDBusObjectPath>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using Platform::FrontmostApplication;
using Platform::LiveDesktopActivity;
using TestSupport::FakeBusObjects;
using TestSupport::FakeWindowManager;
using TestSupport::ScopedEnvironment;

namespace {

const QString logindName = QStringLiteral("org.freedesktop.login1");
const QString logindManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString logindSessionPath = QStringLiteral("/org/freedesktop/login1/session/_32");

// A logind that knows one session, ours.
void serveLogindSession(FakeBusObjects& logind)
{
    logind.onCall(logindManagerPath, QStringLiteral("org.freedesktop.login1.Manager"),
                  QStringLiteral("GetSession"), [](const QDBusMessage&) {
                      return QVariantList{QVariant::fromValue(QDBusObjectPath(logindSessionPath))};
                  });
}

} // namespace

TEST(LiveDesktopActivity, NamesTheActiveWindowAndFollowsTheWindowManager)
{
    ScopedEnvironment wayland("WAYLAND_DISPLAY", QByteArray());
    ScopedEnvironment sessionType("XDG_SESSION_TYPE", "x11");
    TestSupport::DisplayTurn turn;
    FakeWindowManager windowManager;
    ASSERT_TRUE(windowManager.connected());
    TestSupport::TempFolder data;
    QDir().mkpath(data.file(QStringLiteral("applications")));
    QFile entry(data.file(QStringLiteral("applications/org.example.Notes.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nName=Notes\nName[pt_BR]=Notas\nStartupWMClass=NotesApp\n");
    entry.close();

    const xcb_window_t notes = windowManager.create(
        {"notes", "NotesApp", 4321, QStringLiteral("  Lista — Mercado ✓ "), "ignored"});
    const xcb_window_t terminal =
        windowManager.create({"xterm", "XTerm", std::nullopt, std::nullopt, "bash \xe9"});
    windowManager.activate(notes);

    LiveDesktopActivity desktop({}, Platform::DesktopEntryIndex({data.path()}));
    QSignalSpy activated(&desktop, &LiveDesktopActivity::applicationActivated);
    EXPECT_EQ(desktop.frontmostApplication(),
              (FrontmostApplication{QStringLiteral("org.example.Notes"), QStringLiteral("Notas"),
                                    4321, QStringLiteral("Lista — Mercado ✓")}));
    EXPECT_TRUE(desktop.isAccessibilityTrusted());

    windowManager.activate(terminal);
    ASSERT_TRUE(activated.wait(TestSupport::patienceMs));
    EXPECT_EQ(desktop.frontmostApplication(),
              (FrontmostApplication{QStringLiteral("xterm"), QStringLiteral("XTerm"), 0,
                                    QStringLiteral("bash é")}));

    windowManager.setTitle(terminal, QStringLiteral("vim"));
    EXPECT_EQ(desktop.frontmostApplication()->windowTitle, QStringLiteral("vim"))
        << "the title is read at each sample";
}

TEST(LiveDesktopActivity, CountsIdleTimeFromTheLastInput)
{
    ScopedEnvironment wayland("WAYLAND_DISPLAY", QByteArray());
    ScopedEnvironment sessionType("XDG_SESSION_TYPE", "x11");
    TestSupport::DisplayTurn turn;
    FakeWindowManager windowManager;
    ASSERT_TRUE(windowManager.connected());
    LiveDesktopActivity desktop;

    windowManager.movePointer();
    EXPECT_LT(desktop.secondsSinceLastInput(), 1.0);
    QTest::qWait(1200);
    EXPECT_GE(desktop.secondsSinceLastInput(), 1.0);
    windowManager.movePointer();
    EXPECT_LT(desktop.secondsSinceLastInput(), 1.0);
}

TEST(LiveDesktopActivity, WithoutTheXServerIdleTimeComesFromTheFirstServiceThatAnswers)
{
    struct Services {
        const char* name;
        bool mutter, screenSaver, logind;
        double expected;
    };
    const QList<Services> table{
        {"Mutter first", true, true, true, 42.5},
        {"then the ScreenSaver", false, true, true, 17},
        {"then logind's idle hint", false, false, true, 30},
        {"nothing answers", false, false, false, 0},
    };
    ScopedEnvironment display("DISPLAY", ":65000");
    for (const Services& services : table) {
        SCOPED_TRACE(services.name);
        TestSupport::PrivateSessionBus bus;
        ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
        std::optional<FakeBusObjects> mutter, screenSaver, logind;
        if (services.mutter) {
            mutter.emplace(bus.connect(QStringLiteral("mutter")), QStringLiteral("/org/gnome"),
                           QStringLiteral("org.gnome.Mutter.IdleMonitor"));
            mutter->onCall(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                           QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                           QStringLiteral("GetIdletime"),
                           [](const QDBusMessage&) { return QVariantList{quint64(42500)}; });
        }
        if (services.screenSaver) {
            screenSaver.emplace(bus.connect(QStringLiteral("screensaver")),
                                QStringLiteral("/org/freedesktop"),
                                QStringLiteral("org.freedesktop.ScreenSaver"));
            screenSaver->onCall(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                QStringLiteral("org.freedesktop.ScreenSaver"),
                                QStringLiteral("GetSessionIdleTime"),
                                [](const QDBusMessage&) { return QVariantList{uint(17)}; });
        }
        if (services.logind) {
            logind.emplace(bus.connect(QStringLiteral("logind")), logindManagerPath, logindName);
            serveLogindSession(*logind);
            const QString session = QStringLiteral("org.freedesktop.login1.Session");
            logind->setProperty(logindSessionPath, session, QStringLiteral("IdleHint"), true);
            const quint64 since = quint64(QDateTime::currentMSecsSinceEpoch() - 30000) * 1000;
            logind->setProperty(logindSessionPath, session, QStringLiteral("IdleSinceHint"),
                                QVariant::fromValue(since));
        }
        const QDBusConnection client = bus.connect(QStringLiteral("tracker"));
        LiveDesktopActivity desktop({client, client});

        EXPECT_NEAR(desktop.secondsSinceLastInput(), services.expected, 2.0);
        EXPECT_EQ(desktop.frontmostApplication(), std::nullopt);
    }
}

TEST(LiveDesktopActivity, RelaysSleepAndTheSessionLockFromLogind)
{
    ScopedEnvironment display("DISPLAY", ":65000");
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    FakeBusObjects logind(bus.connect(QStringLiteral("logind")), logindManagerPath, logindName);
    serveLogindSession(logind);
    const QDBusConnection client = bus.connect(QStringLiteral("tracker"));
    LiveDesktopActivity desktop({client, client});
    QSignalSpy sleep(&desktop, &LiveDesktopActivity::sleepChanged);
    QSignalSpy lock(&desktop, &LiveDesktopActivity::sessionLockChanged);
    // The bus handles a connection's messages in order: once this answers, the tracker's
    // signal subscriptions are in place and the signals below cannot overtake them.
    const QDBusMessage settled = client.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    ASSERT_EQ(settled.type(), QDBusMessage::ReplyMessage) << settled.errorMessage().toStdString();

    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    const QString session = QStringLiteral("org.freedesktop.login1.Session");
    logind.emitSignal(logindManagerPath, manager, QStringLiteral("PrepareForSleep"), {true});
    logind.emitSignal(logindSessionPath, session, QStringLiteral("Lock"));
    logind.emitSignal(QStringLiteral("/org/freedesktop/login1/session/_99"), session,
                      QStringLiteral("Unlock"));
    logind.emitSignal(logindSessionPath, session, QStringLiteral("Unlock"));
    logind.emitSignal(logindManagerPath, manager, QStringLiteral("PrepareForSleep"), {false});

    ASSERT_TRUE(TestSupport::waitFor([&] { return sleep.size() == 2; }, TestSupport::patienceMs));
    EXPECT_EQ(sleep[0][0].toBool(), true);
    EXPECT_EQ(sleep[1][0].toBool(), false);
    ASSERT_EQ(lock.size(), 2) << "another session's unlock is not ours";
    EXPECT_EQ(lock[0][0].toBool(), true);
    EXPECT_EQ(lock[1][0].toBool(), false);
}
