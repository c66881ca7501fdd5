#include "Model/Routines/RoutineResponseStore.h"

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

namespace RoutineResponseStore {

std::mutex& storageLock()
{
    static std::mutex lock;
    return lock;
}

RoutineResponseArchive archiveUnlocked(const Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(QLatin1String(storageKey));
    if (!data)
        return {};
    const auto parsed = Platform::parseJson(*data);
    if (!parsed)
        return {};
    const Platform::JsonDecoder root(parsed.value());
    RoutineResponseArchive archive = RoutineResponseArchive::fromJson(root);
    return root.ok() ? archive : RoutineResponseArchive();
}

void saveUnlocked(const RoutineResponseArchive& archive, Platform::UserDefaults& defaults)
{
    const auto written = Platform::writeJson(archive.toJson());
    if (written)
        defaults.setData(QLatin1String(storageKey), written.value());
}

RoutineCorrectionResult correct(const QString& occurrenceID, const RoutineCorrectionTarget& target,
                                const QDateTime& at, const TaskCalendar& calendar,
                                Platform::UserDefaults& defaults)
{
    const std::lock_guard lock(storageLock());
    RoutineResponseArchive archive = archiveUnlocked(defaults);
    const RoutineCorrectionResult result = archive.correct(occurrenceID, target, at, calendar);
    if (result == RoutineCorrectionResult::corrected)
        saveUnlocked(archive, defaults);
    return result;
}

} // namespace RoutineResponseStore
