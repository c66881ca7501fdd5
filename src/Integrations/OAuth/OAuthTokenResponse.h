// The JSON answer of a Google or Microsoft token endpoint; keys not listed are ignored.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct OAuthTokenResponse {
    QString accessToken;
    std::optional<QString> refreshToken;
    qint64 expiresIn = 0;
    std::optional<QString> scope;

    // None when "access_token" or an integer "expires_in" is missing, or an optional key holds
    // another type.
    static std::optional<OAuthTokenResponse> decode(const QByteArray& body);
};
