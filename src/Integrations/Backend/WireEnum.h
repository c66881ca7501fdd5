// Enumerations on the backend's wire travel as their raw strings (the rawCases beside each
// declaration), matched exactly, with no fallback: a text outside the list fails the record
// that holds it.
#pragma once

#include "Model/Common/RawValueEnum.h"

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace WireEnum {

template <RawValueEnum E> E decode(const Platform::JsonDecoder& decoder)
{
    const QString text = decoder.string();
    if (!decoder.ok())
        return E{};
    const auto value = fromRaw<E>(text);
    if (!value)
        decoder.fail(QStringLiteral("valor desconhecido \"%1\"").arg(text));
    return value.value_or(E{});
}

// Absent or null gives none; any other text than a raw value fails.
template <RawValueEnum E>
std::optional<E> decodeOptional(const Platform::JsonDecoder& parent, QStringView key)
{
    const auto member = parent.optionalMember(key);
    if (!member)
        return std::nullopt;
    return decode<E>(*member);
}

template <RawValueEnum E> Platform::JsonValue encode(E value)
{
    return rawValue(value);
}

} // namespace WireEnum
