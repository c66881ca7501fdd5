// What several fuzz entries share: a reader picked by the input's first byte, and a record read
// from JSON, written and read again.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

#include <QByteArray>

#include <array>
#include <cstddef>

namespace Fuzz {

using Reader = bool (*)(const QByteArray&);

// The reader the first byte picks, given the rest; an empty input holds nothing to read.
template <std::size_t count>
bool pickedByFirstByte(const std::array<Reader, count>& readers, const QByteArray& input)
{
    if (input.isEmpty())
        return true;
    return readers[std::size_t(quint8(input[0])) % count](input.mid(1));
}

// A record `read` takes from the JSON document is written by `write`, and what is written reads
// back as the same record; a document that does not read holds nothing to check.
template <class Read, class Write>
bool readsBackAsJson(const QByteArray& document, Read read, Write write)
{
    const auto parsed = Platform::parseJson(document);
    if (!parsed)
        return true;
    const Platform::JsonDecoder in(parsed.value());
    const auto record = read(in);
    if (!in.ok())
        return true;
    const auto written = Platform::writeJson(write(record));
    if (!written)
        return false;
    const auto reparsed = Platform::parseJson(written.value());
    if (!reparsed)
        return false;
    const Platform::JsonDecoder again(reparsed.value());
    return read(again) == record && again.ok();
}

} // namespace Fuzz
