/*
 * Loads the archive from user defaults one record at a time and writes it back as a single
 * document. Loading can itself write, when it swaps a damaged document for the records that did
 * read, so a load needs the lock as much as a save does. A correction runs the full cycle under
 * one hold of that lock: load, change the copy, save if it changed.
 */
#include "Model/Routines/RoutineResponseStore.h"

#include "Model/Routines/DamagedRoutineDocument.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

namespace RoutineResponseStore {

std::mutex& storageLock()
{
    // Initialised once, on the first call, even when several threads call at the same time.
    static std::mutex lock;
    return lock;
}

namespace {

// The records that read, each on its own, and why the others did not; an empty problem when
// the whole document read.
struct Reading {
    RoutineResponseArchive archive;
    QString problem;
};

Reading readable(const QByteArray& data)
{
    const auto parsed = Platform::parseJson(data);
    if (!parsed)
        return {{}, parsed.error().message};
    const Platform::JsonDecoder root(parsed.value());
    const Platform::JsonDecoder list = root.member(u"records");
    const qsizetype count = list.count();
    // Tested after the member and its count were asked for, because a missing or mistyped list is
    // recorded on the way.
    if (!root.ok())
        return {{}, root.error().message};
    Reading reading;
    QStringList problems;
    for (qsizetype i = 0; i < count; ++i) {
        // A decoder of its own per record, so one failure does not mark the next record as failed;
        // the path still tells where it happened.
        const Platform::JsonDecoder item(list.element(i).value(), list.element(i).path());
        const RoutineNotificationRecord record = RoutineNotificationRecord::fromJson(item);
        if (item.ok())
            reading.archive.records.append(record);
        else
            problems.append(item.error().message);
    }
    reading.problem = problems.join(u"; ");
    return reading;
}

} // namespace

RoutineResponseArchive archiveUnlocked(Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(QLatin1String(storageKey));
    if (!data)
        return {};
    Reading reading = readable(*data);
    // The readable records replace the document once it is kept beside, so it is kept once.
    if (!reading.problem.isEmpty() &&
        DamagedRoutineDocument::setAside(defaults, QLatin1String(storageKey), *data,
                                         reading.problem))
        saveUnlocked(reading.archive, defaults);
    // `return` does not move a member of a local by itself; without the move the archive would be
    // copied.
    return std::move(reading.archive);
}

void saveUnlocked(const RoutineResponseArchive& archive, Platform::UserDefaults& defaults)
{
    const auto written = Platform::writeJson(archive.toJson());
    if (written)
        defaults.setData(QLatin1String(storageKey), written.value());
}

// Not built on `update`, which saves whatever the change returns; here a refused correction skips
// the write.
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
