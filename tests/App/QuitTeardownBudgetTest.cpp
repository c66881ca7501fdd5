// The quit's teardown with the keyring and the desktop calendar both held (an unlock prompt no
// one answers, a calendar service that never replies): their waits share the one budget the
// quit opens, so freeing both takes that budget, not each wait's own bound in turn.
#include "ChildProcess.h"
#include "InMemoryDesktopCalendar.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Platform/Async/ShutdownBudget.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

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
    Platform::Result<std::optional<QByteArray>, Platform::KeychainError> read(const QString&,
                                                                    const QString&) override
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
    Platform::Result<void, Platform::KeychainError> removeAll(const QString&) override { return {}; }

    bool waitUntilHeld() { return m_entered->tryAcquire(1, TestSupport::patienceMs); }

private:
    const std::shared_ptr<QSemaphore> m_entered = std::make_shared<QSemaphore>();
    const std::shared_ptr<QSemaphore> m_held = std::make_shared<QSemaphore>();
};

// Runs in a child that ends as a quitting process does, with both calls still held: once
// abandoned, a held call must never resume inside a process that goes on.
int teardownWithBothHeld(const QStringList&)
{
    HeldKeychain keychain;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    const Platform::ManualClock clock(QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC));
    auto credentials = std::make_unique<ConnectedAppCredentials>(keychain, *defaults, clock);
    const auto read = credentials->tokens<GoogleToken>(ConnectedAppFeature::calendar);
    if (!keychain.waitUntilHeld())
        return 2;
    auto calendar = std::make_unique<InMemoryDesktopCalendar>();
    HeldStoreCall call(calendar->worker);

    QElapsedTimer teardown;
    teardown.start();
    {
        const Platform::ShutdownBudget budget(300ms);
        credentials.reset();
        calendar.reset();
    }
    const qint64 took = teardown.elapsed();
    // Either wait alone would last this long; in turn, twice as long.
    const qint64 bound =
        std::chrono::milliseconds(ConnectedAppCredentials::longestWaitOnClose).count();
    std::printf("teardown %lld ms of %lld, read cancelled: %d\n", static_cast<long long>(took),
                static_cast<long long>(bound), int(read.isCanceled()));
    std::fflush(stdout);
    std::_Exit(took < bound && read.isCanceled() ? 0 : 1);
}
ORV_CHILD_ENTRY(teardownWithBothHeld, teardownWithBothHeld);

TEST(QuitTeardownBudget, AHeldKeyringAndAHeldCalendarShareOneBudget)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    TestSupport::startChild(child, QStringLiteral("teardownWithBothHeld"), {});
    ASSERT_TRUE(child.waitForFinished(TestSupport::patienceMs));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
}

} // namespace
