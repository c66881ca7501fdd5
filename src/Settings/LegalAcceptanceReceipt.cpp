/*
 * Writes a receipt as compact JSON and reads it back under the same eight key names. Reading goes
 * in two stages, first the JSON type of each member, then whether the id and the date convert. It
 * gives a whole receipt or none, so a caller never meets a half-filled one.
 */
#include "Settings/LegalAcceptanceReceipt.h"

#include "Platform/Json/JsonForms.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An absent key yields an undefined value, which is not a string, so a missing member and one of
// another type both give none, while an empty text is kept as a value.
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
    const QJsonObject object{
        {QStringLiteral("id"), Platform::JsonForms::uuidText(id)},
        {QStringLiteral("termsVersion"), termsVersion},
        {QStringLiteral("privacyVersion"), privacyVersion},
        {QStringLiteral("acceptedAt"), Platform::JsonForms::referenceSeconds(acceptedAt)},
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
    // Bytes that do not parse give a null document, which is not an object, so malformed input
    // ends here too.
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
        !evidenceHash || !acceptedAt.isDouble())
        return std::nullopt;
    // The right JSON type is not enough: a text that is no id, or a number that gives no valid
    // date, also rejects the receipt.
    const std::optional<QUuid> uuid = Platform::JsonForms::uuidFromText(*id);
    const QDateTime date = Platform::JsonForms::dateFromReferenceSeconds(acceptedAt.toDouble());
    if (!uuid || !date.isValid())
        return std::nullopt;
    return LegalAcceptanceReceipt{
        *uuid, *termsVersion, *privacyVersion, date, *locale, *channel, *appVersion, *evidenceHash,
    };
}
