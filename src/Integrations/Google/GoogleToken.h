// One Google account's OAuth token for one feature, as the Google token store keeps it.
#pragma once

#include "Integrations/Connections/ConnectedAppConnectionKey.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <optional>

struct GoogleToken {
    static constexpr ConnectedAppID provider = ConnectedAppID::google;
    // The Keychain service of the provider's token items.
    static QString keychainService()
    {
        static const QString composed =
            QStringLiteral("com.ovvelmo.google") + QStringLiteral(".tessera-beta");
        return composed;
    }
    // The store lists the primary account's tokens first.
    static constexpr bool primaryFirst = true;

    QString accessToken;
    QString refreshToken; // empty when the token endpoint issued none
    QString email;        // as the profile gave it, trimmed, letter case kept
    QDateTime expiresAt;
    std::optional<ConnectedAppFeature> feature; // absent only in tokens from before features
    std::optional<QStringList> grantedScopes;

    ConnectedAppConnectionKey connectionIdentity() const
    {
        return ConnectedAppConnectionKey::of(provider, email, feature);
    }

    static std::optional<GoogleToken> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    bool operator==(const GoogleToken&) const = default;
};
