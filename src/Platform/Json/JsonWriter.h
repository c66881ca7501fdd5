// Writes a JSON value byte for byte as the platform's JSON encoder does, so that stored and
// sent documents keep the exact form other programs and older files expect.
#pragma once

#include "Platform/Json/JsonError.h"

#include <QByteArray>

namespace Platform {

template <class T, class E> class Result;

class JsonValue;

struct JsonWriteOptions {
    // Two-space indent, one member or element per line, "key" : value; empty containers
    // still open a blank line ("[\n\n]"). No newline after the last bracket.
    bool prettyPrinted = false;
    // Keys ordered by their UTF-8 bytes at every depth; otherwise in insertion order.
    bool sortedKeys = false;
    // "/" written as "\/", the encoder's default.
    bool escapeSlashes = true;
};

// Strings are UTF-8 with only '"', '\\', control characters and (by option) '/' escaped;
// integers are written as integers and doubles by DoubleText::jsonNumber, but for negative
// zero, written "-0.0" so that it reads back as a negative zero double. A NaN or infinite
// double cannot be written: the error names its path and nothing is returned.
Result<QByteArray, JsonError> writeJson(const JsonValue& value,
                                        const JsonWriteOptions& options = {});

} // namespace Platform
