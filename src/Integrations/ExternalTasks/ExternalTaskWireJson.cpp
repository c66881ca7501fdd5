/*
 * Reads optional members through a decoder and converts cursor records to and from JSON objects.
 * The optional readers leave a type mismatch to the decoder, whose ok() decode checks once after
 * the whole record is read, so their results count only after that check. The cursor functions
 * work on the object directly and report a mismatch by returning none.
 */
#include "Integrations/ExternalTasks/ExternalTaskWireJson.h"

namespace ExternalTaskWireJson {

std::optional<QString> optionalString(const Platform::JsonDecoder& in, QStringView key)
{
    if (const auto member = in.optionalMember(key))
        return member->string();
    return std::nullopt;
}

std::optional<qint64> optionalInteger(const Platform::JsonDecoder& in, QStringView key)
{
    if (const auto member = in.optionalMember(key))
        return member->integer();
    return std::nullopt;
}

std::optional<bool> optionalBoolean(const Platform::JsonDecoder& in, QStringView key)
{
    if (const auto member = in.optionalMember(key))
        return member->boolean();
    return std::nullopt;
}

std::optional<std::pair<QString, std::optional<QString>>>
cursorFields(const QJsonObject& json, const QString& requiredKey, const QString& optionalKey)
{
    // A missing key reads as undefined, which fails the required text but passes for the optional
    // one. An empty required string is accepted.
    const QJsonValue required = json.value(requiredKey);
    const QJsonValue optional = json.value(optionalKey);
    if (!required.isString() ||
        !(optional.isUndefined() || optional.isNull() || optional.isString()))
        return std::nullopt;
    return std::pair{required.toString(),
                     optional.isString() ? std::optional(optional.toString()) : std::nullopt};
}

QJsonObject cursorJson(const QString& requiredKey, const QString& requiredValue,
                       const QString& optionalKey, const std::optional<QString>& optionalValue)
{
    QJsonObject json{{requiredKey, requiredValue}};
    // Without a value the key is left out, which cursorFields reads back as none; an empty string
    // is written and comes back as present.
    if (optionalValue)
        json.insert(optionalKey, *optionalValue);
    return json;
}

} // namespace ExternalTaskWireJson
