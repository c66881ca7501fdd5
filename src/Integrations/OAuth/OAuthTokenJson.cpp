/*
 * Converts single fields of a JSON object to and from C++ values. text and date fold a missing key
 * and a wrong type into one empty result, while readFeature and readScopes keep them apart: absent
 * or null is accepted and leaves the caller's optional untouched, a wrong type is refused. The
 * writers skip an empty optional, so it reads back as absent.
 */
#include "Integrations/OAuth/OAuthTokenJson.h"

#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"

#include <QJsonArray>

namespace OAuthTokenJson {

namespace {
// 2001-01-01 00:00:00 UTC in seconds since 1970.
constexpr double referenceDateOffset = 978307200.0;
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59.999 UTC in milliseconds since 1970.
constexpr qint64 earliestMSecs = -62135596800000;
constexpr qint64 latestMSecs = 253402300799999;
} // namespace

double referenceSeconds(const QDateTime& date)
{
    // One and a half seconds into 2001 is 978307201500 ms, which gives 978307201.5 - 978307200 =
    // 1.5.
    return double(date.toMSecsSinceEpoch()) / 1000.0 - referenceDateOffset;
}

std::optional<QDateTime> fromReferenceSeconds(double seconds)
{
    // The range is checked in milliseconds, before a QDateTime exists; 0 seconds becomes
    // 978307200000, well inside it.
    const auto msecs = Platform::CheckedNumber::truncated((seconds + referenceDateOffset) * 1000.0,
                                                          earliestMSecs, latestMSecs);
    if (!msecs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(msecs.value(), Qt::UTC);
}

std::optional<QString> text(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<QDateTime> date(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return fromReferenceSeconds(value.toDouble());
}

bool readFeature(const QJsonObject& object, std::optional<ConnectedAppFeature>& feature)
{
    const QJsonValue value = object.value(QStringLiteral("feature"));
    if (value.isUndefined() || value.isNull())
        return true;
    // On refusal the caller's optional is overwritten with none, unlike the absent case above.
    feature = value.isString() ? connectedAppFeatureFromRaw(value.toString()) : std::nullopt;
    return feature.has_value();
}

bool readScopes(const QJsonObject& object, std::optional<QStringList>& scopes)
{
    const QJsonValue value = object.value(QStringLiteral("grantedScopes"));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray())
        return false;
    // Gathered locally so that a bad entry midway leaves the caller's scopes as they were. An
    // empty array still gives a present, empty list.
    QStringList list;
    for (const QJsonValue& scope : value.toArray()) {
        if (!scope.isString())
            return false;
        list.push_back(scope.toString());
    }
    scopes = list;
    return true;
}

void writeFeature(QJsonObject& object, const std::optional<ConnectedAppFeature>& feature)
{
    if (feature)
        object.insert(QStringLiteral("feature"), rawValue(*feature));
}

void writeScopes(QJsonObject& object, const std::optional<QStringList>& scopes)
{
    if (scopes)
        object.insert(QStringLiteral("grantedScopes"), QJsonArray::fromStringList(*scopes));
}

} // namespace OAuthTokenJson
