#include "FuzzEntries.h"

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineNotificationRecord.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

#include <array>

namespace {

// The record that reads is written, and what is written reads back as the same record.
template <class Record, class Read, class Write>
bool recordReadsBack(const QByteArray& document, Read read, Write write)
{
    const auto parsed = Platform::parseJson(document);
    if (!parsed)
        return true;
    const Platform::JsonDecoder in(parsed.value());
    const Record record = read(in);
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

bool routine(const QByteArray& document)
{
    return recordReadsBack<Routine>(
        document, [](const Platform::JsonDecoder& in) { return Routine::fromJson(in); },
        [](const Routine& r) { return r.toJson(); });
}

bool responses(const QByteArray& document)
{
    return recordReadsBack<RoutineResponseArchive>(
        document,
        [](const Platform::JsonDecoder& in) { return RoutineResponseArchive::fromJson(in); },
        [](const RoutineResponseArchive& a) { return a.toJson(); });
}

bool notification(const QByteArray& document)
{
    return recordReadsBack<RoutineNotificationRecord>(
        document,
        [](const Platform::JsonDecoder& in) { return RoutineNotificationRecord::fromJson(in); },
        [](const RoutineNotificationRecord& r) { return r.toJson(); });
}

constexpr std::array routineReaders{routine, responses, notification};

} // namespace

bool Fuzz::routines(const QByteArray& input)
{
    if (input.isEmpty())
        return true;
    return routineReaders[std::size_t(quint8(input[0])) % routineReaders.size()](input.mid(1));
}
