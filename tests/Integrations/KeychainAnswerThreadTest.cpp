// The credentials' keyring answers finish their futures on the credentials' thread, never on
// the worker's, and credentials destroyed before an answer was taken cancel it there.
#include "FutureResult.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"

#include <QSemaphore>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct KeychainAnswerThreadTest : ::testing::Test {
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    std::unique_ptr<ConnectedAppCredentials> credentials =
        std::make_unique<ConnectedAppCredentials>(keychain, *defaults, clock, connections);
};

TEST_F(KeychainAnswerThreadTest, AnswersAreContinuedOnTheCallersThreadAndGoneCredentialsCancelThem)
{
    QObject context;
    QThread* workedOn = nullptr;
    QThread* finishedOn = nullptr;
    QThread* continuedOn = nullptr;
    // A continuation without a context runs where the future finished.
    const QFuture<void> continued =
        credentials
            ->onKeychain([&workedOn](Platform::Keychain&) {
                workedOn = QThread::currentThread();
                return 7;
            })
            .then([&finishedOn](int answer) {
                finishedOn = QThread::currentThread();
                return answer;
            })
            .then(&context, [&continuedOn](int) { continuedOn = QThread::currentThread(); });
    ASSERT_TRUE(TestSupport::waitUntilFinished(continued));
    EXPECT_NE(workedOn, QThread::currentThread()) << "the keyring is called on the worker";
    EXPECT_EQ(finishedOn, QThread::currentThread()) << "finished on the owner's thread";
    EXPECT_EQ(continuedOn, QThread::currentThread());

    // Two calls the worker answers before the credentials end, while this thread has not taken
    // the answers yet: both are cancelled, on this thread, and no answer is seen.
    QSemaphore letGo;
    const auto heldRead = [&letGo](Platform::Keychain&) {
        letGo.acquire();
        return true;
    };
    QFuture<bool> first = credentials->onKeychain(heldRead);
    QFuture<bool> second = credentials->onKeychain(heldRead);
    QList<QThread*> cancelledOn;
    bool answerSeen = false;
    const auto record = [&](QFuture<bool>& future) {
        return future
            .then([&answerSeen](bool) {
                answerSeen = true;
                return true;
            })
            .onCanceled([&cancelledOn] {
                cancelledOn.append(QThread::currentThread());
                return false;
            });
    };
    const QFuture<bool> firstSeen = record(first);
    const QFuture<bool> secondSeen = record(second);
    letGo.release(2);
    credentials.reset();
    EXPECT_TRUE(first.isCanceled());
    EXPECT_TRUE(second.isCanceled());
    EXPECT_EQ(cancelledOn, QList<QThread*>({QThread::currentThread(), QThread::currentThread()}));
    EXPECT_FALSE(answerSeen);
    EXPECT_TRUE(firstSeen.isFinished() && secondSeen.isFinished());
}

} // namespace
