#include "Routines/NotificationDecisionStore.h"

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

namespace NotificationDecisionStore {

QList<NotificationDecisionRecord> all(const Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(storageKey);
    if (!data)
        return {};
    const auto parsed = Platform::parseJson(*data);
    if (!parsed)
        return {};
    const Platform::JsonDecoder list(parsed.value());
    QList<NotificationDecisionRecord> records;
    const qsizetype count = list.count();
    for (qsizetype i = 0; i < count; ++i)
        records.append(NotificationDecisionRecord::fromJson(list.element(i)));
    return list.ok() ? records : QList<NotificationDecisionRecord>();
}

void append(const NotificationDecisionRecord& record, Platform::UserDefaults& defaults)
{
    QList<NotificationDecisionRecord> records = all(defaults);
    records.append(record);
    if (records.size() > maximumRecords)
        records.remove(0, records.size() - maximumRecords);
    Platform::JsonValue::Array array;
    array.reserve(records.size());
    for (const NotificationDecisionRecord& kept : records)
        array.push_back(kept.toJson());
    if (const auto written = Platform::writeJson(Platform::JsonValue(std::move(array))))
        defaults.setData(storageKey, written.value());
}

} // namespace NotificationDecisionStore
