/*
 * Turns the marker into compact JSON and back. Reading checks the types of all four values before
 * building anything, and one misfit refuses the whole marker. The version only has to be a whole
 * number here: a marker with version 2 still loads, and PersonalCloudAccountIsolation::evaluate()
 * is what turns it down.
 */
#include "Sync/PersonalCloud/PersonalCloudAccountMarker.h"

#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cmath>

QByteArray PersonalCloudAccountMarker::toJson() const
{
    // QJsonObject keeps its keys sorted, as the format asks.
    const QJsonObject object{
        {QStringLiteral("formatVersion"), formatVersion},
        {QStringLiteral("recordedAt"), double(recordedAt.toMSecsSinceEpoch())},
        {QStringLiteral("saltBase64URL"), saltBase64URL},
        {QStringLiteral("userRecordDigest"), userRecordDigest},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<PersonalCloudAccountMarker>
PersonalCloudAccountMarker::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("formatVersion"));
    const QJsonValue recordedAt = object.value(QLatin1String("recordedAt"));
    const QJsonValue salt = object.value(QLatin1String("saltBase64URL"));
    const QJsonValue digest = object.value(QLatin1String("userRecordDigest"));
    // A missing key yields an undefined value, which fails isDouble() or isString() just as a
    // mistyped one does. A version of 1.5 differs from its truncation, 1, and is refused rather
    // than rounded.
    if (!version.isDouble() || version.toDouble() != std::trunc(version.toDouble()) ||
        !recordedAt.isDouble() || !std::isfinite(recordedAt.toDouble()) || !salt.isString() ||
        !digest.isString())
        return std::nullopt;
    using Platform::CheckedNumber::farthestDateMilliseconds;
    // The date arrives as a double, and converting one that does not fit an integer type is
    // undefined in C++, so the conversion is given explicit limits on both sides of 1970.
    const auto recordedMilliseconds = Platform::CheckedNumber::truncated(
        recordedAt.toDouble(), -farthestDateMilliseconds, farthestDateMilliseconds);
    if (!recordedMilliseconds)
        return std::nullopt;
    // The milliseconds count from the UTC epoch, so the same instant is restored whatever time
    // zone the saved date was in.
    return PersonalCloudAccountMarker{
        version.toInteger(), salt.toString(), digest.toString(),
        QDateTime::fromMSecsSinceEpoch(recordedMilliseconds.value(), QTimeZone::utc())};
}
