// Reading a stored enumeration from its raw string in a JSON document: a string that names no
// case is recorded in the decoder, failing the document.
#pragma once

#include "Model/Common/RawValueEnum.h"
#include "Platform/Json/JsonDecoder.h"

#include <optional>

template <RawValueEnum E> std::optional<E> decodeRawCase(const Platform::JsonDecoder& in)
{
    const QString raw = in.string();
    const std::optional<E> value = fromRaw<E>(raw);
    if (!value && in.ok())
        in.fail(QStringLiteral("\"%1\" não é um valor conhecido").arg(raw));
    return value;
}
