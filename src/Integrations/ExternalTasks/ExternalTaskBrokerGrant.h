// What the OAuth broker gave for a ticket or a refresh token, as it sent it.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

struct ExternalTaskBrokerGrant {
    QString accessToken;
    std::optional<QString> refreshToken;
    // When the answer came, plus its lifetime.
    QDateTime expiresAt;
    QStringList scopes;

    bool operator==(const ExternalTaskBrokerGrant&) const = default;
};
