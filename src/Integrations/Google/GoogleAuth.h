// Google's sign-in coordinator (see OAuthBrowserSignIn): the browser sign-in with offline
// access and consent always asked, the token endpoint without scope or secret, the e-mail from
// the OpenID userinfo endpoint, and tokens kept by the Google token store.
#pragma once

#include "Integrations/Google/GoogleConfig.h"
#include "Integrations/Google/GoogleError.h"
#include "Integrations/Google/GoogleToken.h"
#include "Integrations/OAuth/OAuthBrowserSignIn.h"

// The Google policy that OAuthBrowserSignIn takes as its template argument. It has static members
// only, so it is never a place for the state of a sign-in; whatever a step needs comes in as an
// argument.
struct GoogleSignInProvider {
    using Token = GoogleToken;
    using Error = GoogleError;
    using Endpoints = GoogleEndpoints;
    struct Profile {
        QString email;
    };

    static constexpr ConnectedAppID provider = ConnectedAppID::google;
    // GoogleConfig.h is included above, so redirectPath is initialised before this copy is made
    // from it.
    static inline const QString callbackPath = GoogleConfig::redirectPath;
    static inline const QString couldNotOpenMessage =
        QStringLiteral("não foi possível abrir a autorização Google");

    static QString clientID(const Platform::UserDefaults& defaults)
    {
        return GoogleConfig::clientID(defaults);
    }
    // Only the challenge and the state go into the address. The verifier stays out and is first
    // sent with the code exchange.
    static std::optional<QUrl> authorizationURL(const Endpoints& endpoints, const QString& clientID,
                                                const QString& redirectURI,
                                                const Platform::Pkce::Values& pkce,
                                                ConnectedAppFeature feature)
    {
        return GoogleConfig::authorizationURL(endpoints, clientID, redirectURI, pkce.challenge,
                                              pkce.state, feature);
    }
    // The state is tested before the code.
    static Platform::Result<QString, GoogleError> authorizationCode(const QUrl& callback,
                                                                    const QString& expectedState);
    // `code` is what authorizationCode returned for the same sign-in, and `verifier` belongs to
    // that sign-in's challenge.
    static Platform::FormBody::Fields exchangeFields(const QString& clientID, const QString& code,
                                                     const QString& redirectURI,
                                                     const QString& verifier, ConnectedAppFeature);
    static Platform::FormBody::Fields
    refreshFields(const QString& clientID, const QString& refreshToken, ConnectedAppFeature);
    static QUrl tokenURL(const Endpoints& endpoints);
    static QUrl profileURL(const Endpoints& endpoints);
    // Exactly 200, not any 2xx: the answer's body is needed for the e-mail.
    static bool profileAnswered(int status) { return status == 200; }
    // The e-mail comes back trimmed and never empty; without one the result is a failure.
    static Platform::Result<Profile, GoogleError> decodeProfile(const QByteArray& body);
    static GoogleToken signedInToken(const OAuthTokenResponse& response, const Profile& profile,
                                     ConnectedAppFeature feature, const QDateTime& now);
    // Takes the old token whole, because an answer may leave out the refresh token and the scope.
    static GoogleToken refreshedToken(const GoogleToken& old, const OAuthTokenResponse& response,
                                      const QDateTime& now);
    // Empty when the sign-in answer brought no refresh token.
    static QString refreshTokenOf(const GoogleToken& token) { return token.refreshToken; }
};

// Adds no state or behaviour of its own; the inherited constructors are the way to make one.
class GoogleAuth final : public OAuthBrowserSignIn<GoogleSignInProvider> {
public:
    using OAuthBrowserSignIn::OAuthBrowserSignIn;
};
