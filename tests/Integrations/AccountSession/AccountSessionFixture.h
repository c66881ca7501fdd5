// The live account session against the contract backend on 127.0.0.1, with a keyring in
// memory, a scripted browser, the test's clock and timers, and a folder of its own for the
// sign-out tombstone. `relaunch` makes a second session over the same keyring and folder, as
// the next start of the program would.
#pragma once

#include "ContractServer.h"
#include "FutureResult.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/AccountSessionFactory.h"
#include "ManualTimers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "ScriptedAppleBrowser.h"
#include "TempFolder.h"
#include "TestTime.h"

#include <QSet>
#include <gtest/gtest.h>

// Real items in memory; writes to the services named fail as a locked keyring's would.
class FailingWritesKeychain final : public Platform::Keychain {
public:
    QSet<QString> failingWrites;

    Platform::Result<std::optional<QByteArray>, Platform::KeychainError>
    read(const QString& service, const QString& account) override
    {
        return m_items.read(service, account);
    }
    Platform::Result<void, Platform::KeychainError>
    write(const QString& service, const QString& account, const QByteArray& data) override
    {
        if (failingWrites.contains(service))
            return Platform::failure(Platform::KeychainError{QStringLiteral("chaveiro bloqueado")});
        return m_items.write(service, account, data);
    }
    Platform::Result<void, Platform::KeychainError> remove(const QString& service,
                                                           const QString& account) override
    {
        return m_items.remove(service, account);
    }
    Platform::Result<void, Platform::KeychainError> removeAll(const QString& service) override
    {
        return m_items.removeAll(service);
    }
    Platform::Result<QList<QByteArray>, Platform::KeychainError>
    readAll(const QString& service) override
    {
        return m_items.readAll(service);
    }

private:
    Platform::InMemoryKeychain m_items;
};

class AccountSessionFixture : public ::testing::Test {
protected:
    std::unique_ptr<AccountSession> makeSession(std::optional<QUrl> backend = std::nullopt)
    {
        return AccountSessionFactory::makeLive(
            {keychain, transport, browser, clock, timers,
             ForumBackendConfiguration::Resolution::configured(
                 backend.value_or(server.baseUrl()), ForumBackendConfiguration::Source::infoPlist),
             folder.path()});
    }
    void relaunch() { session = makeSession(); }

    std::optional<QByteArray> item(const QString& service, const QString& account)
    {
        const auto read = keychain.read(service, account);
        return read ? read.value() : std::nullopt;
    }
    QList<TestSupport::RecordedRequest> requestsTo(const QByteArray& path)
    {
        return server.http().requestsTo(path);
    }
    // A web sign-in that the browser and the backend play through to the callback, which
    // is delivered as the desktop would; the refusal of the delivery, if any.
    std::optional<QString> signInOnTheWeb()
    {
        server.accounts().offerWebSignIn(true);
        const QFuture<void> refreshed = session->refreshCredentialState(clock.now());
        EXPECT_TRUE(TestSupport::waitUntilFinished(refreshed));
        const QFuture<void> signedIn = session->signIn();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return browser.callback.has_value(); }, TestSupport::patienceMs));
        const std::optional<QString> refusal = session->receiveCallback(*browser.callback);
        EXPECT_TRUE(TestSupport::waitUntilFinished(signedIn));
        return refusal;
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport;
    FailingWritesKeychain keychain;
    ScriptedAppleBrowser browser;
    TestSupport::ManualTimers timers;
    TestSupport::TempFolder folder;
    std::unique_ptr<AccountSession> session = makeSession();
};
