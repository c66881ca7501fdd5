#include "Integrations/Google/GoogleToken.h"

#include "Integrations/OAuth/OAuthTokenJson.h"

std::optional<GoogleToken> GoogleToken::fromJson(const QJsonObject& object)
{
    const auto access = OAuthTokenJson::text(object, QStringLiteral("accessToken"));
    const auto refresh = OAuthTokenJson::text(object, QStringLiteral("refreshToken"));
    const auto email = OAuthTokenJson::text(object, QStringLiteral("email"));
    const auto expires = OAuthTokenJson::date(object, QStringLiteral("expiresAt"));
    if (!access || !refresh || !email || !expires)
        return std::nullopt;
    GoogleToken token{*access, *refresh, *email, *expires, std::nullopt, std::nullopt};
    if (!OAuthTokenJson::readFeature(object, token.feature) ||
        !OAuthTokenJson::readScopes(object, token.grantedScopes))
        return std::nullopt;
    return token;
}

QJsonObject GoogleToken::toJson() const
{
    QJsonObject object{
        {QStringLiteral("accessToken"), accessToken},
        {QStringLiteral("refreshToken"), refreshToken},
        {QStringLiteral("email"), email},
        {QStringLiteral("expiresAt"), OAuthTokenJson::referenceSeconds(expiresAt)},
    };
    OAuthTokenJson::writeFeature(object, feature);
    OAuthTokenJson::writeScopes(object, grantedScopes);
    return object;
}
