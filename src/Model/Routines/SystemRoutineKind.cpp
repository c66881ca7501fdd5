/*
 * Holds the fixed data of the built-in routines in one table indexed by enum value, and derives
 * titles, default routines and the limits on edits from it. `defaultRoutine` turns a row into a
 * complete routine, which also stands in as the existing one when an edit arrives for a built-in
 * routine that is not stored. `restrictingSystemEdits` then merges the edit with the existing
 * routine field by field.
 */
#include "Model/Routines/SystemRoutineKind.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineFieldRules.h"
#include "Model/Tasks/TaskScheduleDay.h"

namespace {

// Titles are UTF-8 literals, because a `QString` could not be part of this compile-time table.
struct Catalogue {
    SystemRoutineKind kind;
    const char* title;
    const char* legacyTitle;
    int startHour;
    int startMinute;
    int durationMinutes;
    IntraDailyFrequency intraDaily;
};

// A row's position must equal the value of its case. The title and legacy title are the same where
// the name did not change.
constexpr std::array<Catalogue, 10> catalogue{{
    {SystemRoutineKind::water, "Beber Água", "Beber Agua", 9, 0, 5, IntraDailyFrequency::h1},
    {SystemRoutineKind::lunch, "Almoçar", "Almocar", 12, 0, 30, IntraDailyFrequency::once},
    {SystemRoutineKind::dinner, "Jantar", "Jantar", 19, 0, 30, IntraDailyFrequency::once},
    {SystemRoutineKind::sunlight, "Tomar Sol", "Tomar Sol", 10, 0, 15, IntraDailyFrequency::once},
    {SystemRoutineKind::snack, "Lanche", "Lanche", 16, 0, 15, IntraDailyFrequency::once},
    {SystemRoutineKind::physicalActivity, "Atividade Física", "Atividade Fisica", 18, 0, 30,
     IntraDailyFrequency::once},
    {SystemRoutineKind::workStart, "Iniciar Expediente", "Iniciar Expediente", 9, 0, 5,
     IntraDailyFrequency::once},
    {SystemRoutineKind::workEnd, "Encerrar Expediente", "Encerrar Expediente", 18, 0, 5,
     IntraDailyFrequency::once},
    {SystemRoutineKind::pray, "Orar", "Orar", 7, 0, 15, IntraDailyFrequency::once},
    {SystemRoutineKind::bible, "Ler a Bíblia", "Ler a Biblia", 7, 10, 30,
     IntraDailyFrequency::once},
}};

// Swapping the lunch and dinner rows would put value 2 at index 1 and stop the build.
constexpr bool catalogueInCaseOrder()
{
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].kind != SystemRoutineKind(i))
            return false;
    }
    return true;
}
static_assert(catalogueInCaseOrder(), "the catalogue is looked up by case");

// Indexes without a bounds check, so a new enum case needs its row and a larger array size; the
// compile-time check walks the rows, not the cases.
const Catalogue& entryOf(SystemRoutineKind kind)
{
    return catalogue[std::size_t(kind)];
}

// The edited timing history with every change given the duration the stored routine has on
// its day; changes whose key reads as no day are dropped.
QList<RoutineTimingChange> withStoredDurations(const QList<RoutineTimingChange>& edited,
                                               const Routine& existing)
{
    QList<RoutineTimingChange> changes;
    for (const RoutineTimingChange& change : edited) {
        const std::optional<TaskScheduleDay> day =
            TaskScheduleDay::fromRaw(change.effectiveFromDayKey);
        if (!day)
            continue;
        // Day and time come from the edit, the length from the stored routine: a change to 7:30
        // for 90 minutes, on a day where the stored routine lasts 15, is kept as 7:30 for 15.
        changes.append(
            {day->rawValue(), RoutineFieldRules::clampedHour(change.startHour),
             RoutineFieldRules::clampedMinute(change.startMinute),
             RoutineFieldRules::atLeastOneMinute(existing.timing(*day).durationMinutes)});
    }
    return Routine::normalizedTimingChanges(changes);
}

} // namespace

QString title(SystemRoutineKind kind)
{
    return QString::fromUtf8(entryOf(kind).title);
}

QString legacyTitle(SystemRoutineKind kind)
{
    return QString::fromUtf8(entryOf(kind).legacyTitle);
}

qint64 defaultDurationMinutes(SystemRoutineKind kind)
{
    return entryOf(kind).durationMinutes;
}

// Fields not named here keep the defaults of the argument type.
Routine defaultRoutine(SystemRoutineKind kind)
{
    const Catalogue& entry = entryOf(kind);
    return Routine::make({
        .id = rawValue(kind),
        .name = title(kind),
        .isSystem = true,
        .isEnabled = true,
        .startHour = entry.startHour,
        .startMinute = entry.startMinute,
        .durationMinutes = entry.durationMinutes,
        .intraDaily = entry.intraDaily,
    });
}

// Takes from the edit whether the routine is enabled, its start time, the days and times of its
// timing changes and `notify`; the intra-daily frequency is taken for water only. The rest comes
// from `existing`. Renaming a stored "Almoçar" of 30 minutes and moving it to 13:00 for 60 gives
// "Almoçar" at 13:00 for 30.
Routine restrictingSystemEdits(SystemRoutineKind kind, const Routine& edited,
                               const Routine& existing)
{
    return Routine::make({
        .id = existing.id,
        .name = existing.name,
        .isSystem = existing.isSystem,
        .isEnabled = edited.isEnabled,
        .startHour = RoutineFieldRules::clampedHour(edited.startHour),
        .startMinute = RoutineFieldRules::clampedMinute(edited.startMinute),
        .durationMinutes = existing.durationMinutes,
        .recurrenceStartDayKey = RoutineFieldRules::canonicalDayKey(existing.recurrenceStartDayKey),
        .timingChanges = withStoredDurations(edited.timingChanges, existing),
        .extraDaily = existing.extraDaily,
        .activeWeekdays = existing.activeWeekdays,
        .weekday = existing.weekday,
        .dayOfMonth = existing.dayOfMonth,
        .month = existing.month,
        .monthDay = existing.monthDay,
        .intraDaily = kind == SystemRoutineKind::water ? edited.intraDaily : existing.intraDaily,
        .notify = edited.notify,
    });
}
