/*
 * Supplies the client ID, the scopes and the browser address of a Microsoft sign-in. The ID is
 * read and saved under one shared key, with the build's value passed along as the fallback
 * argument. `authorizationURL` takes its scope from `scope`, as the token requests do, so the
 * feature passed must be the same throughout a sign-in.
 */
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"

#include "Integrations/OAuth/OAuthClientIDSetting.h"
#include "Integrations/OAuth/OAuthEndpoint.h"

#include <QUrlQuery>

#ifndef ORV_MICROSOFT_CLIENT_ID
#define ORV_MICROSOFT_CLIENT_ID ""
#endif

namespace MicrosoftOAuthConfig {

QString clientID(const Platform::UserDefaults& defaults)
{
    return OAuthClientIDSetting::read(defaults, clientIDKey,
                                      QStringLiteral(ORV_MICROSOFT_CLIENT_ID));
}

void saveClientID(Platform::UserDefaults& defaults, const QString& clientID)
{
    OAuthClientIDSetting::save(defaults, clientIDKey, clientID);
}

// For email the result is "offline_access openid profile User.Read Mail.ReadWrite"; any other
// feature gets the calendar permission. Without `offline_access` Microsoft issues no refresh
// token.
QString scope(ConnectedAppFeature feature)
{
    return QStringLiteral("offline_access openid profile User.Read ") +
           (feature == ConnectedAppFeature::email ? QStringLiteral("Mail.ReadWrite")
                                                  : QStringLiteral("Calendars.ReadWrite"));
}

std::optional<QUrl> authorizationURL(const MicrosoftEndpoints& endpoints, const QString& clientID,
                                     const QString& redirectURI, const QString& challenge,
                                     const QString& state, ConnectedAppFeature feature)
{
    QUrl url = OAuthEndpoint::at(endpoints.login, QLatin1Char('/') + tenant +
                                                      QStringLiteral("/oauth2/v2.0/authorize"));
    QUrlQuery query;
    // The challenge is sent with method S256, so it must be the SHA-256 form of the verifier, not
    // the verifier itself.
    query.setQueryItems({
        {QStringLiteral("client_id"), clientID},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("redirect_uri"), redirectURI},
        {QStringLiteral("response_mode"), QStringLiteral("query")},
        {QStringLiteral("scope"), scope(feature)},
        {QStringLiteral("code_challenge"), challenge},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        {QStringLiteral("state"), state},
    });
    url.setQuery(query);
    // Validity is judged once the query is set, so the whole address is covered.
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace MicrosoftOAuthConfig
