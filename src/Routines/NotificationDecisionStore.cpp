/*
 * Keeps the decision history as one JSON array under a single defaults key. Both entry points
 * decode it with `readable`, which sorts the array's elements into records and problems: `all`
 * drops the problems, while `append` has the damaged document kept aside before `write` replaces
 * it. An append decodes and encodes the whole list again, and nothing stays in memory between
 * calls.
 */
#include "Routines/NotificationDecisionStore.h"

#include "Model/Routines/DamagedRoutineDocument.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

namespace NotificationDecisionStore {

namespace {

// The records that read, each on its own, and why the others did not; an empty problem when
// the whole document read.
struct Reading {
    QList<NotificationDecisionRecord> records;
    QString problem;
};

Reading readable(const QByteArray& data)
{
    const auto parsed = Platform::parseJson(data);
    if (!parsed)
        return {{}, parsed.error().message};
    const Platform::JsonDecoder list(parsed.value());
    const qsizetype count = list.count();
    if (!list.ok())
        return {{}, list.error().message};
    Reading reading;
    QStringList problems;
    for (qsizetype i = 0; i < count; ++i) {
        // `fromJson` reports a failure through the decoder, not its return value, so `ok` is asked
        // only after it has run. A decoder for each element keeps one record's error from counting
        // against the next.
        const Platform::JsonDecoder item(list.element(i).value(), list.element(i).path());
        const NotificationDecisionRecord record = NotificationDecisionRecord::fromJson(item);
        if (item.ok())
            reading.records.append(record);
        else
            problems.append(item.error().message);
    }
    reading.problem = problems.join(u"; ");
    return reading;
}

void write(const QList<NotificationDecisionRecord>& records, Platform::UserDefaults& defaults)
{
    Platform::JsonValue::Array array;
    array.reserve(records.size());
    for (const NotificationDecisionRecord& kept : records)
        array.push_back(kept.toJson());
    if (const auto written = Platform::writeJson(Platform::JsonValue(std::move(array))))
        defaults.setData(storageKey, written.value());
}

} // namespace

QList<NotificationDecisionRecord> all(const Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(storageKey);
    return data ? readable(*data).records : QList<NotificationDecisionRecord>();
}

void append(const NotificationDecisionRecord& record, Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(storageKey);
    // An absent document leaves the problem empty, so `*data` below is reached only when there is
    // data. When the text does not parse or is no list, the records are empty and the new history
    // starts with this record alone.
    Reading reading = data ? readable(*data) : Reading{};
    // A damaged document is kept beside before its readable part replaces it; when it cannot
    // be kept, it is not written over.
    if (!reading.problem.isEmpty() &&
        !DamagedRoutineDocument::setAside(defaults, storageKey, *data, reading.problem))
        return;
    reading.records.append(record);
    // With 2000 records stored, the append makes 2001 and one leaves the front.
    if (reading.records.size() > maximumRecords)
        reading.records.remove(0, reading.records.size() - maximumRecords);
    write(reading.records, defaults);
}

} // namespace NotificationDecisionStore
