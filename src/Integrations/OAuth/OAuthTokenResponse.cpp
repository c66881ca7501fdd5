/*
 * Turns a token endpoint's body into a response, whole or not at all. The required access token
 * and lifetime are checked before anything is filled in, then the optional texts are read through
 * one helper that treats null like a missing key.
 */
#include "Integrations/OAuth/OAuthTokenResponse.h"

#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool readOptionalText(const QJsonObject& object, const QString& key, std::optional<QString>& text)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    text = value.toString();
    return true;
}

} // namespace

std::optional<OAuthTokenResponse> OAuthTokenResponse::decode(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue access = object.value(QStringLiteral("access_token"));
    const QJsonValue expires = object.value(QStringLiteral("expires_in"));
    if (!access.isString() || !expires.isDouble())
        return std::nullopt;
    // Too long a lifetime is shortened, not refused: 172800 seconds becomes 86400.
    const auto lifetime = Platform::CheckedNumber::clampedSeconds(
        expires.toDouble(), std::chrono::seconds(0), longestLifetime);
    if (!lifetime)
        return std::nullopt;
    OAuthTokenResponse response;
    response.accessToken = access.toString();
    response.expiresIn = lifetime.value().count();
    // The refresh token may already be set when the scope fails; the half-filled response is then
    // dropped.
    if (!readOptionalText(object, QStringLiteral("refresh_token"), response.refreshToken) ||
        !readOptionalText(object, QStringLiteral("scope"), response.scope))
        return std::nullopt;
    return response;
}
