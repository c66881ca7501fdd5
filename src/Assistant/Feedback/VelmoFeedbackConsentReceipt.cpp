/*
 * Writes a consent receipt as compact JSON by hand and reads it back with Qt's parser. Reading is
 * strict about types: a missing key, a wrong type, an unusable id or an invalid date rejects the
 * whole receipt, so no half-filled one is returned. Key order matters only when writing.
 */
#include "Assistant/Feedback/VelmoFeedbackConsentReceipt.h"

#include "Platform/Json/JsonForms.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace Assistant {

namespace {

// The reference date of the stored acceptance time.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

QByteArray quoted(const QString& text)
{
    // A one-element array gives JSON's own escaping of the string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // For the text a"b the array is ["a\"b"]; dropping the first and last byte leaves the quoted,
    // escaped string.
    return array.mid(1, array.size() - 2);
}

} // namespace

QByteArray VelmoFeedbackConsentReceipt::encoded() const
{
    // Half past midnight UTC on 1 January 2001 is 1800000 ms after the reference and gives 1800.
    // Earlier times come out negative.
    const double seconds = double(referenceDate.msecsTo(acceptedAt)) / 1000.0;
    // Written by hand: the keys keep their field order, which a JSON object would sort.
    QByteArray json = "{";
    json += "\"id\":" + quoted(id.toString(QUuid::WithoutBraces).toUpper());
    json += ",\"disclosureVersion\":" + quoted(disclosureVersion);
    // Seventeen significant digits are enough for a double to be read back exactly.
    json += ",\"acceptedAt\":" + QByteArray::number(seconds, 'g', 17);
    json += ",\"locale\":" + quoted(locale);
    json += ",\"channel\":" + quoted(channel);
    json += ",\"evidenceHash\":" + quoted(evidenceHash);
    json += "}";
    return json;
}

std::optional<VelmoFeedbackConsentReceipt>
VelmoFeedbackConsentReceipt::decoded(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A missing key yields an undefined value, which is not a string, so this one test covers
    // absence as well as a wrong type.
    for (const char* key : {"id", "disclosureVersion", "locale", "channel", "evidenceHash"})
        if (!object.value(QLatin1String(key)).isString())
            return std::nullopt;
    if (!object.value(QLatin1String("acceptedAt")).isDouble())
        return std::nullopt;
    const QUuid id = QUuid::fromString(object.value(QLatin1String("id")).toString());
    // Malformed UUID text parses to the null id, so this also catches unreadable ids.
    if (id.isNull())
        return std::nullopt;
    const QDateTime acceptedAt = Platform::JsonForms::dateFromReferenceSeconds(
        object.value(QLatin1String("acceptedAt")).toDouble());
    if (!acceptedAt.isValid())
        return std::nullopt;
    return VelmoFeedbackConsentReceipt{
        id,
        object.value(QLatin1String("disclosureVersion")).toString(),
        acceptedAt,
        object.value(QLatin1String("locale")).toString(),
        object.value(QLatin1String("channel")).toString(),
        object.value(QLatin1String("evidenceHash")).toString(),
    };
}

} // namespace Assistant
