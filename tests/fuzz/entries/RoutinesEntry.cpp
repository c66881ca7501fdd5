/*
 * Checks that a routine, its responses or a notification record is the same after being written to
 * JSON and read again. The first byte picks the reader, and each reader hands the shared template
 * its two lambdas.
 */
#include "FuzzEntries.h"

#include "EntryParts.h"

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineNotificationRecord.h"
#include "Model/Routines/RoutineResponseArchive.h"

namespace {

bool routine(const QByteArray& document)
{
    return Fuzz::readsBackAsJson(
        document, [](const Platform::JsonDecoder& in) { return Routine::fromJson(in); },
        [](const Routine& r) { return r.toJson(); });
}

bool responses(const QByteArray& document)
{
    return Fuzz::readsBackAsJson(
        document,
        [](const Platform::JsonDecoder& in) { return RoutineResponseArchive::fromJson(in); },
        [](const RoutineResponseArchive& a) { return a.toJson(); });
}

bool notification(const QByteArray& document)
{
    return Fuzz::readsBackAsJson(
        document,
        [](const Platform::JsonDecoder& in) { return RoutineNotificationRecord::fromJson(in); },
        [](const RoutineNotificationRecord& r) { return r.toJson(); });
}

// The order is part of the input's format: the first byte modulo 3 is the index, so 4 goes to
// `responses`, and moving an entry changes what existing seeds test.
constexpr auto routineReaders = std::to_array<Fuzz::Reader>({routine, responses, notification});

} // namespace

bool Fuzz::routines(const QByteArray& input)
{
    return pickedByFirstByte(routineReaders, input);
}
