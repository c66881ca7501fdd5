// The JSON answer of a Google or Microsoft token endpoint; keys not listed are ignored.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

struct OAuthTokenResponse {
    QString accessToken;
    std::optional<QString> refreshToken;
    // Seconds, brought into 0 to longestLifetime: a server's absurd lifetime only makes the
    // token refresh sooner.
    qint64 expiresIn = 0;
    std::optional<QString> scope;

    static constexpr std::chrono::seconds longestLifetime = std::chrono::hours(24);

    // None when "access_token" or a whole-number "expires_in" is missing, or an optional key
    // holds another type.
    static std::optional<OAuthTokenResponse> decode(const QByteArray& body);
};
