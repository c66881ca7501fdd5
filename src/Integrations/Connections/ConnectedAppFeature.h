// The feature of a Google or Microsoft connection, kept and keyed by its raw text, which
// equals the case name.
#pragma once

#include <QString>
#include <optional>

enum class ConnectedAppFeature { email, calendar };

QString rawValue(ConnectedAppFeature feature);
// None for any text but "email" and "calendar".
std::optional<ConnectedAppFeature> connectedAppFeatureFromRaw(const QString& raw);
// The feature's name on the "Apps conectados" page.
QString featureTitle(ConnectedAppFeature feature);
