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
#include "ScriptedAppleBrowser.h"
#include "ScriptedKeychain.h"
#include "TempFolder.h"
#include "TestTime.h"
#include "TestWait.h"

#include <gtest/gtest.h>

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
        EXPECT_TRUE(TestSupport::waitFor([&] { return browser.callback.has_value(); },
                                         TestSupport::patienceMs));
        const std::optional<QString> refusal = session->receiveCallback(*browser.callback);
        EXPECT_TRUE(TestSupport::waitUntilFinished(signedIn));
        return refusal;
    }

    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport;
    TestSupport::ScriptedKeychain keychain;
    ScriptedAppleBrowser browser;
    TestSupport::ManualTimers timers;
    TestSupport::TempFolder folder;
    std::unique_ptr<AccountSession> session = makeSession();
};
