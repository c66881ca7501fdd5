/*
 * Drives the quick-capture hotkey with real key grabs through three situations: registered, key
 * already held, and no X11 session. A press is simulated by emitting the signal of the key object
 * handed to the hotkey, after which queued events are delivered by hand so the action can run.
 * Failed registrations are judged by what start() prints, so standard output is diverted to a
 * temporary file around that call.
 */
#include "App/Services/GlobalQuickCaptureHotkey.h"
#include "DisplayTurn.h"
#include "Platform/Core/Result.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include "Platform/HotKey/GlobalHotKey.h"

#include "TestWait.h"
#include <QFile>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using TestSupport::DisplayTurn;
using TestSupport::ScopedEnvironment;

namespace {

// What `run` writes on standard output.
template <class F> QByteArray standardOutputOf(F run)
{
    TestSupport::TempFolder folder;
    const QByteArray path = folder.file(QStringLiteral("stdout")).toLocal8Bit();
    // Text already buffered by stdio has to leave now, or it would end up in the file and count as
    // output of `run`.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDOUT_FILENO);
    run();
    // Must come before the descriptor is put back: text still in the stdio buffer would otherwise
    // go to the real output and be missing from the result.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(file);
    QFile written(QString::fromLocal8Bit(path));
    written.open(QIODevice::ReadOnly);
    return written.readAll();
}

// The key grabs go to the X server the test run started.
struct X11Session {
    X11Session()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            ADD_FAILURE() << "no X server: run the tests through scripts/test";
    }
    // Declared first, so it is constructed before the two environment overrides and destroyed
    // after them.
    DisplayTurn turn;
    ScopedEnvironment noWayland{"WAYLAND_DISPLAY", QByteArray()};
    ScopedEnvironment x11{"XDG_SESSION_TYPE", QByteArray("x11")};
};

} // namespace

TEST(GlobalQuickCaptureHotkey, RunsTheLatestActionOncePerPressWhileRegistered)
{
    X11Session session;
    auto owned = std::make_unique<Platform::GlobalHotKey>();
    // Ownership moves into the hotkey below. This pointer is kept only to emit presses, including
    // one after stop(), so the test relies on the key object living as long as the hotkey.
    Platform::GlobalHotKey* key = owned.get();
    GlobalQuickCaptureHotkey hotkey(std::move(owned));
    int first = 0;
    int second = 0;

    hotkey.start([&] { ++first; });
    ASSERT_TRUE(hotkey.isRegistered());
    // A second start() while registered replaces the action instead of adding one: a single press
    // leaves first at 0 and second at 1.
    hotkey.start([&] { ++second; });
    emit key->pressed();
    EXPECT_EQ(second, 0) << "the action runs on a later turn, not inside the key's reading";
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    hotkey.stop();
    EXPECT_FALSE(hotkey.isRegistered());
    emit key->pressed();
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(second, 1);

    hotkey.start([&] { ++second; });
    EXPECT_TRUE(hotkey.isRegistered());
    emit key->pressed();
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(second, 2);
}

TEST(GlobalQuickCaptureHotkey, AKeyHeldElsewhereIsPrintedAndTriedAgainLater)
{
    X11Session session;
    auto other = std::make_unique<Platform::GlobalHotKey>();
    // A second key object takes the combination first, which makes the grab in start() fail.
    ASSERT_TRUE(other->grab());
    GlobalQuickCaptureHotkey hotkey;

    const QByteArray printed = standardOutputOf([&] { hotkey.start([] {}); });
    EXPECT_EQ(printed, QByteArray("Global hotkey: Cmd+Shift+N indisponivel (status 10).\n"));
    EXPECT_FALSE(hotkey.isRegistered());

    // Frees the combination. The same hotkey object can then start again, and success prints
    // nothing.
    other.reset();
    EXPECT_TRUE(standardOutputOf([&] { hotkey.start([] {}); }).isEmpty());
    EXPECT_TRUE(hotkey.isRegistered());
}

TEST(GlobalQuickCaptureHotkey, WithoutAnX11SessionTheHandlerLineIsPrintedAndTheAppGoesOn)
{
    ScopedEnvironment wayland("WAYLAND_DISPLAY", QByteArray("wayland-0"));
    GlobalQuickCaptureHotkey hotkey;
    const QByteArray printed = standardOutputOf([&] { hotkey.start([] {}); });
    // Only the text before the status number is compared, so the number itself may vary.
    EXPECT_TRUE(printed.startsWith("Global hotkey: não foi possível instalar handler (status "))
        << printed.toStdString();
    EXPECT_FALSE(hotkey.isRegistered());
}
