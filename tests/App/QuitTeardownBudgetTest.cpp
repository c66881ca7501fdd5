// The quit's teardown with the keyring and the desktop calendar both held (an unlock prompt no
// one answers, a calendar service that never replies): their waits share the one budget the
// quit opens, so freeing both takes that budget, not each wait's own bound in turn.
#include "InMemoryDesktopCalendar.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Platform/Async/ShutdownBudget.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A keychain whose every call waits until let go, as on an unlock prompt, and then finds
// nothing. Once let go a call touches only what it shares, so the keychain may end before it.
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
    void letGo() { m_held->release(); }

private:
    const std::shared_ptr<QSemaphore> m_entered = std::make_shared<QSemaphore>();
    const std::shared_ptr<QSemaphore> m_held = std::make_shared<QSemaphore>();
};

TEST(QuitTeardownBudget, AHeldKeyringAndAHeldCalendarShareOneBudget)
{
    HeldKeychain keychain;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    const Platform::ManualClock clock(QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC));
    auto credentials = std::make_unique<ConnectedAppCredentials>(keychain, *defaults, clock);
    const auto read = credentials->tokens<GoogleToken>(ConnectedAppFeature::calendar);
    ASSERT_TRUE(keychain.waitUntilHeld());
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
    keychain.letGo();
    call.letGo();
    EXPECT_TRUE(read.isCanceled());
    // Either wait alone would last this long; in turn, twice as long.
    EXPECT_LT(took, std::chrono::milliseconds(ConnectedAppCredentials::longestWaitOnClose).count());
}

} // namespace
