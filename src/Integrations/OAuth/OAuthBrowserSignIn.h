// The sign-in coordinator of a public OAuth client with PKCE (Google, Microsoft): it connects
// an account for one feature in the user's browser with a loopback redirect, redeems the code
// with the verifier (no client secret exists), reads the account's e-mail, stores the token
// and raises the connection's revision; afterwards it hands out access tokens, refreshing one
// within 60 seconds of its expiry, and checks a connection's health. `Provider` holds what
// differs between the two: addresses, form fields, callback and profile reading, tokens.
//
// Every step re-checks, after each wait, that the local account was not reset and that the
// connection did not change since the work began; when either happened the work ends as
// cancelled and nothing it obtained is stored or returned. One browser sign-in is open at a
// time, and a new one replaces it; "Cancelar" (`cancelSignIn`), the time limit and a
// local-account reset end it. Tokens
// travel only in request bodies and headers and in the Keychain, never in a log.
#pragma once

#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/OAuth/OAuthTokenResponse.h"
#include "Integrations/OAuth/ServiceFailure.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/LiveInstances.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Http/FormBody.h"
#include "Platform/Http/HttpTransport.h"
#include "Platform/WebAuth/LoopbackWebAuthSession.h"
#include "Platform/WebAuth/Pkce.h"

#include <QPointer>
#include <QPromise>
#include <QUuid>
#include <memory>

// Two chains of asynchronous steps share this class. Signing in runs from connect through
// receiveCallback to store; handing out a token runs from validAccessToken to handOut, and
// validateConnection adds a profile request on top. Steps that touch members are attached with
// this object as context, so they run in its thread and are not run once it is destroyed. The data
// of one piece of work travels in the continuations' captures, and the members hold only the
// services and the open browser session.
template <class Provider>
class OAuthBrowserSignIn : public QObject,
                           public Platform::LiveInstances<OAuthBrowserSignIn<Provider>> {
public:
    using Token = typename Provider::Token;
    using Error = typename Provider::Error;
    using Failure = ServiceFailure<Error>;
    // Errors arrive as a value in the finished future, not as an exception, so callers have to
    // test the result before reading it.
    template <class T> using Outcome = QFuture<Platform::Result<T, Failure>>;
    using LocalSnapshot = LocalAccountLifecycle::Snapshot;
    using ConnectionSnapshot = ConnectedAppLifecycle::Snapshot;

    // Applies to each request by itself: the code exchange and the profile request that follows
    // have 60 seconds each.
    static constexpr std::chrono::milliseconds requestTimeLimit{60000};
    static constexpr qint64 refreshMarginSeconds = 60;

    // The referenced services are not owned and must outlive the coordinator, whose later
    // continuations still use them. The endpoints and the time limit are held by value.
    struct Services {
        Platform::HttpTransport& transport;
        Platform::WebAuthBrowser& browser;
        ConnectedAppCredentials& credentials;
        Platform::UserDefaults& defaults;
        const Platform::Clock& clock;
        typename Provider::Endpoints endpoints{};
        std::chrono::milliseconds signInTimeLimit =
            Platform::LoopbackWebAuthSession::defaultTimeLimit;
    };

    explicit OAuthBrowserSignIn(Services services, QObject* parent = nullptr)
        : QObject(parent), m_services(std::move(services))
    {
        // The qualified name is needed because this class's own connect hides the one of QObject.
        // With this object as receiver, the connection ends when it is destroyed.
        QObject::connect(&Platform::NotificationCenter::defaultCenter(),
                         &Platform::NotificationCenter::posted, this, [this](const QString& name) {
                             if (name == LocalAccountLifecycle::willResetNotification)
                                 cancelSignIn();
                         });
    }

    // True only while the browser part is open. The session is cleared as soon as its callback
    // arrives, so this is already false while the code is exchanged and the profile read.
    bool isSigningIn() const { return m_webSession != nullptr; }
    // The revisions its connections are checked against: its credentials'.
    ConnectedAppLifecycle& lifecycle() const { return m_services.credentials.lifecycle(); }
    // The loopback address the open sign-in redirects to; empty when none is open.
    QUrl redirectURIInUse() const { return m_webSession ? m_webSession->redirectUri() : QUrl(); }
    // "Cancelar": the open sign-in ends as cancelled.
    void cancelSignIn()
    {
        if (m_webSession)
            m_webSession->cancel();
    }

    // The returned future settles once, at the step that ends the work. Early refusals first
    // settle the promise and then return the already finished future, which is what the comma
    // expressions below do.
    Outcome<Token> connect(ConnectedAppFeature feature)
    {
        // Shared by each continuation of this sign-in, which keeps the promise and the collected
        // values alive until the last step has run.
        auto run = std::make_shared<SignIn>();
        run->local = LocalAccountLifecycle::snapshot();
        run->feature = feature;
        Outcome<Token> outcome = run->promise.future();
        run->promise.start();
        if (!LocalAccountLifecycle::isCurrent(run->local))
            return fail(run, Failure::cancelled()), outcome;
        // Taken before the browser opens, when the account's e-mail is still unknown. store later
        // checks this snapshot together with the e-mail the profile gave, so a change made during
        // the sign-in is noticed.
        run->authorization = lifecycle().authorizationSnapshot(Provider::provider, feature);
        run->clientID = Provider::clientID(m_services.defaults);
        // Tested before the open session is touched, so a missing client id leaves a running
        // sign-in as it is.
        if (run->clientID.isEmpty())
            return fail(run, Failure::of(Error::of(Error::Kind::notConfigured))), outcome;
        // A new sign-in replaces the open one, whose browser tab may be long gone: that one
        // ends as cancelled.
        if (m_webSession) {
            m_webSession->cancel();
            endWebSession(m_webSessionID);
        }
        run->pkce = Platform::Pkce::Values::make();
        const QUuid sessionID = QUuid::createUuid();
        // The id and the session are set together. The id tells later continuations whether the
        // session they belong to is still the current one.
        m_webSessionID = sessionID;
        m_webSession = std::make_unique<Platform::LoopbackWebAuthSession>(Provider::callbackPath);
        if (!m_webSession->listen()) {
            endWebSession(sessionID);
            return fail(run, Failure::of(Error::network(Provider::couldNotOpenMessage))), outcome;
        }
        // Read once the session is listening, and kept with the run because the session is gone
        // when the code is redeemed. OAuth requires the exchange to name the same redirect address
        // as the authorization request.
        run->redirectURI = m_webSession->redirectUri().toString();
        const auto url = Provider::authorizationURL(m_services.endpoints, run->clientID,
                                                    run->redirectURI, run->pkce, feature);
        if (!url) {
            endWebSession(sessionID);
            return fail(run,
                        Failure::of(Error::network(QStringLiteral("URL de autorização inválida")))),
                   outcome;
        }
        // The session is cleared first, so a new sign-in can open while this one goes on to redeem
        // its code. The captured id keeps a late answer of a replaced session from clearing its
        // successor.
        m_webSession->start(*url, run->pkce.state, m_services.browser, m_services.signInTimeLimit)
            .then(this, [this, run, sessionID](const Platform::WebAuthResult& callback) {
                endWebSession(sessionID);
                receiveCallback(run, callback);
            });
        return outcome;
    }

    // A usable access token of the account (the feature's default account when none is
    // named), refreshed first when it expires within 60 seconds.
    Outcome<QString> validAccessToken(const std::optional<QString>& email,
                                      ConnectedAppFeature feature,
                                      std::optional<LocalSnapshot> localAccountGeneration = {},
                                      std::optional<ConnectionSnapshot> connectionGeneration = {})
    {
        // Held by shared pointer because QPromise cannot be copied, while the continuations below
        // each need to keep it.
        auto promise = std::make_shared<QPromise<Platform::Result<QString, Failure>>>();
        promise->start();
        Outcome<QString> outcome = promise->future();
        const LocalSnapshot local =
            localAccountGeneration.value_or(LocalAccountLifecycle::snapshot());
        if (!LocalAccountLifecycle::isCurrent(local))
            return settle(promise, Failure::cancelled()), outcome;
        // Taken before the credentials are read. The connection snapshot below is derived from it,
        // so a change that happens during the lookup still counts as a change.
        const auto auth = lifecycle().authorizationSnapshot(Provider::provider, feature);
        m_services.credentials.template token<Token>(email, feature)
            .then(this, [this, promise, local, auth, feature,
                         connectionGeneration](const std::optional<Token>& stored) {
                if (!stored)
                    return settle(promise, Failure::of(Error::of(Error::Kind::noToken)));
                // Built from the stored token, not from the request: the caller may have named no
                // account, and the token's own feature takes precedence over the requested one
                // when it has one.
                const auto key = ConnectedAppConnectionKey::of(Provider::provider, stored->email,
                                                               stored->feature.value_or(feature));
                const ConnectionSnapshot connection = connectionGeneration.value_or(
                    lifecycle().connectionSnapshot(auth, stored->email));
                if (!isCurrent(local, connection, key))
                    return settle(promise, Failure::cancelled());
                handOut(*stored, local, connection, key, promise);
            });
        return outcome;
    }

    // Returns when a token can be had and the profile answers with an e-mail.
    Outcome<bool> validateConnection(const QString& email, ConnectedAppFeature feature,
                                     std::optional<LocalSnapshot> localAccountGeneration = {},
                                     std::optional<ConnectionSnapshot> connectionGeneration = {})
    {
        auto promise = std::make_shared<QPromise<Platform::Result<bool, Failure>>>();
        promise->start();
        Outcome<bool> outcome = promise->future();
        const auto key = ConnectedAppConnectionKey::of(Provider::provider, email, feature);
        const LocalSnapshot local =
            localAccountGeneration.value_or(LocalAccountLifecycle::snapshot());
        const ConnectionSnapshot connection =
            connectionGeneration.value_or(lifecycle().snapshot(key));
        if (!isCurrent(local, connection, key))
            return settle(promise, Failure::cancelled()), outcome;
        // The snapshots taken at the start are passed on, so the token lookup is measured against
        // the beginning of this check and not against a later state.
        validAccessToken(email, feature, local, connection)
            .then(this, [this, promise, local, connection,
                         key](const Platform::Result<QString, Failure>& token) {
                if (!token)
                    return settle(promise, token.error());
                if (!isCurrent(local, connection, key))
                    return settle(promise, Failure::cancelled());
                fetchProfile(token.value())
                    .then(this,
                          [this, promise, local, connection, key](
                              const Platform::Result<typename Provider::Profile, Error>& profile) {
                              // A profile error is the provider's own error type and needs
                              // wrapping, whereas the token error above already is a Failure.
                              if (!profile)
                                  return settle(promise, Failure::of(profile.error()));
                              if (!isCurrent(local, connection, key))
                                  return settle(promise, Failure::cancelled());
                              settle(promise, true);
                          });
            });
        return outcome;
    }

private:
    // What one sign-in gathers between its steps. The client id, redirect address and PKCE values
    // stay fixed from the start, so a setting changed while the browser is open does not mix into
    // the exchange.
    struct SignIn {
        QPromise<Platform::Result<Token, Failure>> promise;
        LocalSnapshot local;
        ConnectedAppFeature feature = ConnectedAppFeature::email;
        ConnectedAppLifecycle::AuthorizationSnapshot authorization;
        QString clientID;
        QString redirectURI;
        Platform::Pkce::Values pkce;
    };

    template <class T, class V>
    static void settle(const std::shared_ptr<QPromise<Platform::Result<T, Failure>>>& promise,
                       V&& value)
    {
        // The value's type decides the outcome: a Failure makes a failed result and anything else
        // a successful one. A provider error must therefore be wrapped in a Failure before it is
        // passed here.
        if constexpr (std::is_same_v<std::decay_t<V>, Failure>)
            promise->addResult(Platform::Result<T, Failure>(Platform::failure(value)));
        else
            promise->addResult(Platform::Result<T, Failure>(std::forward<V>(value)));
        promise->finish();
    }

    static void fail(const std::shared_ptr<SignIn>& run, const Failure& failure)
    {
        run->promise.addResult(Platform::failure(failure));
        run->promise.finish();
    }

    // The test used after each wait on the token path. The sign-in path checks its authorization
    // snapshot instead, since its connection is not known until the profile is read.
    bool isCurrent(const LocalSnapshot& local, const ConnectionSnapshot& connection,
                   const ConnectedAppConnectionKey& key) const
    {
        return LocalAccountLifecycle::isCurrent(local) && lifecycle().isCurrent(connection, key);
    }

    // Clears the open sign-in, unless a newer one has taken its place.
    void endWebSession(const QUuid& sessionID)
    {
        // If session A was replaced by B, A's continuation arrives with A's id, finds B's and
        // leaves B alone. A second call for the same session is harmless too.
        if (m_webSessionID != sessionID)
            return;
        m_webSessionID = QUuid();
        // Deletion is left to the event loop because this can run inside a continuation the
        // session itself set off; deleting it here would destroy an object whose code is still on
        // the stack.
        if (m_webSession)
            m_webSession.release()->deleteLater();
    }

    void receiveCallback(const std::shared_ptr<SignIn>& run,
                         const Platform::WebAuthResult& callback)
    {
        // A timeout and a browser or port that did not open are reported as network errors with
        // their own texts. A refusal keeps the error the provider sent, and a cancellation stays
        // apart from them all.
        if (!callback) {
            switch (callback.error().kind) {
            case Platform::WebAuthError::Kind::cancelled:
                return fail(run, Failure::cancelled());
            case Platform::WebAuthError::Kind::timedOut:
                return fail(run, Failure::of(Error::network(
                                     QStringLiteral("a autorização não foi concluída a tempo"))));
            case Platform::WebAuthError::Kind::couldNotListen:
            case Platform::WebAuthError::Kind::couldNotOpenPage:
                return fail(run, Failure::of(Error::network(Provider::couldNotOpenMessage)));
            case Platform::WebAuthError::Kind::refused:
                return fail(run, Failure::of(Error::refused(callback.error().providerError)));
            }
        }
        if (!LocalAccountLifecycle::isCurrent(run->local))
            return fail(run, Failure::cancelled());
        // The expected state is handed over with the callback, and a failure here ends the sign-in
        // before the code is sent anywhere.
        const auto code = Provider::authorizationCode(callback.value(), run->pkce.state);
        if (!code)
            return fail(run, Failure::of(code.error()));
        // The verifier leaves the application only now, in the request body; it is the proof that
        // this client started the authorization.
        postToken(Provider::exchangeFields(run->clientID, code.value(), run->redirectURI,
                                           run->pkce.verifier, run->feature))
            .then(this, [this, run](const Platform::Result<OAuthTokenResponse, Failure>& reply) {
                if (!reply)
                    return fail(run, reply.error());
                if (!LocalAccountLifecycle::isCurrent(run->local))
                    return fail(run, Failure::cancelled());
                // The profile is needed before saving because the token is kept under the
                // account's e-mail. The response is copied into the capture, as the reply
                // reference is valid only during this call.
                fetchProfile(reply.value().accessToken)
                    .then(this,
                          [this, run, response = reply.value()](
                              const Platform::Result<typename Provider::Profile, Error>& profile) {
                              if (!profile)
                                  return fail(run, Failure::of(profile.error()));
                              store(run,
                                    Provider::signedInToken(response, profile.value(), run->feature,
                                                            m_services.clock.now()));
                          });
            });
    }

    void store(const std::shared_ptr<SignIn>& run, const Token& token)
    {
        // The last check before anything is written, and the first that can include the e-mail.
        if (!LocalAccountLifecycle::isCurrent(run->local) ||
            !lifecycle().isCurrent(run->authorization, token.email))
            return fail(run, Failure::cancelled());
        m_services.credentials.save(token, run->feature, true)
            .then(this, [this, run, token](bool saved) {
                if (!saved)
                    return fail(run, Failure::of(Error::network(QStringLiteral(
                                         "não foi possível salvar as credenciais no chaveiro"))));
                // Checked again because saving is itself a wait. The token just written is removed
                // before the caller hears of the cancellation.
                if (!LocalAccountLifecycle::isCurrent(run->local))
                    return forgetAfterReset(token), fail(run, Failure::cancelled());
                // The revision is raised before the promise is settled, so code that reacts to the
                // new token already sees the new connection.
                lifecycle().didConnect(token.connectionIdentity());
                run->promise.addResult(token);
                run->promise.finish();
            });
    }

    // A save that landed while a reset ran may have come after the reset's deletion of the
    // Keychain items: the token goes again, so no credential outlives the reset.
    void forgetAfterReset(const Token& token)
    {
        // A token without a feature is removed under email, the same default a new sign-in record
        // starts with. The result is not awaited.
        m_services.credentials.template remove<Token>(
            token.email, token.feature.value_or(ConnectedAppFeature::email));
    }

    void handOut(const Token& stored, const LocalSnapshot& local,
                 const ConnectionSnapshot& connection, const ConnectedAppConnectionKey& key,
                 const std::shared_ptr<QPromise<Platform::Result<QString, Failure>>>& promise)
    {
        const QString refreshToken = Provider::refreshTokenOf(stored);
        // A token that expires at 10:00:00 counts as expiring from 09:59:00 on, that second
        // included, which leaves the caller time to use what it gets.
        const bool expiresSoon =
            m_services.clock.now() >= stored.expiresAt.addSecs(-refreshMarginSeconds);
        // Without a refresh token the stored access token is handed out as it is, even past its
        // expiry, since there is nothing to renew it with.
        if (!expiresSoon || refreshToken.isEmpty())
            return settle(promise, stored.accessToken);
        // Relies on the key having a feature, which validAccessToken ensures by filling in the
        // requested one when the token has none.
        const ConnectedAppFeature feature = *key.feature;
        postToken(
            Provider::refreshFields(Provider::clientID(m_services.defaults), refreshToken, feature))
            .then(this, [this, stored, local, connection, key, feature,
                         promise](const Platform::Result<OAuthTokenResponse, Failure>& reply) {
                if (!reply)
                    return settle(promise, reply.error());
                if (!isCurrent(local, connection, key))
                    return settle(promise, Failure::cancelled());
                // Built from the old token and the reply together, since a refresh response does
                // not repeat the account's details and may omit a new refresh token.
                const Token refreshed =
                    Provider::refreshedToken(stored, reply.value(), m_services.clock.now());
                // The token is saved before it is handed out, and a failed save fails the call, so
                // no caller receives a refreshed token the store did not accept.
                m_services.credentials.save(refreshed, feature, false)
                    .then(this, [this, refreshed, local, connection, key, promise](bool saved) {
                        if (!saved)
                            return settle(promise, Failure::persistenceFailed());
                        // A reset is handled first, as it also requires removing what was just
                        // saved. The check below then covers the reset and a changed connection
                        // alike and keeps the token from the caller.
                        if (!LocalAccountLifecycle::isCurrent(local))
                            forgetAfterReset(refreshed);
                        if (!isCurrent(local, connection, key))
                            return settle(promise, Failure::cancelled());
                        settle(promise, refreshed.accessToken);
                    });
            });
    }

    Outcome<OAuthTokenResponse> postToken(const Platform::FormBody::Fields& fields)
    {
        Platform::HttpRequest request;
        request.method = Platform::HttpMethod::post;
        request.url = Provider::tokenURL(m_services.endpoints);
        request.timeLimit = requestTimeLimit;
        request.headers = {{"Content-Type", Platform::FormBody::contentType}};
        request.body = Platform::FormBody::encode(fields);
        // The continuation runs directly where the transport finishes. It captures nothing and
        // touches no member, so it does not need this object's thread.
        return m_services.transport.send(std::move(request))
            .then(QtFuture::Launch::Sync,
                  [](const Platform::HttpResult& sent)
                      -> Platform::Result<OAuthTokenResponse, Failure> {
                      if (!sent)
                          return Platform::failure(transportFailure(sent.error()));
                      if (sent->statusCode == 200) {
                          if (auto decoded = OAuthTokenResponse::decode(sent->body))
                              return *decoded;
                          return Platform::failure(
                              Failure::of(Error::network(QStringLiteral("token ilegível"))));
                      }
                      // OAuth token endpoints answer 400 for an expired or revoked grant, so it
                      // means the same here as 401: the user has to sign in again. Other statuses
                      // keep their number.
                      if (sent->statusCode == 400 || sent->statusCode == 401)
                          return Platform::failure(
                              Failure::of(Error::of(Error::Kind::unauthorized)));
                      return Platform::failure(Failure::of(Error::http(sent->statusCode)));
                  });
    }

    QFuture<Platform::Result<typename Provider::Profile, Error>>
    fetchProfile(const QString& accessToken)
    {
        Platform::HttpRequest request;
        request.url = Provider::profileURL(m_services.endpoints);
        request.timeLimit = requestTimeLimit;
        request.headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}};
        return m_services.transport.send(std::move(request))
            .then(QtFuture::Launch::Sync,
                  [](const Platform::HttpResult& sent)
                      -> Platform::Result<typename Provider::Profile, Error> {
                      if (!sent)
                          return Platform::failure(Error::network(sent.error().reason()));
                      // The provider decides which statuses carry a profile, and this is asked
                      // before the general meanings of 401 and 403 apply.
                      if (Provider::profileAnswered(sent->statusCode))
                          return Provider::decodeProfile(sent->body);
                      if (sent->statusCode == 401)
                          return Platform::failure(Error::of(Error::Kind::unauthorized));
                      // The body tells two kinds of 403 apart: a token that lacks a permission,
                      // and access that is forbidden for another reason.
                      if (sent->statusCode == 403)
                          return Platform::failure(
                              Error::of(Error::indicatesInsufficientScope(sent->body)
                                            ? Error::Kind::insufficientScope
                                            : Error::Kind::forbidden));
                      return Platform::failure(Error::http(sent->statusCode));
                  });
    }

    static Failure transportFailure(const Platform::HttpError& error)
    {
        // Keeps a cancelled request from being shown as a network error.
        if (error.kind == Platform::HttpError::Kind::cancelled)
            return Failure::cancelled();
        return Failure::of(Error::network(error.reason()));
    }

    Services m_services;
    // Set only while a browser sign-in is open. It is given up through endWebSession, which also
    // resets the id below to null, so the two change together.
    std::unique_ptr<Platform::LoopbackWebAuthSession> m_webSession;
    QUuid m_webSessionID;
};
