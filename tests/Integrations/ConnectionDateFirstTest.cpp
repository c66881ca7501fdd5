// A token's first connection date is written before the token, so a process killed while the
// token is being written never leaves a token without its date; a save that fails forgets the
// dates it added and keeps those already there.
#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "SignInFixture.h"

#include <QSemaphore>
#include <atomic>

namespace {

// Holds each write until the test lets it go, then fails it when told to.
class HeldKeychain final : public Platform::Keychain {
public:
    Platform::Result<std::optional<QByteArray>, Platform::KeychainError>
    read(const QString& service, const QString& account) override
    {
        return inner.read(service, account);
    }
    Platform::Result<void, Platform::KeychainError>
    write(const QString& service, const QString& account, const QByteArray& data) override
    {
        waiting = true;
        gate.acquire();
        if (failing)
            return Platform::failure(Platform::KeychainError{QStringLiteral("chaveiro bloqueado")});
        return inner.write(service, account, data);
    }
    Platform::Result<void, Platform::KeychainError> remove(const QString& service,
                                                           const QString& account) override
    {
        return inner.remove(service, account);
    }
    Platform::Result<void, Platform::KeychainError> removeAll(const QString& service) override
    {
        return inner.removeAll(service);
    }
    Platform::Result<QList<QByteArray>, Platform::KeychainError>
    readAll(const QString& service) override
    {
        return inner.readAll(service);
    }

    Platform::InMemoryKeychain inner;
    std::atomic<bool> waiting = false;
    std::atomic<bool> failing = false;
    QSemaphore gate;
};

GoogleToken token(const char* email)
{
    return {QStringLiteral("ya29.a"),
            QStringLiteral("1//r"),
            QString::fromLatin1(email),
            QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC),
            std::nullopt,
            std::nullopt};
}

TEST(ConnectionDateFirstTest, TheDateIsStoredBeforeTheTokenAndForgottenWhenTheSaveFails)
{
    HeldKeychain keychain;
    const auto defaults = Platform::UserDefaults::makeInMemory();
    const QDateTime first(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC);
    Platform::ManualClock clock(first);
    ConnectedAppCredentials credentials(keychain, *defaults, clock);
    const auto connectedAt = [&](const char* email) {
        return ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::google,
                                                 QString::fromLatin1(email));
    };

    const auto saved =
        credentials.save(token("ana@example.com"), ConnectedAppFeature::calendar, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keychain.waiting.load(); }, TestSupport::patienceMs));
    // A kill now leaves the date, never a token without one.
    EXPECT_EQ(connectedAt("ana@example.com"), first);
    keychain.gate.release(16);
    ASSERT_TRUE(resultOf(saved));

    keychain.failing = true;
    clock.advance(3600);
    const auto refused =
        credentials.save(token("bia@example.com"), ConnectedAppFeature::calendar, false);
    EXPECT_FALSE(resultOf(refused));
    EXPECT_EQ(ConnectedAppMetadata::connectedAt(*defaults, ConnectedAppID::google), first);
    EXPECT_EQ(connectedAt("ana@example.com"), first);
    EXPECT_FALSE(defaults->contains(ConnectedAppMetadata::accountKey(
        ConnectedAppID::google, QStringLiteral("bia@example.com"))));
}

} // namespace
