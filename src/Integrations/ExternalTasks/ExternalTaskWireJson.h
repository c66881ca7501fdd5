// What the Jira and Asana wire readers share: a body parsed strictly and read by a decoder,
// and the optional members of their records.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"

#include <QJsonObject>
#include <optional>

namespace ExternalTaskWireJson {

// The record `read` takes from the body; none when the body is no JSON or a value does not fit.
template <class T, class Read> std::optional<T> decode(const QByteArray& body, Read read)
{
    const auto parsed = Platform::parseJson(body);
    if (!parsed)
        return std::nullopt;
    const Platform::JsonDecoder in(parsed.value());
    std::optional<T> record = read(in);
    if (!in.ok())
        return std::nullopt;
    return record;
}

// Absent or null: none; a value of another type fails the decoder.
std::optional<QString> optionalString(const Platform::JsonDecoder& in, QStringView key);
std::optional<qint64> optionalInteger(const Platform::JsonDecoder& in, QStringView key);
std::optional<bool> optionalBoolean(const Platform::JsonDecoder& in, QStringView key);

// A cursor record's required text and optional text, as the cursor codec gave the object;
// none when either is of another type.
std::optional<std::pair<QString, std::optional<QString>>>
cursorFields(const QJsonObject& json, const QString& requiredKey, const QString& optionalKey);
QJsonObject cursorJson(const QString& requiredKey, const QString& requiredValue,
                       const QString& optionalKey, const std::optional<QString>& optionalValue);

} // namespace ExternalTaskWireJson
