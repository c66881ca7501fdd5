/*
 * Wires an account session from its stores, identity service, backend client and browser
 * presenter, in a live and an isolated variant. In the live one, the session and the client's
 * bearer provider work on the same provisional store and the same Apple identity service, so what
 * the session saves is what the next request reads. The session owns both; the provider only
 * watches them. The clock is held by plain reference and must outlive the session and every holder
 * of the client.
 */
#include "Integrations/AccountSession/AccountSessionFactory.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/AccountSession/IsolatedIdentityStores.h"
#include "Integrations/AccountSession/KeychainProvisionalForumIdentityStore.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Integrations/ForumIdentity/ForumBrowserSignInPresenter.h"
#include "Integrations/ForumIdentity/ForumIdentityService.h"
#include "Integrations/ForumIdentity/KeychainForumIdentityStore.h"
#include "Integrations/ForumIdentity/UndeterminedForumIdentityCredentialStateProvider.h"
#include "Platform/Core/Clock.h"

#include <QPointer>

namespace {

using Bearer = ForumBackendSender::Bearer;
using BearerResult = Platform::Result<Bearer, ForumRepositoryError>;

// The bearer of each request: the provisional token while it is valid, else the Apple
// identity's forum session. Held weakly, so the client never keeps the session alive.
ForumAPIClient::AuthorizationProvider
bearerProvider(std::weak_ptr<ProvisionalForumIdentityStoring> provisional,
               QPointer<ForumIdentityService> appleIdentity, const Platform::Clock& clock)
{
    // Runs anew for each bearer asked for, so a token that is stored, expires or is removed
    // between two requests counts at once.
    return [provisional, appleIdentity, &clock] {
        const QDateTime now = clock.now();
        if (const auto store = provisional.lock()) {
            const auto loaded = store->load();
            // A store that cannot be read ends here with an error. Falling through would send the
            // request under the Apple identity, or with no bearer, although a provisional identity
            // may exist.
            if (!loaded)
                return QtFuture::makeReadyFuture(BearerResult(Platform::failure(
                    ForumRepositoryError::of(ForumRepositoryError::Kind::serverFailure))));
            if (loaded.value() && loaded.value()->hasValidSession(now))
                return QtFuture::makeReadyFuture(BearerResult(loaded.value()->sessionToken));
        }
        // Reached with no provisional identity, an expired one, or a store already gone. Once the
        // service is destroyed too, the bearer is empty and the request goes out signed out.
        return QtFuture::makeReadyFuture(
            BearerResult(appleIdentity ? appleIdentity->forumSessionToken(now) : Bearer()));
    };
}

} // namespace

std::unique_ptr<AccountSession> AccountSessionFactory::makeLive(const Live& live)
{
    const ForumBackendConfiguration::Resolution backend =
        live.backend.value_or(ForumBackendConfiguration::buildResolution());
    auto appleIdentity = std::make_unique<ForumIdentityService>(
        std::make_unique<KeychainForumIdentityStore>(live.keychain, live.folder),
        std::make_unique<UndeterminedForumIdentityCredentialStateProvider>(), false, live.clock);
    auto provisional = std::make_shared<KeychainProvisionalForumIdentityStore>(live.keychain);
    // The watching pointer is taken before the service moves into the session; moving the
    // unique_ptr leaves the object at its address, so the pointer stays good.
    std::shared_ptr<ForumAPIClient> client = ForumAPIClient::forResolution(
        backend, live.transport,
        bearerProvider(provisional, QPointer(appleIdentity.get()), live.clock));
    // Parts is filled by position: the false is isAutomationIsolated and the true is
    // allowsProvisionalIdentity. Swapped, they would still compile.
    auto session = std::make_unique<AccountSession>(AccountSession::Parts{
        backend, std::move(client), std::move(appleIdentity), provisional,
        std::make_unique<ForumBrowserSignInPresenter>(live.browser, live.clock, live.timers), false,
        true, &live.clock});
    if (live.startsNow)
        session->start();
    return session;
}

std::unique_ptr<AccountSession>
AccountSessionFactory::makeAutomationIsolated(const QStringList& arguments,
                                              const Platform::Clock& clock)
{
    static const QStringList qaArguments{QStringLiteral("-ProvisionalIdentityQA"),
                                         QStringLiteral("-ProvisionalIdentityQALight"),
                                         QStringLiteral("-ProvisionalIdentityQADark")};
    // An empty argument list gives false.
    const bool allowsProvisional =
        std::any_of(arguments.begin(), arguments.end(),
                    [](const QString& argument) { return qaArguments.contains(argument); });
    auto provisional = std::make_shared<IsolatedProvisionalForumIdentityStore>();
    auto session = std::make_unique<AccountSession>(AccountSession::Parts{
        ForumBackendConfiguration::Resolution::notConfigured(), ForumAPIClient::disabled(),
        std::make_unique<ForumIdentityService>(
            std::make_unique<IsolatedForumIdentityStore>(),
            std::make_unique<UndeterminedForumIdentityCredentialStateProvider>(), false, clock),
        provisional, nullptr, true, allowsProvisional, &clock});
    session->start();
    return session;
}
