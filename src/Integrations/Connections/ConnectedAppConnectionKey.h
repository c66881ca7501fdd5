// One connection: a provider, an account and, for Google and Microsoft, a feature. Keys are
// compared exactly; they are built from an account normalised by `normalizedAccount`.
#pragma once

#include "Integrations/Connections/ConnectedAppID.h"

#include <QHashFunctions>
#include <QString>
#include <optional>

struct ConnectedAppConnectionKey {
    ConnectedAppID provider = ConnectedAppID::google;
    QString account;
    std::optional<ConnectedAppFeature> feature;

    // Trimmed of white space and line breaks at both ends, then lower-cased.
    static QString normalizedAccount(const QString& account);
    // The key of `account` normalised.
    static ConnectedAppConnectionKey of(ConnectedAppID provider, const QString& account,
                                        std::optional<ConnectedAppFeature> feature);

    bool operator==(const ConnectedAppConnectionKey&) const = default;
};

size_t qHash(const ConnectedAppConnectionKey& key, size_t seed = 0);
