/*
 * Converts a receipt to compact JSON and back. Both directions use the same key constants, so
 * renaming one would make stored receipts unreadable. Decoding checks the type of every field
 * before reading it and returns either a complete receipt or nothing.
 */
#include "Bible/Consent/BibleAccessAcceptanceReceipt.h"

#include "Platform/Json/JsonForms.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QLatin1String idKey("id");
const QLatin1String versionKey("version");
const QLatin1String acceptedAtKey("acceptedAt");
const QLatin1String localeKey("locale");
const QLatin1String hashKey("evidenceHash");

} // namespace

QByteArray BibleAccessAcceptanceReceipt::encoded() const
{
    // The difference is taken in whole milliseconds and only then divided, which keeps the
    // fraction: 1500 ms after the reference date is stored as 1.5.
    const double seconds =
        double(acceptedAt.toMSecsSinceEpoch() - Platform::JsonForms::referenceDateMSecsSinceEpoch) /
        1000.0;
    const QJsonObject object{
        {idKey, id.toString(QUuid::WithoutBraces).toUpper()},
        {versionKey, version},
        {acceptedAtKey, seconds},
        {localeKey, locale},
        {hashKey, evidenceHash},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<BibleAccessAcceptanceReceipt>
BibleAccessAcceptanceReceipt::decoded(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Checked first because toString() on a value of another type returns an empty string, which
    // would pass for real content.
    for (const QLatin1String key : {idKey, versionKey, localeKey, hashKey})
        if (!object.value(key).isString())
            return std::nullopt;
    if (!object.value(acceptedAtKey).isDouble())
        return std::nullopt;
    // Text that is no UUID parses to the null one, so a null id means a damaged receipt. The form
    // without braces that encoded() writes is accepted.
    const QUuid id = QUuid::fromString(object.value(idKey).toString());
    if (id.isNull())
        return std::nullopt;
    const QDateTime acceptedAt =
        Platform::JsonForms::dateFromReferenceSeconds(object.value(acceptedAtKey).toDouble());
    if (!acceptedAt.isValid())
        return std::nullopt;
    return BibleAccessAcceptanceReceipt{
        id,
        object.value(versionKey).toString(),
        acceptedAt,
        object.value(localeKey).toString(),
        object.value(hashKey).toString(),
    };
}
