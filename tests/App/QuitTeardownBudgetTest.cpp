// The quit's teardown with the keyring and the desktop calendar both held (an unlock prompt no
// one answers, a calendar service that never replies): their waits share the one budget the
// quit opens, so freeing both takes that budget, not each wait's own bound in turn. The budget
// runs on time of the test's own, which only the waits spend.
#include "ChildProcess.h"
#include "InMemoryDesktopCalendar.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Platform/Async/ShutdownBudget.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/SystemCalendar/SystemCalendarWorker.h"
#include "SpentShutdownWaits.h"
#include "TestWait.h"

#include <QProcess>
#include <QSemaphore>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

// A keychain whose every read waits for good, as on an unlock prompt no one answers.
class HeldKeychain final : public Platform::Keychain {
public:
    template <class Answer> Answer hold()
    {
        const auto entered = m_entered, held = m_held;
        entered->release();
        held->acquire();
        return Answer();
    }
    Platform::Result<std::optional<QByteArray>, Platform::KeychainError>
    read(const QString&, const QString&) override
    {
        return hold<std::optional<QByteArray>>();
    }
    Platform::Result<QList<QByteArray>, Platform::KeychainError> readAll(const QString&) override
    {
        return hold<QList<QByteArray>>();
    }
    Platform::Result<void, Platform::KeychainError> write(const QString&, const QString&,
                                                          const QByteArray&) override
    {
        return {};
    }
    Platform::Result<void, Platform::KeychainError> remove(const QString&, const QString&) override
    {
        return {};
    }
    Platform::Result<void, Platform::KeychainError> removeAll(const QString&) override
    {
        return {};
    }

    bool waitUntilHeld() { return m_entered->tryAcquire(1, TestSupport::patienceMs); }

private:
    const std::shared_ptr<QSemaphore> m_entered = std::make_shared<QSemaphore>();
    const std::shared_ptr<QSemaphore> m_held = std::make_shared<QSemaphore>();
};

// Runs in a child that ends as a quitting process does, with both calls still held: once
// abandoned, a held call must never resume inside a process that goes on. Prints what each
// wait was granted under a budget of the milliseconds given; with a second number, that budget
// is the quit's own (on no waits of its own) opened within one of that many milliseconds.
int teardownWithBothHeld(const QStringList& arguments)
{
    HeldKeychain keychain;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    const Platform::ManualClock clock(QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC));
    ConnectedAppLifecycle connections;
    auto credentials =
        std::make_unique<ConnectedAppCredentials>(keychain, *defaults, clock, connections);
    const auto read = credentials->tokens<GoogleToken>(ConnectedAppFeature::calendar);
    if (!keychain.waitUntilHeld())
        return 2;
    auto calendar = std::make_unique<InMemoryDesktopCalendar>();
    HeldStoreCall call(calendar->worker);

    TestSupport::SpentShutdownWaits waits;
    const std::chrono::milliseconds total(arguments.value(0).toInt());
    std::optional<Platform::ShutdownBudget> outer;
    if (arguments.size() > 1)
        outer.emplace(std::chrono::milliseconds(arguments.value(1).toInt()), waits);
    {
        const auto budget = outer ? std::make_unique<Platform::ShutdownBudget>(total)
                                  : std::make_unique<Platform::ShutdownBudget>(total, waits);
        credentials.reset();
        calendar.reset();
    }
    outer.reset();
    QStringList granted;
    for (const auto& wait : waits.granted)
        granted << QString::number(wait.allowance);
    std::printf("granted %s, read %s\n", qPrintable(granted.join(u' ')),
                read.isCanceled() ? "cancelled" : "pending");
    std::fflush(stdout);
    std::_Exit(0);
}
ORV_CHILD_ENTRY(teardownWithBothHeld, teardownWithBothHeld);

// The keyring's wait comes first and spends what it is granted; the calendar's gets what is
// left of the budget, up to its own bound. The quit's budget, opened within another, goes by
// that one's time and ends no later than it.
TEST(QuitTeardownBudget, AHeldKeyringAndAHeldCalendarShareOneBudget)
{
    static_assert(ConnectedAppCredentials::longestWaitOnClose == 1500ms);
    static_assert(SystemCalendarWorker::longestWaitOnClose == 1500ms);
    const struct {
        std::chrono::milliseconds budget;
        std::optional<std::chrono::milliseconds> within;
        const char* granted;
    } cases[] = {
        {Platform::ShutdownBudget::quitWaits, std::nullopt, "granted 1200 0, read cancelled\n"},
        {2000ms, std::nullopt, "granted 1500 500, read cancelled\n"},
        {4000ms, std::nullopt, "granted 1500 1500, read cancelled\n"},
        {Platform::ShutdownBudget::quitWaits, 4000ms, "granted 1200 0, read cancelled\n"},
        {Platform::ShutdownBudget::quitWaits, 1000ms, "granted 1000 0, read cancelled\n"},
    };
    for (const auto& teardown : cases) {
        QStringList arguments{QString::number(teardown.budget.count())};
        if (teardown.within)
            arguments << QString::number(teardown.within->count());
        QProcess child;
        TestSupport::startChild(child, QStringLiteral("teardownWithBothHeld"), arguments);
        ASSERT_TRUE(child.waitForFinished(TestSupport::patienceMs));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.readAllStandardOutput().toStdString(), teardown.granted)
            << "a budget of " << teardown.budget.count() << " ms within "
            << (teardown.within ? teardown.within->count() : 0) << "; "
            << child.readAllStandardError().toStdString();
    }
}

} // namespace
