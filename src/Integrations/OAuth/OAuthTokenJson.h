// The pieces of the stored token documents: dates as seconds since 2001-01-01 00:00:00 UTC
// (with a fraction), the feature by its raw text, and the optional keys written only when
// present.
#pragma once

#include "Integrations/Connections/ConnectedAppID.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace OAuthTokenJson {

double referenceSeconds(const QDateTime& date);
// None when the seconds fall outside the years 1 to 9999.
std::optional<QDateTime> fromReferenceSeconds(double seconds);

// None when the key is missing or not text.
std::optional<QString> text(const QJsonObject& object, const QString& key);
// None when the key is missing, not a number or not a date of the years 1 to 9999.
std::optional<QDateTime> date(const QJsonObject& object, const QString& key);

// The decoded optional feature; false when the key holds anything but "email" or "calendar".
bool readFeature(const QJsonObject& object, std::optional<ConnectedAppFeature>& feature);
// The decoded optional scopes; false when the key holds anything but a list of texts.
bool readScopes(const QJsonObject& object, std::optional<QStringList>& scopes);

void writeFeature(QJsonObject& object, const std::optional<ConnectedAppFeature>& feature);
void writeScopes(QJsonObject& object, const std::optional<QStringList>& scopes);

} // namespace OAuthTokenJson
