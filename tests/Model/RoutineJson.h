// Reading and writing routines and their archive through their JSON forms, for the routine
// suites.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <optional>

namespace RoutineJson {

inline Platform::JsonValue parsed(const char* json)
{
    auto value = Platform::parseJson(QByteArray(json));
    EXPECT_TRUE(value.ok()) << json;
    return value ? value.value() : Platform::JsonValue();
}

inline QByteArray written(const Platform::JsonValue& value)
{
    return Platform::writeJson(value).value();
}

// The value `T::fromJson` reads from the text, or none when it refuses it.
template <class T, class... Options> std::optional<T> decoded(const char* json, Options... options)
{
    const Platform::JsonValue value = parsed(json);
    const Platform::JsonDecoder decoder(value);
    T result = T::fromJson(decoder, options...);
    if (!decoder.ok())
        return std::nullopt;
    return result;
}

} // namespace RoutineJson
