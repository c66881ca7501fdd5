// The keychain's and the calendar's modules both call GLib: their first calls, on two threads at
// once as the program makes them after its first frame, must not hang.
#include "Platform/Core/ProgramModules.h"
#include "Platform/Keychain/SecretServiceKeychain.h"
#include "Platform/SystemCalendar/EvolutionCalendarModule.h"

#include "ChildProcess.h"
#include "PrivateSessionBus.h"
#include "TestWait.h"

#include <QLibrary>
#include <QProcess>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

namespace {

// A keychain read on one thread and the calendar's default calendar on another, begun together,
// with both modules already mapped so that their first GLib calls meet.
int firstCallsTogether(const QStringList&)
{
    for (const char* module : {"orv-secret-service.so", "orv-evolution-calendar.so"}) {
        QLibrary mapped(Platform::ProgramModules::besideProgram(QString::fromLatin1(module)));
        if (!mapped.load())
            return 2;
    }
    std::latch together(2);
    std::thread keychain([&] {
        Platform::SecretServiceKeychain items;
        together.arrive_and_wait();
        (void)items.read(QStringLiteral("app.ovvelmo.test"), QStringLiteral("first"));
    });
    std::thread calendar([&] {
        EvolutionCalendarModule store;
        together.arrive_and_wait();
        (void)store.defaultCalendarIdentifier();
    });
    keychain.join();
    calendar.join();
    return 0;
}
ORV_CHILD_ENTRY(firstCallsTogether, firstCallsTogether);

} // namespace

// On a bus with neither service, so each first call fails soon after GLib's own first steps; a
// process is fresh to GLib once, so many are started, a few at a time.
TEST(GioFirstUse, TheKeychainsAndTheCalendarsFirstCallsOnTwoThreadsEnd)
{
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.problem().toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    constexpr int processes = 128, atOnce = 4;
    for (int started = 0; started < processes; started += atOnce) {
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < atOnce; ++i) {
            auto& child = children.emplace_back(std::make_unique<QProcess>());
            child->setProcessEnvironment(environment);
            TestSupport::startChild(*child, QStringLiteral("firstCallsTogether"), {});
        }
        for (const auto& child : children) {
            ASSERT_TRUE(TestSupport::waitFor([&] { return child->state() == QProcess::NotRunning; },
                                             TestSupport::patienceMs))
                << "a process hung in its first calls";
            EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child->exitCode(), 0);
        }
    }
}
