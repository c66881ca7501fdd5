#include "Platform/Desktop/GlobalMenu.h"
#include "ChildProcess.h"
#include "Platform/Async/WorkAhead.h"
#include "PrivateSessionBus.h"
#include "TestWait.h"

#include <QDBusConnectionInterface>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace {

// As the start does: the registrar asked of the session bus on a worker, then a main window's
// menu bar made with that answer. Prints whether the bar went to the desktop's global menu.
int makeAMenuBarAfterAskingAhead(const QStringList&)
{
    bool running = false;
    Platform::WorkAhead question([&running] {
        running = Platform::GlobalMenu::isRegistrarRunning(QDBusConnection::sessionBus());
        return true;
    });
    Platform::GlobalMenu::setAskedElsewhere(
        [&] { return question.wait() ? std::optional(running) : std::nullopt; });
    Platform::GlobalMenu::beforeMenuBar();
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    bar->addMenu(QStringLiteral("&Arquivo"));
    std::printf("%s\n", bar->isNativeMenuBar() ? "global" : "window");
    std::fflush(stdout);
    return 0;
}
ORV_WIDGETS_CHILD_ENTRY(makeAMenuBarAfterAskingAhead, makeAMenuBarAfterAskingAhead);

} // namespace

// The menu bar goes where Qt's own question would put it: into a global menu where its
// registrar owns its name on the session bus, into the window where none does.
TEST(GlobalMenuTest, TheMenuBarGoesWhereTheDesktopShowsIt)
{
    const struct {
        bool registrar;
        const char* where;
    } cases[] = {{true, "global"}, {false, "window"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registrar ? "a registrar" : "no registrar");
        TestSupport::PrivateSessionBus bus;
        ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
        QDBusConnection desktop = bus.connect(QStringLiteral("desktop"));
        if (c.registrar)
            ASSERT_TRUE(desktop.registerService(QStringLiteral("com.canonical.AppMenu.Registrar")));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        child.setProcessEnvironment(environment);
        TestSupport::startChild(child, QStringLiteral("makeAMenuBarAfterAskingAhead"), {});
        ASSERT_TRUE(TestSupport::waitFor([&] { return child.state() == QProcess::NotRunning; }));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
        EXPECT_EQ(child.readAllStandardOutput().trimmed().toStdString(), c.where);
    }
}
