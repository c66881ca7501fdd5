/*
 * Supplies the Google side of an OAuth sign-in as functions without state. The callback yields a
 * code, the code goes into the exchange form, and the decoded token answer and profile together
 * make a GoogleToken. Later refreshes send the kept refresh token and merge the answer into the
 * old token. The current time is passed in, so expiry depends on the arguments alone.
 */
#include "Integrations/Google/GoogleAuth.h"

#include "Integrations/Connections/OAuthScopeProof.h"
#include "Integrations/OAuth/OAuthEndpoint.h"
#include "Integrations/OAuth/OAuthQuery.h"

#include <QJsonDocument>
#include <QJsonObject>

using Platform::failure;

Platform::Result<QString, GoogleError>
GoogleSignInProvider::authorizationCode(const QUrl& callback, const QString& expectedState)
{
    // The state ties the callback to the sign-in that was started. A callback with another state
    // is refused before its code is looked at.
    if (OAuthQuery::firstValue(callback, QStringLiteral("state")) != expectedState)
        return failure(GoogleError::network(QStringLiteral("state inválido no callback")));
    const auto code = OAuthQuery::firstValue(callback, QStringLiteral("code"));
    if (!code || code->isEmpty())
        return failure(GoogleError::network(QStringLiteral("código de autorização ausente")));
    return *code;
}

Platform::FormBody::Fields GoogleSignInProvider::exchangeFields(const QString& clientID,
                                                                const QString& code,
                                                                const QString& redirectURI,
                                                                const QString& verifier,
                                                                ConnectedAppFeature)
{
    // The redirect address must be the one sent in the authorization request, and the verifier the
    // one its challenge was made from, or the token endpoint refuses the code. The feature is not
    // used: its scopes were already asked for in the authorization address.
    return {{QStringLiteral("code"), code},
            {QStringLiteral("client_id"), clientID},
            {QStringLiteral("redirect_uri"), redirectURI},
            {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
            {QStringLiteral("code_verifier"), verifier}};
}

Platform::FormBody::Fields GoogleSignInProvider::refreshFields(const QString& clientID,
                                                               const QString& refreshToken,
                                                               ConnectedAppFeature)
{
    return {{QStringLiteral("client_id"), clientID},
            {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
            {QStringLiteral("refresh_token"), refreshToken}};
}

QUrl GoogleSignInProvider::tokenURL(const Endpoints& endpoints)
{
    return OAuthEndpoint::at(endpoints.token, QStringLiteral("/token"));
}

QUrl GoogleSignInProvider::profileURL(const Endpoints& endpoints)
{
    return OAuthEndpoint::at(endpoints.userInfo, QStringLiteral("/v1/userinfo"));
}

Platform::Result<GoogleSignInProvider::Profile, GoogleError>
GoogleSignInProvider::decodeProfile(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // For a body that is not a JSON object this is an empty object, so the lookups below are
    // harmless until isObject() is tested.
    const QJsonObject object = document.object();
    const QJsonValue email = object.value(QStringLiteral("email"));
    const QJsonValue address = object.value(QStringLiteral("emailAddress"));
    // Absent and null are both accepted, but a value of another type, such as a number, makes the
    // profile unreadable even when the other key is good.
    const auto readable = [](const QJsonValue& value) {
        return value.isUndefined() || value.isNull() || value.isString();
    };
    if (!document.isObject() || !readable(email) || !readable(address))
        return failure(GoogleError::network(QStringLiteral("perfil Google ilegível")));
    // "emailAddress" counts only when "email" is absent or null.
    const QString found = (email.isString() ? email : address).toString().trimmed();
    if (found.isEmpty())
        return failure(GoogleError::network(QStringLiteral("perfil Google sem e-mail")));
    return Profile{found};
}

GoogleToken GoogleSignInProvider::signedInToken(const OAuthTokenResponse& response,
                                                const Profile& profile, ConnectedAppFeature feature,
                                                const QDateTime& now)
{
    // The values go by position and must follow the order of GoogleToken's fields. An expiresIn of
    // 3600 at 10:00 gives an expiry at 11:00; a missing refresh token is stored as empty text.
    return {response.accessToken,
            response.refreshToken.value_or(QString()),
            profile.email,
            now.addSecs(response.expiresIn),
            feature,
            OAuthScopeProof::parse(response.scope)};
}

GoogleToken GoogleSignInProvider::refreshedToken(const GoogleToken& old,
                                                 const OAuthTokenResponse& response,
                                                 const QDateTime& now)
{
    // Starting from a copy keeps what a refresh doesn't bring, such as the account's e-mail and
    // the feature.
    GoogleToken token = old;
    token.accessToken = response.accessToken;
    // A refresh answer often has no new refresh token; the old one must then be kept, or the next
    // refresh would have nothing to send.
    token.refreshToken = response.refreshToken.value_or(old.refreshToken);
    token.expiresAt = now.addSecs(response.expiresIn);
    // An answer without a scope says nothing about a change, so the scopes known so far stay.
    if (response.scope)
        token.grantedScopes = OAuthScopeProof::parse(response.scope);
    return token;
}
