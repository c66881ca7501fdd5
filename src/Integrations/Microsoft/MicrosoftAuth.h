// Microsoft's sign-in coordinator (see OAuthBrowserSignIn): the identity platform's common
// tenant with the "query" response mode, the scope sent with both token requests, the e-mail
// and display name from Graph's profile, and tokens kept by the Microsoft token store.
#pragma once

#include "Integrations/Microsoft/MicrosoftError.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Integrations/Microsoft/MicrosoftToken.h"
#include "Integrations/OAuth/OAuthBrowserSignIn.h"

// The Microsoft-specific part that OAuthBrowserSignIn takes as its template argument. It has only
// types and static members and is never a source of state; the template finds them by name at
// compile time, so renaming one breaks the instantiation.
struct MicrosoftSignInProvider {
    using Token = MicrosoftToken;
    using Error = MicrosoftError;
    using Endpoints = MicrosoftEndpoints;
    // As decodeProfile builds it, neither field is empty: the name falls back to the address.
    struct Profile {
        QString email;
        QString displayName;
    };

    static constexpr ConnectedAppID provider = ConnectedAppID::microsoft;
    static inline const QString callbackPath = MicrosoftOAuthConfig::redirectPath;
    static inline const QString couldNotOpenMessage =
        QStringLiteral("não foi possível abrir a autorização Microsoft");

    static QString clientID(const Platform::UserDefaults& defaults)
    {
        return MicrosoftOAuthConfig::clientID(defaults);
    }
    // Passes on only the challenge and the state from `pkce`. The verifier stays out of the
    // browser's address and first appears in the exchange fields.
    static std::optional<QUrl> authorizationURL(const Endpoints& endpoints, const QString& clientID,
                                                const QString& redirectURI,
                                                const Platform::Pkce::Values& pkce,
                                                ConnectedAppFeature feature)
    {
        return MicrosoftOAuthConfig::authorizationURL(endpoints, clientID, redirectURI,
                                                      pkce.challenge, pkce.state, feature);
    }
    // The code is looked up before the state.
    static Platform::Result<QString, MicrosoftError>
    authorizationCode(const QUrl& callback, const QString& expectedState);
    static Platform::FormBody::Fields exchangeFields(const QString& clientID, const QString& code,
                                                     const QString& redirectURI,
                                                     const QString& verifier,
                                                     ConnectedAppFeature feature);
    static Platform::FormBody::Fields refreshFields(const QString& clientID,
                                                    const QString& refreshToken,
                                                    ConnectedAppFeature feature);
    static QUrl tokenURL(const Endpoints& endpoints);
    static QUrl profileURL(const Endpoints& endpoints);
    // Accepts any 2xx, so 204 passes and 304 does not; an empty body is then turned down by
    // decodeProfile.
    static bool profileAnswered(int status) { return status >= 200 && status <= 299; }
    static Platform::Result<Profile, MicrosoftError> decodeProfile(const QByteArray& body);
    static MicrosoftToken signedInToken(const OAuthTokenResponse& response, const Profile& profile,
                                        ConnectedAppFeature feature, const QDateTime& now);
    // Needs the previous token, because a reply may omit the refresh token and the scope.
    static MicrosoftToken refreshedToken(const MicrosoftToken& old,
                                         const OAuthTokenResponse& response, const QDateTime& now);
    // A token without a refresh token gives an empty string, so callers must test for emptiness
    // before refreshing.
    static QString refreshTokenOf(const MicrosoftToken& token)
    {
        return token.refreshToken.value_or(QString());
    }
};

// Adds no behaviour: it binds the provider above to the shared sign-in and inherits its
// constructors.
class MicrosoftAuth final : public OAuthBrowserSignIn<MicrosoftSignInProvider> {
public:
    using OAuthBrowserSignIn::OAuthBrowserSignIn;
};
