// Strict reading of one JSON document (RFC 8259) into an ordered value.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"

#include <QByteArrayView>

namespace Platform {

// Reads UTF-8 text. Refused, naming the line and column: anything RFC 8259 does not allow
// (comments, trailing commas, single quotes, NaN, leading zeros, unescaped control characters,
// invalid UTF-8, lone surrogate escapes), a key repeated within one object, nesting deeper than
// 512 levels, a number beyond the range of a double, and anything but white space after the
// value. A leading UTF-8 byte-order mark is skipped. Numbers written without fraction or
// exponent that fit 64 bits read as integers, every other number as a double.
Result<JsonValue, JsonError> parseJson(QByteArrayView utf8);

} // namespace Platform
