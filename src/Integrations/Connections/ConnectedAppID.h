// The provider of a connection, and the feature of a Google or Microsoft connection, each kept
// and keyed by its raw text, which equals the case name.
#pragma once

#include <QString>
#include <optional>

enum class ConnectedAppID {
    apple,
    google,
    github,
    microsoft,
    bitbucket,
    jira,
    asana,
    whatsappBusiness,
    discord
};

enum class ConnectedAppFeature { email, calendar };

QString rawValue(ConnectedAppID provider);
// None for a text that names no provider.
std::optional<ConnectedAppID> connectedAppIDFromRaw(const QString& raw);

QString rawValue(ConnectedAppFeature feature);
// None for any text but "email" and "calendar".
std::optional<ConnectedAppFeature> connectedAppFeatureFromRaw(const QString& raw);
