#include "Settings/LegalAcceptanceReceipt.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cmath>

namespace {

// 2001-01-01 00:00:00 UTC, the epoch of the stored dates.
const QDateTime& referenceDate()
{
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

std::optional<QString> stringMember(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

QByteArray LegalAcceptanceReceipt::toJson() const
{
    const double seconds = double(referenceDate().msecsTo(acceptedAt)) / 1000.0;
    const QJsonObject object{
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("termsVersion"), termsVersion},
        {QStringLiteral("privacyVersion"), privacyVersion},
        {QStringLiteral("acceptedAt"), seconds},
        {QStringLiteral("locale"), locale},
        {QStringLiteral("channel"), channel},
        {QStringLiteral("appVersion"), appVersion},
        {QStringLiteral("evidenceHash"), evidenceHash},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<LegalAcceptanceReceipt> LegalAcceptanceReceipt::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto id = stringMember(object, "id");
    const QJsonValue acceptedAt = object.value(QLatin1String("acceptedAt"));
    const auto termsVersion = stringMember(object, "termsVersion");
    const auto privacyVersion = stringMember(object, "privacyVersion");
    const auto locale = stringMember(object, "locale");
    const auto channel = stringMember(object, "channel");
    const auto appVersion = stringMember(object, "appVersion");
    const auto evidenceHash = stringMember(object, "evidenceHash");
    if (!id || !termsVersion || !privacyVersion || !locale || !channel || !appVersion ||
        !evidenceHash || !acceptedAt.isDouble() || !std::isfinite(acceptedAt.toDouble()))
        return std::nullopt;
    const QUuid uuid(*id);
    if (uuid.isNull())
        return std::nullopt;
    return LegalAcceptanceReceipt{
        uuid,
        *termsVersion,
        *privacyVersion,
        referenceDate().addMSecs(qint64(std::llround(acceptedAt.toDouble() * 1000.0))),
        *locale,
        *channel,
        *appVersion,
        *evidenceHash,
    };
}
