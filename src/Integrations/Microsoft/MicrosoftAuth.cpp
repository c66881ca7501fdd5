/*
 * Builds the requests of a Microsoft sign-in and reads their answers, without sending anything or
 * keeping state. The functions fit together through their values: the code taken from the callback
 * goes into the exchange fields, and the decoded profile joins the token reply in the first stored
 * token. A later refresh starts from that token and overlays what the new reply brings. Every
 * failure made here is a `network` error with its own text.
 */
#include "Integrations/Microsoft/MicrosoftAuth.h"

#include "Integrations/Connections/OAuthScopeProof.h"
#include "Integrations/OAuth/OAuthEndpoint.h"
#include "Integrations/OAuth/OAuthQuery.h"

#include <QJsonDocument>
#include <QJsonObject>

using Platform::failure;

// With expected state "x1", a callback with code "abc" and state "x1" yields "abc"; state "x2"
// fails. A callback that carries neither is reported as a missing code.
Platform::Result<QString, MicrosoftError>
MicrosoftSignInProvider::authorizationCode(const QUrl& callback, const QString& expectedState)
{
    const auto code = OAuthQuery::firstValue(callback, QStringLiteral("code"));
    if (!code)
        return failure(MicrosoftError::network(QStringLiteral("código de autorização ausente")));
    // An absent state is none and never equals the expected string, so it fails like a wrong one.
    // This comparison ties the callback to the sign-in that was started.
    if (OAuthQuery::firstValue(callback, QStringLiteral("state")) != expectedState)
        return failure(MicrosoftError::network(QStringLiteral("state inválido no callback")));
    return *code;
}

// Under OAuth, `redirectURI` must equal the one in the authorization request, and `verifier` must
// be the value its challenge was derived from; otherwise the server refuses the code.
Platform::FormBody::Fields MicrosoftSignInProvider::exchangeFields(const QString& clientID,
                                                                   const QString& code,
                                                                   const QString& redirectURI,
                                                                   const QString& verifier,
                                                                   ConnectedAppFeature feature)
{
    return {{QStringLiteral("client_id"), clientID},
            {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
            {QStringLiteral("code"), code},
            {QStringLiteral("redirect_uri"), redirectURI},
            {QStringLiteral("code_verifier"), verifier},
            {QStringLiteral("scope"), MicrosoftOAuthConfig::scope(feature)}};
}

// The redirect address and verifier belong to the code exchange, so they are absent here. The
// feature must be the token's own, as it decides the scope requested.
Platform::FormBody::Fields MicrosoftSignInProvider::refreshFields(const QString& clientID,
                                                                  const QString& refreshToken,
                                                                  ConnectedAppFeature feature)
{
    return {{QStringLiteral("client_id"), clientID},
            {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
            {QStringLiteral("refresh_token"), refreshToken},
            {QStringLiteral("scope"), MicrosoftOAuthConfig::scope(feature)}};
}

QUrl MicrosoftSignInProvider::tokenURL(const Endpoints& endpoints)
{
    return OAuthEndpoint::at(endpoints.login, QLatin1Char('/') + MicrosoftOAuthConfig::tenant +
                                                  QStringLiteral("/oauth2/v2.0/token"));
}

QUrl MicrosoftSignInProvider::profileURL(const Endpoints& endpoints)
{
    return OAuthEndpoint::at(endpoints.graph, QStringLiteral("/v1.0/me"));
}

// Absent or null values are accepted and count as empty, while a number, array or object under any
// of the three keys makes the profile unreadable.
Platform::Result<MicrosoftSignInProvider::Profile, MicrosoftError>
MicrosoftSignInProvider::decodeProfile(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // A body that is no JSON object gives an empty object here, so the loop passes with three
    // empty values and the `isObject` check below rejects it.
    const QJsonObject object = document.object();
    QStringList values;
    for (const char* key : {"mail", "userPrincipalName", "displayName"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!(value.isUndefined() || value.isNull() || value.isString()))
            return failure(MicrosoftError::network(QStringLiteral("perfil Microsoft ilegível")));
        // Trimming makes a value of blanks count as missing, so the fallbacks below apply to it
        // too.
        values.push_back(value.toString().trimmed());
    }
    if (!document.isObject())
        return failure(MicrosoftError::network(QStringLiteral("perfil Microsoft ilegível")));
    // `mail` wins over `userPrincipalName`, and the address stands in for a missing name: a null
    // mail, a principal name " u1 " and no display name give "u1" for both fields.
    const QString email = !values[0].isEmpty() ? values[0] : values[1];
    if (email.isEmpty())
        return failure(MicrosoftError::network(QStringLiteral("perfil Microsoft sem e-mail")));
    return Profile{email, values[2].isEmpty() ? email : values[2]};
}

// The lifetime in the reply is relative, so it is turned into a moment: `now` at 12:00:00 with
// 3600 seconds expires at 13:00:00. `now` is passed in, so the result depends on the arguments
// alone.
MicrosoftToken MicrosoftSignInProvider::signedInToken(const OAuthTokenResponse& response,
                                                      const Profile& profile,
                                                      ConnectedAppFeature feature,
                                                      const QDateTime& now)
{
    return {response.accessToken,
            response.refreshToken,
            profile.email,
            profile.displayName,
            now.addSecs(response.expiresIn),
            feature,
            OAuthScopeProof::parse(response.scope)};
}

// Starts from a copy of the old token, so the e-mail, display name and feature survive a refresh,
// whose reply does not supply them.
MicrosoftToken MicrosoftSignInProvider::refreshedToken(const MicrosoftToken& old,
                                                       const OAuthTokenResponse& response,
                                                       const QDateTime& now)
{
    MicrosoftToken token = old;
    token.accessToken = response.accessToken;
    // A refresh reply may leave out the refresh token, and the old one then stays in use.
    // Assigning unconditionally would erase it and prevent the next refresh.
    if (response.refreshToken)
        token.refreshToken = response.refreshToken;
    token.expiresAt = now.addSecs(response.expiresIn);
    // Likewise, a reply without a scope leaves the recorded grants as they were.
    if (response.scope)
        token.grantedScopes = OAuthScopeProof::parse(response.scope);
    return token;
}
