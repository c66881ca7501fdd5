/*
 * Holds the client id setting and builds the address the browser opens for consent. The id is read
 * and saved under one key, with the build's value as the fallback. The feature decides the scopes,
 * which go into the address together with the PKCE challenge and the state.
 */
#include "Integrations/Google/GoogleConfig.h"

#include "Integrations/OAuth/OAuthClientIDSetting.h"
#include "Integrations/OAuth/OAuthEndpoint.h"

#include <QUrlQuery>

#ifndef ORV_GOOGLE_CLIENT_ID
// A build can define the id beforehand; otherwise this empty text keeps the code compiling and
// stands for "none set".
#define ORV_GOOGLE_CLIENT_ID ""
#endif

namespace GoogleConfig {

QString clientID(const Platform::UserDefaults& defaults)
{
    return OAuthClientIDSetting::read(defaults, clientIDKey, QStringLiteral(ORV_GOOGLE_CLIENT_ID));
}

void saveClientID(Platform::UserDefaults& defaults, const QString& clientID)
{
    OAuthClientIDSetting::save(defaults, clientIDKey, clientID);
}

QString scope(ConnectedAppFeature feature)
{
    // Asked for with both features, since the sign-in reads the account's e-mail from the userinfo
    // endpoint.
    QStringList scopes{QStringLiteral("openid"), QStringLiteral("email")};
    // Only the email feature gets the Gmail scopes; any other value takes the calendar, Drive and
    // Docs branch, so a new feature needs its own case here.
    if (feature == ConnectedAppFeature::email)
        scopes << QStringLiteral("https://www.googleapis.com/auth/gmail.modify")
               << QStringLiteral("https://www.googleapis.com/auth/gmail.send");
    else
        scopes << QStringLiteral("https://www.googleapis.com/auth/calendar.readonly")
               << QStringLiteral("https://www.googleapis.com/auth/calendar.events")
               << QStringLiteral("https://www.googleapis.com/auth/drive.readonly")
               << QStringLiteral("https://www.googleapis.com/auth/documents.readonly");
    return scopes.join(QLatin1Char(' '));
}

std::optional<QUrl> authorizationURL(const GoogleEndpoints& endpoints, const QString& clientID,
                                     const QString& redirectURI, const QString& challenge,
                                     const QString& state, ConnectedAppFeature feature)
{
    QUrl url = OAuthEndpoint::at(endpoints.accounts, QStringLiteral("/o/oauth2/v2/auth"));
    QUrlQuery query;
    // "offline" asks for a refresh token, and "consent" makes Google show the consent page again,
    // without which a repeated sign-in may bring no refresh token. The state comes back in the
    // callback, where GoogleSignInProvider::authorizationCode compares it.
    query.setQueryItems({
        {QStringLiteral("client_id"), clientID},
        {QStringLiteral("redirect_uri"), redirectURI},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("scope"), scope(feature)},
        {QStringLiteral("code_challenge"), challenge},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        {QStringLiteral("state"), state},
        {QStringLiteral("access_type"), QStringLiteral("offline")},
        {QStringLiteral("prompt"), QStringLiteral("consent")},
    });
    url.setQuery(query);
    // The endpoints are configurable, so a malformed base address ends here as none.
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace GoogleConfig
