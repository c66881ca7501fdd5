// The live account session against the contract backend: the provisional identity and the
// web sign-in with Apple from the first request to the next start, sign-out, and the
// callbacks the session refuses.
#include "AccountSessionFixture.h"

#include "Integrations/AccountSession/AccountSessionLocalDataHook.h"
#include "Integrations/AccountSession/KeychainProvisionalForumIdentityStore.h"
#include "Integrations/AccountSession/StoredProvisionalForumIdentity.h"
#include "Integrations/Backend/ForumRepositoryError.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInPresenter.h"
#include "Integrations/ForumIdentity/ForumIdentityService.h"
#include "Integrations/ForumIdentity/KeychainForumIdentityStore.h"
#include "Integrations/ForumIdentity/StoredForumIdentityState.h"
#include "TestWait.h"

#include <QUrlQuery>

using PhaseKind = AccountSessionPhase::Kind;

namespace {

// Read at each use: statics of other files may not be made yet when this file's are.
QString provisionalService()
{
    return KeychainProvisionalForumIdentityStore::service;
}
QString appleService()
{
    return KeychainForumIdentityStore::service;
}

QByteArray bearerOf(const TestSupport::RecordedRequest& request)
{
    // The value keeps its scheme, so callers compare it with "Bearer " followed by the token, not
    // with the token alone.
    return request.headers.value("authorization");
}

} // namespace

// GoogleTest builds a new fixture for each test, so the keyring, backend, clock and folder start
// afresh. State carries over only inside a test, across relaunch.
class AccountSessionContractTest : public AccountSessionFixture {};

TEST_F(AccountSessionContractTest, AProvisionalIdentityIsSetUpKeptAndRevalidatedAtTheNextStart)
{
    // The spaces around the name are there to be removed: the stored name and the one sent to the
    // backend must both be "Ana".
    const auto registered = resultOf(session->registerProvisionalName(QStringLiteral("  Ana  ")));
    ASSERT_TRUE(registered.ok()) << registered.error().toStdString();
    EXPECT_TRUE(registered.value().isConnected());
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedIn);
    ASSERT_TRUE(session->settledProfileID().has_value());
    const auto stored = StoredProvisionalForumIdentity::fromJson(
        *item(provisionalService(), KeychainProvisionalForumIdentityStore::account));
    // Both the record and its token must exist, because the checks below dereference them. A token
    // here means that the backend has already answered the exchange.
    ASSERT_TRUE(stored && stored->sessionToken);
    EXPECT_EQ(stored->displayName, QStringLiteral("Ana"));
    EXPECT_EQ(stored->deviceSecret.size(), 43);
    // value(0) gives an empty record when no such request was made, so the two checks below fail
    // plainly and do not read past the list.
    const QByteArray exchange = requestsTo("/v1/auth/provisional/complete").value(0).body;
    EXPECT_TRUE(exchange.contains("\"Ana\"")) << exchange.toStdString();
    // The secret sent is the one that was stored, which lets a later exchange present the same
    // device.
    EXPECT_TRUE(exchange.contains(stored->deviceSecret.toUtf8()));

    relaunch();
    // The new session is signed in from the keyring alone. No profile request has gone out yet, as
    // the next check shows; that is left to the refresh.
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedIn);
    EXPECT_TRUE(requestsTo("/v1/me").isEmpty());
    EXPECT_TRUE(TestSupport::waitUntilFinished(session->refreshAtLaunchIfNeeded(clock.now())));
    // The count is asserted before front() is used, which needs a list that is not empty.
    ASSERT_EQ(requestsTo("/v1/me").size(), 1);
    // The token was read before the relaunch, so a match proves that the new session took it from
    // the keyring and did not exchange the secret for another one.
    EXPECT_EQ(bearerOf(requestsTo("/v1/me").front()), "Bearer " + stored->sessionToken->toUtf8());
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedIn);
    EXPECT_EQ(session->phase().summary()->presentedName(), QStringLiteral("Ana"));
}

// Revoked with the stored token while the item is still there; cleared only after.
TEST_F(AccountSessionContractTest, AProvisionalSignOutRevokesBeforeItRemovesTheItem)
{
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Ana"))).ok());
    // The token is copied out now because the item that holds it is gone by the end of the test.
    const QString token =
        *StoredProvisionalForumIdentity::fromJson(
             *item(provisionalService(), KeychainProvisionalForumIdentityStore::account))
             ->sessionToken;
    // The last value holds the reply back until release(). This keeps the sign-out halfway, with
    // its request sent and no answer yet, so the order of the steps can be seen.
    server.http().replyTo("POST", "/v1/auth/logout", {204, {}, {}, true});
    const QFuture<void> signedOut = session->signOutOrForgetIdentity();
    // The wait is for the request to arrive, not for the sign-out to finish, which it cannot do
    // while the reply is held.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !requestsTo("/v1/auth/logout").isEmpty(); },
                                     TestSupport::patienceMs));
    EXPECT_EQ(bearerOf(requestsTo("/v1/auth/logout").front()), "Bearer " + token.toUtf8());
    EXPECT_TRUE(
        item(provisionalService(), KeychainProvisionalForumIdentityStore::account).has_value());
    server.http().release();
    // The removal is checked only after the future has finished, since it follows the backend's
    // answer.
    ASSERT_TRUE(TestSupport::waitUntilFinished(signedOut));
    EXPECT_FALSE(
        item(provisionalService(), KeychainProvisionalForumIdentityStore::account).has_value());
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedOut);
    EXPECT_EQ(session->actionMessage(), std::nullopt);
    EXPECT_FALSE(session->isPerformingAction());
}

TEST_F(AccountSessionContractTest, AnUnconfirmedRevocationStillSignsOutAndSaysSo)
{
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Ana"))).ok());
    // The backend answers, but with an error, so the session cannot know whether its token still
    // works there. The local item is removed all the same, and the message tells the user.
    server.http().replyTo("POST", "/v1/auth/logout", {500, "{}", {}});
    EXPECT_TRUE(TestSupport::waitUntilFinished(session->signOutOrForgetIdentity()));
    EXPECT_FALSE(
        item(provisionalService(), KeychainProvisionalForumIdentityStore::account).has_value());
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedOut);
    EXPECT_EQ(session->actionMessage(), AccountSession::unconfirmedRevocationText);
}

// The refresh at start waits for the forum while the user signs out: its answer, which comes
// after, stores nothing again, whether the forum had revoked the session (it answers 401 and
// the refresh would exchange the device secret anew) or never heard of the revocation (it
// answers with the profile and the refresh would keep the identity with its name).
TEST_F(AccountSessionContractTest, ARefreshAnsweredAfterASignOutLeavesTheIdentityRemoved)
{
    const struct {
        const char* name;
        bool revocationConfirmed;
    } cases[] = {
        {"the forum revoked the session", true},
        {"the forum did not confirm the revocation", false},
    };
    // The responder below captures this flag by reference, so a change in the middle of a case
    // applies to the requests that come after it.
    bool holdsProfile = true;
    server.http().respondWith([this, &holdsProfile](const TestSupport::RecordedRequest& request) {
        TestSupport::ScriptedReply reply = server.handle(request);
        // Only the profile read is held. Registration and sign-out are answered at once by the
        // contract backend, or by a scripted reply, and can finish while the refresh is still
        // waiting.
        reply.held = holdsProfile && request.path == "/v1/me";
        return reply;
    });
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        holdsProfile = true;
        ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Ana"))).ok());
        relaunch();
        // Dropping the scripted reply lets the contract backend handle the sign-out and revoke the
        // session itself. With the scripted 503 it never learns of the revocation, and its profile
        // read can still succeed.
        if (entry.revocationConfirmed)
            server.http().forget("POST", "/v1/auth/logout");
        else
            server.http().replyTo("POST", "/v1/auth/logout", {503, "{}"});
        // Requests pile up over both cases, so later checks compare with the counts taken here and
        // not with fixed numbers.
        const qsizetype profileReads = requestsTo("/v1/me").size();
        const qsizetype exchanges = requestsTo("/v1/auth/provisional/complete").size();

        const QFuture<void> refreshed = session->refreshAtLaunchIfNeeded(clock.now());
        // The sign-out must not start before the profile read has reached the backend, or the
        // refresh would not be the older of the two and the case would test nothing.
        ASSERT_TRUE(
            TestSupport::waitFor([&] { return requestsTo("/v1/me").size() == profileReads + 1; }));
        // The sign-out finishes while the profile read is still open, so it does not wait for the
        // refresh.
        ASSERT_TRUE(TestSupport::waitUntilFinished(session->signOutOrForgetIdentity()));
        ASSERT_EQ(session->phase().kind(), PhaseKind::signedOut);
        // The flag is cleared before the release, so that a profile read made after this point is
        // not held as well.
        holdsProfile = false;
        server.http().release();
        ASSERT_TRUE(TestSupport::waitUntilFinished(refreshed));

        EXPECT_FALSE(item(provisionalService(), KeychainProvisionalForumIdentityStore::account));
        EXPECT_EQ(session->phase().kind(), PhaseKind::signedOut);
        EXPECT_FALSE(session->hasLocalIdentity());
        // The exchange count is unchanged: the late answer, whatever its status, did not make the
        // refresh present the device secret again.
        EXPECT_EQ(requestsTo("/v1/auth/provisional/complete").size(), exchanges);
        // A fresh session reads only what is in the keyring and the folder, so this also catches
        // an identity that was written back while the old session still reported being signed out.
        relaunch();
        EXPECT_FALSE(session->hasLocalIdentity());
    }
}

// A forum that does not answer keeps the name here, and the next refresh tries again.
TEST_F(AccountSessionContractTest, ARegistrationWithoutTheForumKeepsTheNameForTheNextTry)
{
    // This session points at a loopback port where no server of the test listens, so its requests
    // fail as offline. The fixture's own backend stays up for the second half.
    session = makeSession(QUrl(QStringLiteral("http://127.0.0.1:1")));
    const auto registered = resultOf(session->registerProvisionalName(QStringLiteral("Ana")));
    // The registration counts as a success even though the forum was not reached; the reason
    // travels in notConnectedMessage, not as an error.
    ASSERT_TRUE(registered.ok());
    ASSERT_FALSE(registered.value().isConnected());
    EXPECT_EQ(*registered.value().notConnectedMessage,
              ForumRepositoryError::of(ForumRepositoryError::Kind::offline).description());
    EXPECT_EQ(session->actionMessage(), AccountSession::keptLocallyText);
    EXPECT_TRUE(session->isOffline());
    EXPECT_TRUE(session->isUsingProvisionalIdentity());
    const auto stored = StoredProvisionalForumIdentity::fromJson(
        *item(provisionalService(), KeychainProvisionalForumIdentityStore::account));
    ASSERT_TRUE(stored);
    // Without an exchange there is a name and a device secret but no token, and this is the state
    // the next refresh has to complete.
    EXPECT_FALSE(stored->sessionToken.has_value());

    // relaunch takes no address and so goes back to the fixture's backend, over the same keyring.
    relaunch();
    EXPECT_TRUE(TestSupport::waitUntilFinished(session->refreshAtLaunchIfNeeded(clock.now())));
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedIn);
    // The retry must use the secret made the first time. A new one would show the forum another
    // device.
    EXPECT_EQ(StoredProvisionalForumIdentity::fromJson(
                  *item(provisionalService(), KeychainProvisionalForumIdentityStore::account))
                  ->deviceSecret,
              stored->deviceSecret);
}

TEST_F(AccountSessionContractTest, AWebSignInRunsThroughTheBrowserAndIsRevalidatedAtTheNextStart)
{
    // An empty result means that the session accepted the callback; a text would be its refusal.
    EXPECT_EQ(signInOnTheWeb(), std::nullopt);
    ASSERT_EQ(browser.openedPages.size(), 1);
    EXPECT_EQ(browser.openedPages.front().host(), QStringLiteral("appleid.apple.com"));
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedIn);
    EXPECT_EQ(session->phase().summary()->presentedName(), QStringLiteral("Ana Souza"));
    EXPECT_TRUE(session->settledProfileID().has_value());
    const auto stored = StoredForumIdentityState::fromJson(
        *item(appleService(), KeychainForumIdentityStore::stateAccount));
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored.value().method, ForumIdentityAuthorizationMethod::web);
    const QString token = stored.value().forumSession->token;
    // The backend itself knows this token, so what was stored is a live session and not just a
    // well-formed value.
    EXPECT_NE(server.accounts().bearerMember(token), nullptr);

    relaunch();
    EXPECT_TRUE(TestSupport::waitUntilFinished(session->refreshAtLaunchIfNeeded(clock.now())));
    ASSERT_EQ(requestsTo("/v1/me").size(), 1);
    // The token read before the relaunch is sent again, so the stored session is reused without a
    // second trip through the browser.
    EXPECT_EQ(bearerOf(requestsTo("/v1/me").front()), "Bearer " + token.toUtf8());
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedIn);

    EXPECT_TRUE(TestSupport::waitUntilFinished(session->signOutOrForgetIdentity()));
    ASSERT_EQ(requestsTo("/v1/auth/logout").size(), 1);
    EXPECT_EQ(bearerOf(requestsTo("/v1/auth/logout").front()), "Bearer " + token.toUtf8());
    // The whole service is read, not just the state item, so a tombstone left in the keyring would
    // also fail the test. The tombstone's file in the folder is checked separately.
    const auto left = keychain.readAll(appleService());
    ASSERT_TRUE(left.ok());
    EXPECT_TRUE(left.value().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file(KeychainForumIdentityStore::logoutTombstoneFilename)));
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedOut);
}

// Only the one pending sign-in takes a callback, once, with its own state.
TEST_F(AccountSessionContractTest, ACallbackWithAnotherStateOrASecondTimeIsRefused)
{
    // The offer is made before the refresh, and the refresh finishes before signIn, as in
    // signInOnTheWeb. The steps are written out here because the callback has to be changed before
    // it is delivered.
    server.accounts().offerWebSignIn(true);
    ASSERT_TRUE(TestSupport::waitUntilFinished(session->refreshCredentialState(clock.now())));
    const QFuture<void> signedIn = session->signIn();
    // The browser has its callback at this point, but the session has not been given it, so the
    // test decides what arrives and when.
    ASSERT_TRUE(TestSupport::waitFor([&] { return browser.callback.has_value(); },
                                     TestSupport::patienceMs));
    QUrl forged = *browser.callback;
    QUrlQuery query(forged);
    // Only the state is replaced; the other query items stay as they were, so the refusal can come
    // from nothing else.
    query.removeAllQueryItems(QStringLiteral("state"));
    query.addQueryItem(QStringLiteral("state"), QString(43, QLatin1Char('x')));
    forged.setQuery(query);
    EXPECT_EQ(session->receiveCallback(forged),
              ForumIdentityError::of(ForumIdentityError::Kind::invalidState).errorDescription());
    // A callback with a foreign state must not end the pending sign-in, or the genuine one below
    // would be refused too.
    EXPECT_EQ(session->phase().kind(), PhaseKind::authorizing);

    EXPECT_EQ(session->receiveCallback(*browser.callback), std::nullopt);
    ASSERT_TRUE(TestSupport::waitUntilFinished(signedIn));
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedIn);
    // The same callback, accepted a moment ago, now finds no pending sign-in, so the refusal is a
    // different one from that for a wrong state.
    EXPECT_EQ(session->receiveCallback(*browser.callback),
              ForumBrowserSignInPresenter::noPendingSignInText);
    // One request for three deliveries: neither refused callback reached the backend.
    EXPECT_EQ(requestsTo("/v1/auth/apple/web/complete").size(), 1);
}

TEST_F(AccountSessionContractTest, ASignInWhoseTimeRanOutRefusesItsCallback)
{
    server.accounts().offerWebSignIn(true);
    ASSERT_TRUE(TestSupport::waitUntilFinished(session->refreshCredentialState(clock.now())));
    const QFuture<void> signedIn = session->signIn();
    ASSERT_TRUE(TestSupport::waitFor([&] { return browser.callback.has_value(); },
                                     TestSupport::patienceMs));
    ASSERT_EQ(timers.pending(), 1);
    // The limit is 600,000 ms, that is 600 s or ten minutes.
    EXPECT_EQ(timers.firstInterval(), std::chrono::milliseconds(600'000));
    // The clock moves to 601 s, one second past the limit, but the timer is not fired. The refusal
    // therefore comes from comparing times when the callback arrives, which covers a timer that is
    // late.
    clock.advance(601);
    EXPECT_EQ(session->receiveCallback(*browser.callback),
              QStringLiteral(
                  "O tempo para concluir o login com a Apple terminou. Inicie sessão novamente."));
    // The refused callback also ends the sign-in, unlike one with a wrong state, which leaves it
    // pending.
    ASSERT_TRUE(TestSupport::waitUntilFinished(signedIn));
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedOut);
    EXPECT_EQ(
        session->actionMessage(),
        ForumIdentityError::of(ForumIdentityError::Kind::expiredChallenge).errorDescription());
    EXPECT_TRUE(requestsTo("/v1/auth/apple/web/complete").isEmpty());
}

// The timer alone ends a sign-in nobody finishes.
TEST_F(AccountSessionContractTest, ASignInNobodyFinishesEndsWhenItsTimeRunsOut)
{
    // With no Apple user the scripted browser does not complete the sign-in, so no callback is
    // expected.
    browser.appleUser.clear();
    server.accounts().offerWebSignIn(true);
    ASSERT_TRUE(TestSupport::waitUntilFinished(session->refreshCredentialState(clock.now())));
    const QFuture<void> signedIn = session->signIn();
    // The wait is for the timer to be set, because here there is no callback to wait for.
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return timers.pending() == 1; }, TestSupport::patienceMs));
    // The clock and the timers are separate objects and neither moves the other. The time is set
    // first, so that the code run by the timer already sees the 600 s as over.
    clock.advance(600);
    timers.elapseAll();
    ASSERT_TRUE(TestSupport::waitUntilFinished(signedIn));
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedOut);
    EXPECT_FALSE(session->isPerformingAction());
}

// A verified sign-in the keyring cannot keep ends failed, and its new session is revoked.
TEST_F(AccountSessionContractTest, AWebSignInTheKeyringCannotKeepFailsAndRevokesItsSession)
{
    // Only writes for the Apple service fail, so the sign-in goes through the backend and breaks
    // at the point where its result is stored.
    keychain.failingWrites.insert(appleService());
    // The callback is still accepted. The failure comes later and shows in the phase and the
    // message, not in this result.
    EXPECT_EQ(signInOnTheWeb(), std::nullopt);
    const QString keyringText = ForumIdentityError::keychain(QString()).errorDescription();
    EXPECT_EQ(session->phase(), AccountSessionPhase::failed(keyringText));
    EXPECT_EQ(session->actionMessage(), keyringText);
    EXPECT_FALSE(session->isPerformingAction());
    // The revocation is waited for on its own, since the sign-in may have finished before its
    // request arrives.
    ASSERT_TRUE(TestSupport::waitFor([&] { return requestsTo("/v1/auth/logout").size() == 1; },
                                     TestSupport::patienceMs));
    const QByteArray revoked = bearerOf(requestsTo("/v1/auth/logout").front());
    ASSERT_TRUE(revoked.startsWith("Bearer "));
    // mid(7) cuts off "Bearer ", which is seven characters and was checked just above. A null
    // member means that the backend no longer accepts the token.
    EXPECT_EQ(server.accounts().bearerMember(QString::fromUtf8(revoked.mid(7))), nullptr);
}

// Unconfirmed, the sign-out keeps its tombstone; the identity is gone for every reader.
TEST_F(AccountSessionContractTest, AnAppleSignOutTheBackendDidNotConfirmKeepsItsTombstone)
{
    ASSERT_EQ(signInOnTheWeb(), std::nullopt);
    // The error stands in for a backend that does not confirm, the one difference from the web
    // sign-out that leaves the keyring empty.
    server.http().replyTo("POST", "/v1/auth/logout", {500, "{}", {}});
    EXPECT_TRUE(TestSupport::waitUntilFinished(session->signOutOrForgetIdentity()));
    EXPECT_FALSE(item(appleService(), KeychainForumIdentityStore::stateAccount).has_value());
    // The state item and the tombstone are separate items of the same service: the first goes at
    // once, the second stays until a revocation is confirmed.
    EXPECT_TRUE(
        item(appleService(), KeychainForumIdentityStore::logoutTombstoneAccount).has_value());
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedOut);
    EXPECT_EQ(session->actionMessage(),
              QStringLiteral("A sessão foi removida deste computador, mas o servidor não confirmou "
                             "a revogação. Ela expirará automaticamente."));
    // The next start finds the tombstone in the keyring and must not take it for an identity.
    relaunch();
    EXPECT_FALSE(session->hasLocalIdentity());
}

// The local-account deletion signs out first, even while another action runs, with the bearer
// still stored; nothing of the forum account is left pending.
TEST_F(AccountSessionContractTest, ALocalResetSignsOutFirstWhateverRuns)
{
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Ana"))).ok());
    // The scripted reply serves both sign-out requests of this test, and both are held until the
    // release.
    server.http().replyTo("POST", "/v1/auth/logout", {204, {}, {}, true});
    const QFuture<void> running = session->signOutOrForgetIdentity();
    // This confirms that the user's own sign-out is still running when the reset begins; otherwise
    // the overlap would not be tested.
    ASSERT_TRUE(session->isPerformingAction());
    AccountSessionLocalDataHook hook(*session);
    const QFuture<bool> settled = hook.settleRemote();
    // The second request arrives while the first is unanswered, so the reset does not queue behind
    // the running action.
    ASSERT_TRUE(TestSupport::waitFor([&] { return requestsTo("/v1/auth/logout").size() == 2; },
                                     TestSupport::patienceMs));
    // Neither sign-out has removed the item yet, as both are waiting for the backend, so the token
    // was there for the second request too.
    EXPECT_TRUE(item(provisionalService(), KeychainProvisionalForumIdentityStore::account));
    server.http().release();
    ASSERT_TRUE(TestSupport::waitUntilFinished(settled));
    // The result tells whether something of the account is still pending; after a confirmed
    // revocation it is false.
    EXPECT_FALSE(settled.result());
    ASSERT_TRUE(TestSupport::waitUntilFinished(running));
    EXPECT_FALSE(item(provisionalService(), KeychainProvisionalForumIdentityStore::account));
    EXPECT_EQ(session->phase().kind(), PhaseKind::signedOut);
    EXPECT_FALSE(session->isPerformingAction());
}

// A stored session that ran out and whose one renewal was refused is not stuck: the next
// foreground refresh, 900 s on, renews it with the same device secret, and so does the user's
// "Entrar no alfa" at once, without a restart in either case.
TEST_F(AccountSessionContractTest, AnExpiredSessionWhoseRenewalFailedRenewsWithoutARestart)
{
    ASSERT_TRUE(resultOf(session->registerProvisionalName(QStringLiteral("Lia Teste"))).ok());
    // The item is read anew at each call, so the checks after a renewal see the new expiry and not
    // a copy from before it.
    const auto stored = [this] {
        return *StoredProvisionalForumIdentity::fromJson(
            *item(provisionalService(), KeychainProvisionalForumIdentityStore::account));
    };
    const QString secret = stored().deviceSecret;
    const auto expireAndFailOnce = [this, &stored] {
        // The clock goes to 60 s after the stored expiry, and only then is the session made again,
        // so it starts with a token that has already run out.
        clock.set(stored().sessionExpiresAt->addSecs(60));
        relaunch();
        // The exchange fails for this one refresh. The script is dropped at the end of the lambda,
        // so the next attempt reaches the working backend.
        server.http().replyTo("POST", "/v1/auth/provisional/complete", {500, "{}", {}});
        EXPECT_TRUE(TestSupport::waitUntilFinished(session->refreshAtLaunchIfNeeded(clock.now())));
        EXPECT_EQ(session->phase().kind(), PhaseKind::failed);
        server.http().forget("POST", "/v1/auth/provisional/complete");
    };

    // The second round starts from the session renewed in the first, so the expiry is read again
    // and the clock moves further on.
    for (const bool byTheUser : {false, true}) {
        expireAndFailOnce();
        if (byTheUser) {
            // The sign-in sheet's form, filled with the stored name.
            ASSERT_EQ(session->provisionalDisplayName(), QStringLiteral("Lia Teste"));
            const auto renewed =
                resultOf(session->registerProvisionalName(QStringLiteral("Lia Teste")));
            ASSERT_TRUE(renewed.ok());
            EXPECT_TRUE(renewed.value().isConnected());
        } else {
            // The time is only passed as an argument and the clock stays where it was. At 899 s
            // after the failure nothing is renewed; at 900 s, set below on the clock itself, the
            // refresh runs.
            EXPECT_TRUE(TestSupport::waitUntilFinished(
                session->refreshOnForegroundIfStale(clock.now().addSecs(899))));
            EXPECT_EQ(session->phase().kind(), PhaseKind::failed) << "not before its time";
            clock.set(clock.now().addSecs(900));
            EXPECT_TRUE(
                TestSupport::waitUntilFinished(session->refreshOnForegroundIfStale(clock.now())));
        }
        EXPECT_EQ(session->phase().kind(), PhaseKind::signedIn) << "by the user: " << byTheUser;
        // The secret is the one from the first registration in both rounds, so renewing keeps the
        // same device whichever way it was started.
        EXPECT_EQ(stored().deviceSecret, secret);
        // The new expiry lies ahead of the clock again, so a new session was stored and the phase
        // did not merely change.
        EXPECT_GT(*stored().sessionExpiresAt, clock.now());
        EXPECT_TRUE(session->settledProfileID().has_value());
    }
}
