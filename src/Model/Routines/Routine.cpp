/*
 * Works out a routine's starts on a day, changes its timing from a given day on, and converts it
 * to and from JSON. For the starts, `timing` picks the change in force, its clock time is placed
 * on the day, and `startsFrom` adds the repetitions that still fall on it. `make`, `fromJson` and
 * `replaceTiming` all pass the timing history through `normalizedTimingChanges`. Faults met while
 * decoding collect in the decoder rather than in the routine, so its state has to be consulted
 * before the result is used.
 */
#include "Model/Routines/Routine.h"

#include "Model/Common/ClockTimeOnDay.h"
#include "Model/Common/JsonRawCase.h"
#include "Model/Common/StableID.h"
#include "Model/Routines/RoutineFieldRules.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskScheduleDay.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

#include <algorithm>
#include <map>

using Platform::JsonDecoder;
using Platform::JsonValue;

namespace {

// Counted from the first start, with the end included: from 08:00, `h12` gives 08:00 and 20:00,
// and `h5` gives 08:00, 13:00 and 18:00.
constexpr qint64 repetitionWindowMinutes = 720;

QDate dateOf(const TaskScheduleDay& day)
{
    return QDate(int(day.year()), int(day.month()), int(day.day()));
}

// The first start, then one every step of the repetition up to twelve hours after it, of those
// `onTheDay` keeps.
template <class OnTheDay>
QList<QDateTime> startsFrom(const std::optional<QDateTime>& first, IntraDailyFrequency intraDaily,
                            const OnTheDay& onTheDay)
{
    if (!first)
        return {};
    const std::optional<int> step = stepMinutes(intraDaily);
    // Without a step the last offset is 0, so the loop runs once, for the first start; the stride
    // of 1 then only serves to end it.
    const qint64 lastOffset = step ? repetitionWindowMinutes : 0;
    const qint64 stride = step.value_or(1);
    QList<QDateTime> starts;
    for (qint64 offset = 0; offset <= lastOffset; offset += stride) {
        const QDateTime start = first->addSecs(offset * 60);
        // Offsets may run past midnight, and `onTheDay` drops what lands there: `h3` from 20:00
        // tries 20:00, 23:00, 02:00, 05:00 and 08:00 and keeps the first two.
        if (start.isValid() && onTheDay(start))
            starts.append(start);
    }
    return starts;
}

// A member that, when present and not null, must be of the decoder's type; else `fallback`.
bool optionalBool(const JsonDecoder& in, QStringView key, bool fallback)
{
    const auto member = in.optionalMember(key);
    return member ? member->boolean() : fallback;
}

qint64 optionalInteger(const JsonDecoder& in, QStringView key, qint64 fallback)
{
    const auto member = in.optionalMember(key);
    return member ? member->integer() : fallback;
}

// After a present value that names no case, the fallback only fills the field: the fault is
// already recorded in the decoder.
template <RawValueEnum E> E optionalCase(const JsonDecoder& in, QStringView key, E fallback)
{
    const auto member = in.optionalMember(key);
    return member ? decodeRawCase<E>(*member).value_or(fallback) : fallback;
}

// A start day key that does not read, whatever its type, is no start day.
QString lenientDayKey(const JsonDecoder& in)
{
    const auto member = in.optionalMember(u"recurrenceStartDayKey");
    // The type is tested on the raw value, because asking the decoder for a string would record a
    // fault and fail the whole routine.
    if (!member || !member->value().isString())
        return {};
    return RoutineFieldRules::canonicalDayKey(member->value().toString());
}

// A timing history that does not read as a whole is an empty one; read apart, so that its
// faults do not fail the routine.
QList<RoutineTimingChange> lenientTimingChanges(const JsonDecoder& in)
{
    const auto member = in.optionalMember(u"timingChanges");
    if (!member)
        return {};
    // One unreadable entry among several discards them all, and the base timing then applies to
    // every day.
    const JsonDecoder apart(member->value(), member->path());
    QList<RoutineTimingChange> changes;
    for (qsizetype i = 0; i < apart.count(); ++i)
        changes.append(RoutineTimingChange::fromJson(apart.element(i)));
    if (!apart.ok())
        return {};
    return Routine::normalizedTimingChanges(changes);
}

// Values outside 1-7 dropped, each once, ascending.
std::optional<QList<qint64>> activeWeekdaysFrom(const JsonDecoder& in)
{
    const auto member = in.optionalMember(u"activeWeekdays");
    if (!member)
        return std::nullopt;
    // An absent key stays distinct from an empty list: [9] gives an empty list, not none, and [7,
    // 2, 2, 0] gives [2, 7].
    QList<qint64> weekdays;
    for (qsizetype i = 0; i < member->count(); ++i) {
        const qint64 weekday = member->element(i).integer();
        if (weekday >= 1 && weekday <= 7 && !weekdays.contains(weekday))
            weekdays.append(weekday);
    }
    std::sort(weekdays.begin(), weekdays.end());
    return weekdays;
}

// A built-in routine's id is also the raw value of its kind; an id that names no kind, such as a
// user routine's UUID, gets 15 minutes.
qint64 defaultDurationFor(const QString& id)
{
    const std::optional<SystemRoutineKind> kind = fromRaw<SystemRoutineKind>(id);
    return kind ? defaultDurationMinutes(*kind) : 15;
}

} // namespace

// `fromJson` does not come through here but applies the same rules field by field, so a rule added
// to one has to be added to the other.
Routine Routine::make(Routine fields)
{
    fields.startHour = RoutineFieldRules::clampedHour(fields.startHour);
    fields.startMinute = RoutineFieldRules::clampedMinute(fields.startMinute);
    fields.recurrenceStartDayKey = RoutineFieldRules::canonicalDayKey(fields.recurrenceStartDayKey);
    fields.timingChanges = normalizedTimingChanges(fields.timingChanges);
    return fields;
}

Routine Routine::newUserRoutine(const QString& name)
{
    return make({.id = newStableID(), .name = name});
}

QList<RoutineTimingChange>
Routine::normalizedTimingChanges(const QList<RoutineTimingChange>& changes)
{
    // The map does two jobs: assigning by day lets the later entry win, and walking it yields the
    // days in ascending order. Entries for the 5th, the 1st and the 5th again come out as the 1st,
    // then the second entry of the 5th.
    std::map<TaskScheduleDay, RoutineTimingChange> byDay;
    for (const RoutineTimingChange& change : changes) {
        const std::optional<TaskScheduleDay> day =
            TaskScheduleDay::fromRaw(change.effectiveFromDayKey);
        if (!day)
            continue;
        const RoutineTiming timing = RoutineFieldRules::clampedTiming(change.timing());
        byDay.insert_or_assign(*day,
                               RoutineTimingChange{day->rawValue(), timing.startHour,
                                                   timing.startMinute, timing.durationMinutes});
    }
    QList<RoutineTimingChange> normalized;
    for (const auto& [day, change] : byDay)
        normalized.append(change);
    return normalized;
}

const QSet<QString>& Routine::spiritualIDs()
{
    static const QSet<QString> ids{QStringLiteral("pray"), QStringLiteral("bible")};
    return ids;
}

// Scans the whole history instead of relying on its order, since the field is public and may hold
// unsorted or unreadable entries. With changes on the 3rd and the 10th, the 7th takes that of the
// 3rd, and the 2nd takes the base fields.
RoutineTiming Routine::timing(const TaskScheduleDay& day) const
{
    std::optional<TaskScheduleDay> latestDay;
    const RoutineTimingChange* latest = nullptr;
    for (const RoutineTimingChange& change : timingChanges) {
        const std::optional<TaskScheduleDay> changeDay =
            TaskScheduleDay::fromRaw(change.effectiveFromDayKey);
        if (!changeDay || *changeDay > day)
            continue;
        // Strictly later, so the first of two entries for one day stays, whereas
        // `normalizedTimingChanges` keeps the last; on a normalised history the two agree.
        if (!latestDay || *changeDay > *latestDay) {
            latestDay = changeDay;
            latest = &change;
        }
    }
    const RoutineTiming base{startHour, startMinute, durationMinutes};
    return RoutineFieldRules::clampedTiming(latest ? latest->timing() : base);
}

std::optional<QDateTime> Routine::firstScheduledAt(const QDateTime& date,
                                                   const TaskCalendar& calendar) const
{
    // The day has to be known first: it selects the timing, whose clock time is then placed on
    // that same day.
    const TaskScheduleDay day = calendar.day(date);
    const RoutineTiming start = timing(day);
    return clockTimeOnDay(dateOf(day), int(start.startHour), int(start.startMinute),
                          calendar.timeZone());
}

QList<QDateTime> Routine::intradayOccurrenceStarts(const QDateTime& date,
                                                   const TaskCalendar& calendar) const
{
    return startsFrom(firstScheduledAt(date, calendar), intraDaily,
                      [&](const QDateTime& start) { return calendar.isSameDay(start, date); });
}

// Both arguments must describe the same day: `day` selects the timing and filters the starts,
// while `times` supplies the instant of the first one.
QList<QDateTime> Routine::intradayOccurrenceStarts(const TaskCalendar::Day& day,
                                                   const ClockTimesOnDay& times) const
{
    const RoutineTiming start = timing(day.day);
    return startsFrom(times.at(int(start.startHour), int(start.startMinute)), intraDaily,
                      [&day](const QDateTime& instant) { return day.contains(instant); });
}

void Routine::replaceTiming(const RoutineTiming& newTiming, const QDateTime& from,
                            const TaskCalendar& calendar)
{
    const TaskScheduleDay day = calendar.day(from);
    const std::optional<TaskScheduleDay> startDay = TaskScheduleDay::fromRaw(recurrenceStartDayKey);
    // The start day only moves back: a routine due to begin on the 10th begins on the 7th when its
    // timing changes from the 7th. An empty or earlier start day stays.
    if (startDay && *startDay > day)
        recurrenceStartDayKey = day.rawValue();
    QList<RoutineTimingChange> kept;
    // Normalising first drops the keys that do not read as a day, which the unchecked dereference
    // below depends on.
    for (const RoutineTimingChange& change : normalizedTimingChanges(timingChanges)) {
        if (*TaskScheduleDay::fromRaw(change.effectiveFromDayKey) < day)
            kept.append(change);
    }
    // The new entry goes last, behind entries of strictly earlier days, so the history stays
    // sorted with one entry a day. With changes on the 3rd, 7th and 12th, replacing from the 7th
    // leaves the 3rd and the new 7th.
    const RoutineTiming clamped = RoutineFieldRules::clampedTiming(newTiming);
    kept.append({day.rawValue(), clamped.startHour, clamped.startMinute, clamped.durationMinutes});
    timingChanges = kept;
}

JsonValue Routine::toJson() const
{
    JsonValue::Object object{
        {"id", id},
        {"name", name},
        {"isSystem", isSystem},
        {"isEnabled", isEnabled},
        {"startHour", startHour},
        {"startMinute", startMinute},
        {"durationMinutes", durationMinutes},
    };
    // Keys are written in the order they are appended, which is why the conditional ones are added
    // here, between the fixed ones.
    if (!recurrenceStartDayKey.isEmpty())
        object.emplace_back("recurrenceStartDayKey", recurrenceStartDayKey);
    if (!timingChanges.isEmpty()) {
        JsonValue::Array changes;
        for (const RoutineTimingChange& change : timingChanges)
            changes.push_back(change.toJson());
        object.emplace_back("timingChanges", std::move(changes));
    }
    // Worked out from the id at writing time; no field holds it.
    object.emplace_back("isSpiritual", spiritualIDs().contains(id));
    object.emplace_back("extraDaily", rawValue(extraDaily));
    // An empty list is still written, as an empty array, so that reading back can tell it from an
    // absent one.
    if (activeWeekdays) {
        JsonValue::Array weekdays;
        for (const qint64 value : *activeWeekdays)
            weekdays.push_back(value);
        object.emplace_back("activeWeekdays", std::move(weekdays));
    }
    object.emplace_back("weekday", weekday);
    object.emplace_back("dayOfMonth", dayOfMonth);
    object.emplace_back("month", month);
    object.emplace_back("monthDay", monthDay);
    object.emplace_back("intraDaily", rawValue(intraDaily));
    object.emplace_back("notify", notify);
    return object;
}

Routine Routine::fromJson(const JsonDecoder& in)
{
    Routine routine;
    // The id has to be read before the duration, whose default is looked up by it.
    routine.id = in.member(u"id").string();
    const auto name = in.optionalMember(u"name");
    routine.name = name ? name->string() : QStringLiteral("Nova rotina");
    routine.isSystem = optionalBool(in, u"isSystem", false);
    routine.isEnabled = optionalBool(in, u"isEnabled", true);
    routine.startHour = RoutineFieldRules::clampedHour(optionalInteger(in, u"startHour", 9));
    routine.startMinute = RoutineFieldRules::clampedMinute(optionalInteger(in, u"startMinute", 0));
    routine.durationMinutes = RoutineFieldRules::atLeastOneMinute(
        optionalInteger(in, u"durationMinutes", defaultDurationFor(routine.id)));
    routine.recurrenceStartDayKey = lenientDayKey(in);
    routine.timingChanges = lenientTimingChanges(in);
    routine.extraDaily = optionalCase(in, u"extraDaily", ExtraDailyFrequency::everyDay);
    routine.activeWeekdays = activeWeekdaysFrom(in);
    routine.weekday = optionalInteger(in, u"weekday", 2);
    routine.dayOfMonth = optionalInteger(in, u"dayOfMonth", 1);
    routine.month = optionalInteger(in, u"month", 1);
    routine.monthDay = optionalInteger(in, u"monthDay", 1);
    routine.intraDaily = optionalCase(in, u"intraDaily", IntraDailyFrequency::once);
    routine.notify = optionalBool(in, u"notify", true);
    return routine;
}
