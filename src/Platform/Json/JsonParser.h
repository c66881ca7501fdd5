// Strict reading of one JSON document (RFC 8259) into an ordered value.
#pragma once

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"

#include <QByteArrayView>

namespace Platform {

template <class T, class E> class Result;

// Reads UTF-8 text. Refused, naming the line and column: anything RFC 8259 does not allow
// (comments, trailing commas, single quotes, NaN, leading zeros, unescaped control characters,
// invalid UTF-8, lone surrogate escapes), a key repeated within one object, nesting deeper than
// 512 levels, a number beyond the range of a double, and anything but white space after the
// value. A leading UTF-8 byte-order mark is skipped. Numbers written without fraction or
// exponent that fit 64 bits read as integers, every other number as a double.
//
// A reader that recovers what it can from a damaged file may relax two of these: a repeated
// key then keeps its first value, and content after the value is ignored.
struct JsonParseOptions {
    bool firstOfRepeatedKeysKept = false;
    bool trailingContentIgnored = false;
};
Result<JsonValue, JsonError> parseJson(QByteArrayView utf8, JsonParseOptions options = {});

} // namespace Platform
