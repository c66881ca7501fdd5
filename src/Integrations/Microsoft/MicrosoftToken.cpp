/*
 * Converts a Microsoft token to and from the JSON object it is stored as, with OAuthTokenJson
 * reading and writing the shared field formats. Reading is all or nothing: one missing or mistyped
 * required field yields no token instead of a half-filled one.
 */
#include "Integrations/Microsoft/MicrosoftToken.h"

#include "Integrations/OAuth/OAuthTokenJson.h"

std::optional<MicrosoftToken> MicrosoftToken::fromJson(const QJsonObject& object)
{
    const auto access = OAuthTokenJson::text(object, QStringLiteral("accessToken"));
    const auto email = OAuthTokenJson::text(object, QStringLiteral("email"));
    const auto name = OAuthTokenJson::text(object, QStringLiteral("displayName"));
    const auto expires = OAuthTokenJson::date(object, QStringLiteral("expiresAt"));
    const QJsonValue refresh = object.value(QStringLiteral("refreshToken"));
    // Missing and null both mean there is no refresh token, but another type, such as a number,
    // refuses the whole token.
    if (!access || !email || !name || !expires ||
        !(refresh.isUndefined() || refresh.isNull() || refresh.isString()))
        return std::nullopt;
    MicrosoftToken token{*access,  std::nullopt, *email,      *name,
                         *expires, std::nullopt, std::nullopt};
    if (refresh.isString())
        token.refreshToken = refresh.toString();
    if (!OAuthTokenJson::readFeature(object, token.feature) ||
        !OAuthTokenJson::readScopes(object, token.grantedScopes))
        return std::nullopt;
    return token;
}

QJsonObject MicrosoftToken::toJson() const
{
    QJsonObject object{
        {QStringLiteral("accessToken"), accessToken},
        {QStringLiteral("email"), email},
        {QStringLiteral("displayName"), displayName},
        {QStringLiteral("expiresAt"), OAuthTokenJson::referenceSeconds(expiresAt)},
    };
    // The key is left out when there is no refresh token, and fromJson reads a missing key back as
    // absent, so the round trip keeps the value.
    if (refreshToken)
        object.insert(QStringLiteral("refreshToken"), *refreshToken);
    OAuthTokenJson::writeFeature(object, feature);
    OAuthTokenJson::writeScopes(object, grantedScopes);
    return object;
}
