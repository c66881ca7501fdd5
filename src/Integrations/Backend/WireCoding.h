// The forms of the backend's records beyond plain JSON types, read strictly: dates as seconds
// since 1970 (fraction allowed), identifiers as UUID text in either case, links as absolute
// addresses, lists whose one bad element fails the whole. A record reads every field through
// one decoder, and the document is refused once at the end when anything did not fit.
// Request bodies are written with sorted keys and "/" unescaped.
#pragma once

#include "Integrations/Backend/ForumRepositoryError.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <optional>
#include <vector>

namespace WireCoding {

QDateTime date(const Platform::JsonDecoder& decoder);
QUrl url(const Platform::JsonDecoder& decoder);

std::optional<QString> optionalString(const Platform::JsonDecoder& parent, QStringView key);
std::optional<QDateTime> optionalDate(const Platform::JsonDecoder& parent, QStringView key);
std::optional<QUuid> optionalUuid(const Platform::JsonDecoder& parent, QStringView key);
std::optional<qint64> optionalInteger(const Platform::JsonDecoder& parent, QStringView key);
std::optional<QUrl> optionalUrl(const Platform::JsonDecoder& parent, QStringView key);

template <class T> std::vector<T> list(const Platform::JsonDecoder& decoder)
{
    std::vector<T> elements;
    const qsizetype count = decoder.count();
    for (qsizetype index = 0; index < count && decoder.ok(); ++index)
        elements.push_back(T::decode(decoder.element(index)));
    return elements;
}

template <class T>
std::optional<T> optionalRecord(const Platform::JsonDecoder& parent, QStringView key)
{
    const auto member = parent.optionalMember(key);
    if (!member)
        return std::nullopt;
    return T::decode(*member);
}

// A UUID as a path or header writes it: lower-case hyphenated text.
QString lowerCaseText(const QUuid& id);
// A UUID inside a body: upper-case hyphenated text.
Platform::JsonValue uuid(const QUuid& id);
Platform::JsonValue date(const QDateTime& instant);

// Writes `value` into `object` only when present.
template <class T, class Encode>
void insertOptional(Platform::JsonValue::Object& object, const QString& key,
                    const std::optional<T>& value, Encode encode)
{
    if (value)
        object.emplace_back(key, encode(*value));
}

// The record a whole document holds; none when the text is no JSON or the record does not fit.
template <class T> std::optional<T> decodeDocument(const QByteArray& body)
{
    const auto parsed = Platform::parseJson(body);
    if (!parsed)
        return std::nullopt;
    const Platform::JsonDecoder root(parsed.value());
    T record = T::decode(root);
    if (!root.ok())
        return std::nullopt;
    return record;
}

// A request body: sorted keys, "/" unescaped; a value that cannot be written is refused as the
// request that cannot be prepared.
Platform::Result<QByteArray, ForumRepositoryError> body(const Platform::JsonValue& value);

} // namespace WireCoding
