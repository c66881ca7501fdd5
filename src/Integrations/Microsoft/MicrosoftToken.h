// One Microsoft account's OAuth token for one feature, as the Microsoft token store keeps it.
#pragma once

#include "Integrations/Connections/ConnectedAppConnectionKey.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <optional>

struct MicrosoftToken {
    static constexpr ConnectedAppID provider = ConnectedAppID::microsoft;
    // The Keychain service of the provider's token items.
    static QString keychainService()
    {
        static const QString composed =
            QStringLiteral("com.ovvelmo.microsoft") + QStringLiteral(".tessera-beta");
        return composed;
    }
    // The store lists tokens by e-mail alone.
    static constexpr bool primaryFirst = false;

    QString accessToken;
    std::optional<QString> refreshToken; // absent when the identity platform issued none
    QString email;                       // as the profile gave it, trimmed, letter case kept
    QString displayName;                 // the e-mail when the profile has no name
    QDateTime expiresAt;
    std::optional<ConnectedAppFeature> feature;
    std::optional<QStringList> grantedScopes;

    ConnectedAppConnectionKey connectionIdentity() const
    {
        return ConnectedAppConnectionKey::of(provider, email, feature);
    }

    static std::optional<MicrosoftToken> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    bool operator==(const MicrosoftToken&) const = default;
};
