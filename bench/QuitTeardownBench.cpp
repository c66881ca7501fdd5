// links: Integrations PlatformDesktop PlatformCore Qt6::Core
// The quit's teardown with the keyring and the desktop calendar both held (a keyring read
// waiting on an unlock prompt no one answers, a calendar call that never returns), under the
// quit's shared budget on the real clock: how long freeing both takes. Each wait alone may last
// 1,500 ms; shared, both end within the budget's 1,200 ms. Each run abandons its two held
// threads, which wait until the program ends (a held call keeps what it uses alive).
//   ./build-release/bench/QuitTeardownBench
#include "BenchMain.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Platform/Async/ShutdownBudget.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/SystemCalendar/InMemorySystemCalendarStore.h"
#include "Platform/SystemCalendar/SystemCalendarWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A call that waits for good once it has begun, as on an unlock prompt no one answers or a
// calendar service that never replies: `start` puts it on its worker; returned once begun.
template <class Start> auto heldCall(Start start)
{
    auto begun = std::make_shared<QSemaphore>();
    auto held = std::make_shared<QSemaphore>();
    auto call = start([begun, held](auto&) {
        begun->release();
        held->acquire();
        return true;
    });
    begun->acquire();
    return call;
}

void BM_TeardownWithBothHeld(benchmark::State& state)
{
    Platform::InMemoryKeychain keychain;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    const Platform::ManualClock clock(QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC));
    for (auto _ : state) {
        ConnectedAppLifecycle connections;
        auto credentials =
            std::make_unique<ConnectedAppCredentials>(keychain, *defaults, clock, connections);
        const auto read =
            heldCall([&](auto call) { return credentials->onKeychain(std::move(call)); });
        auto calendar =
            std::make_unique<SystemCalendarWorker>(std::make_unique<InMemorySystemCalendarStore>());
        (void)heldCall([&](auto call) { return calendar->run(std::move(call)); });

        QElapsedTimer teardown;
        teardown.start();
        {
            const Platform::ShutdownBudget budget;
            credentials.reset();
            calendar.reset();
        }
        state.SetIterationTime(double(teardown.nsecsElapsed()) / 1e9);
        if (!read.isCanceled())
            state.SkipWithError("the held keyring call was not cancelled");
    }
    state.counters["budget_ms"] = double(Platform::ShutdownBudget::quitWaits.count());
}
BENCHMARK(BM_TeardownWithBothHeld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
