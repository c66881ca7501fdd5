/*
 * Pins down the Routine value type: its defaults, the ranges its fields are held to, its timing
 * history, the start times it yields for a day and its JSON form. Values enter in three ways that
 * differ in strictness: a plain aggregate keeps what it is given, Routine::make corrects some
 * fields, and decoding corrects more or rejects the routine. Later reads of the timing clamp
 * again, so the tests check both the stored fields and what timing returns. The tests on built-in
 * routines cover their catalogue and which parts of an edit they accept. Every date is computed in
 * a fixed São Paulo calendar, independent of the machine's own zone.
 */
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineEditorPolicy.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskScheduleDay.h"
#include "RawCaseExpectations.h"
#include "RoutineJson.h"

#include <QUuid>
#include <gtest/gtest.h>

using RoutineJson::decoded;

namespace {

const QTimeZone saoPaulo("America/Sao_Paulo");
// Built from saoPaulo, so it has to stay below it: objects at namespace scope in one file are
// initialised in order of definition.
const TaskCalendar calendar(saoPaulo, Qt::Sunday);

QDateTime local(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), saoPaulo);
}

// Takes the numbers and the key as they are, out of range or not, so tests can feed bad history to
// the code that cleans it.
RoutineTimingChange change(const char* key, qint64 hour, qint64 minute, qint64 duration)
{
    return {QString::fromLatin1(key), hour, minute, duration};
}

// Converts to São Paulo time first, so the texts do not depend on the zone in which the starts are
// expressed.
QStringList times(const QList<QDateTime>& starts)
{
    QStringList texts;
    for (const QDateTime& start : starts)
        texts.append(start.toTimeZone(saoPaulo).toString(u"HH:mm"));
    return texts;
}

} // namespace

TEST(RoutineFrequencies, RawValuesAndTitles)
{
    RawCaseExpectations::expectRawValues<ExtraDailyFrequency>(
        {"everyDay", "alternateDays", "weekday", "dayOfMonth", "dayOfYear"});
    RawCaseExpectations::expectRawValues<IntraDailyFrequency>(
        {"once", "min15", "min30", "h1", "h2", "h3", "h4", "h5", "h6", "h8", "h12"});
    // Raw values are matched by exact case, and there is no step of seven hours.
    RawCaseExpectations::expectNoCase<IntraDailyFrequency>({"Once", "h7", ""});
    const QStringList titles{"1x ao dia", "15 em 15 min", "30 em 30 min", "1 em 1 h",
                             "2 em 2 h",  "3 em 3 h",     "4 em 4 h",     "5 em 5 h",
                             "6 em 6 h",  "8 em 8 h",     "12 em 12 h"};
    // The 0 stands for the missing step of once, for which stepMinutes returns nothing.
    const QList<int> steps{0, 15, 30, 60, 120, 180, 240, 300, 360, 480, 720};
    const auto cases = allCases<IntraDailyFrequency>();
    // Titles and steps are paired with the cases by position. A new frequency needs an entry in
    // both lists at the same place, or the index runs past their end.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(title(cases[i]), titles[qsizetype(i)]);
        EXPECT_EQ(stepMinutes(cases[i]).value_or(0), steps[qsizetype(i)]);
    }
}

TEST(SystemRoutineKind, CatalogueOfBuiltInRoutines)
{
    RawCaseExpectations::expectRawValues<SystemRoutineKind>(
        {"water", "lunch", "dinner", "sunlight", "snack", "physicalActivity", "workStart",
         "workEnd", "pray", "bible"});
    RawCaseExpectations::expectNoCase<SystemRoutineKind>({"Water", "custom"});
    struct Case {
        SystemRoutineKind kind;
        const char* title;
        const char* legacy;
        qint64 hour, minute, duration;
        IntraDailyFrequency intraDaily;
    };
    // A selection of the catalogue. The titles of workEnd have no accents to lose, so its current
    // and legacy titles are equal.
    const Case cases[] = {
        {SystemRoutineKind::water, "Beber Água", "Beber Agua", 9, 0, 5, IntraDailyFrequency::h1},
        {SystemRoutineKind::lunch, "Almoçar", "Almocar", 12, 0, 30, IntraDailyFrequency::once},
        {SystemRoutineKind::physicalActivity, "Atividade Física", "Atividade Fisica", 18, 0, 30,
         IntraDailyFrequency::once},
        {SystemRoutineKind::workEnd, "Encerrar Expediente", "Encerrar Expediente", 18, 0, 5,
         IntraDailyFrequency::once},
        {SystemRoutineKind::bible, "Ler a Bíblia", "Ler a Biblia", 7, 10, 30,
         IntraDailyFrequency::once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(title(c.kind), QString::fromUtf8(c.title));
        EXPECT_EQ(legacyTitle(c.kind), QString::fromUtf8(c.legacy));
        const Routine routine = defaultRoutine(c.kind);
        // Fields not named here keep the defaults of Routine, and the comparison covers them too:
        // a built-in routine that differed in its weekday, for example, would fail.
        const Routine expected{.id = rawValue(c.kind),
                               .name = QString::fromUtf8(c.title),
                               .isSystem = true,
                               .startHour = c.hour,
                               .startMinute = c.minute,
                               .durationMinutes = c.duration,
                               .intraDaily = c.intraDaily};
        EXPECT_EQ(routine, expected);
    }
    EXPECT_EQ(Routine::spiritualIDs(), (QSet<QString>{"pray", "bible"}));
}

TEST(Routine, NewUserRoutineAndDurationOptions)
{
    const Routine routine = Routine::newUserRoutine(" Banho ");
    // QUuid gives a null id for text it cannot parse, so this proves the id is a UUID. The next
    // check requires it in upper case.
    EXPECT_FALSE(QUuid::fromString(routine.id).isNull());
    EXPECT_EQ(routine.id, routine.id.toUpper());
    // The spaces around the name are kept; creating a routine does not trim.
    EXPECT_EQ(routine, (Routine{.id = routine.id, .name = " Banho "}));
    EXPECT_NE(Routine::newUserRoutine("a").id, Routine::newUserRoutine("a").id);

    const QList<qint64> options = RoutineEditorPolicy::durationOptions();
    // Steps of 5 minutes up to an hour, then steps of 15 up to three hours: 12 + 8 = 20 choices.
    EXPECT_EQ(options, (QList<qint64>{5,  10, 15, 20, 25,  30,  35,  40,  45,  50,
                                      55, 60, 75, 90, 105, 120, 135, 150, 165, 180}));
}

TEST(Routine, MakeBringsFieldsIntoRange)
{
    const Routine routine = Routine::make({.id = "x",
                                           .startHour = 30,
                                           .startMinute = -5,
                                           .durationMinutes = 0,
                                           .recurrenceStartDayKey = "2026-3-07",
                                           .timingChanges = {change("2026-01-05", 8, 0, 15)}});
    EXPECT_EQ(routine.startHour, 23);
    EXPECT_EQ(routine.startMinute, 0);
    EXPECT_EQ(routine.durationMinutes, 0); // kept; every timing read raises it
    // A day key needs two digits for month and day, so "2026-3-07" is cleared rather than
    // repaired.
    EXPECT_EQ(routine.recurrenceStartDayKey, "");
    // The only change begins on 5 January 2026, so a day in 2025 falls back to the routine's own
    // duration, and the 0 kept there is read as 1.
    EXPECT_EQ(routine.timing(TaskScheduleDay(2025, 1, 1)).durationMinutes, 1);
    EXPECT_EQ(Routine::make({.recurrenceStartDayKey = "2026-03-07"}).recurrenceStartDayKey,
              "2026-03-07");
}

TEST(Routine, TimingHistoryIsNormalisedToOneChangeADayOldestFirst)
{
    const QList<RoutineTimingChange> normalized = Routine::normalizedTimingChanges({
        change("2026-1-5", 8, 0, 15),
        change("2026-01-05", 7, 30, 15),
        change("not a day", 6, 0, 15),
        change("2025-12-31", 25, 70, 0),
    });
    // "2026-1-5" and "not a day" are dropped as invalid keys. The other two are sorted by day, and
    // 25:70 for 0 minutes becomes 23:59 for 1.
    EXPECT_EQ(normalized, (QList<RoutineTimingChange>{change("2025-12-31", 23, 59, 1),
                                                      change("2026-01-05", 7, 30, 15)}));
    // A later change of the same day replaces the earlier one.
    EXPECT_EQ(Routine::normalizedTimingChanges(
                  {change("2026-01-05", 7, 0, 10), change("2026-01-05", 8, 0, 20)}),
              (QList<RoutineTimingChange>{change("2026-01-05", 8, 0, 20)}));

    const Routine routine{
        .startHour = 9, .startMinute = 0, .durationMinutes = 15, .timingChanges = normalized};
    // A change holds from its own day until the next one begins. 4 January still follows the
    // change of 31 December, 5 January follows the new one, and 30 December comes before both and
    // gets the routine's own 9:00.
    EXPECT_EQ(routine.timing(TaskScheduleDay(2026, 1, 4)), (RoutineTiming{23, 59, 1}));
    EXPECT_EQ(routine.timing(TaskScheduleDay(2026, 1, 5)), (RoutineTiming{7, 30, 15}));
    EXPECT_EQ(routine.timing(TaskScheduleDay(2025, 12, 30)), (RoutineTiming{9, 0, 15}));
}

TEST(Routine, TimingTakesTheFirstListedChangeOfTheLatestDay)
{
    // Only a history that bypassed normalisation holds two changes of one day.
    const Routine routine{.startHour = 40,
                          .durationMinutes = -3,
                          .timingChanges = {change("2026-01-05", 7, 0, 10),
                                            change("2026-01-05", 8, 0, 20),
                                            change("2026-02-01", 6, 0, 5)}};
    // The February change is not yet in force, so 5 January is the latest day that counts, and its
    // first entry, 7:00, wins over 8:00.
    EXPECT_EQ(routine.timing(TaskScheduleDay(2026, 1, 20)), (RoutineTiming{7, 0, 10}));
    // No change applies yet. The routine's own 40 and -3 were never corrected on creation, so
    // timing itself turns them into 23:00 for 1 minute.
    EXPECT_EQ(routine.timing(TaskScheduleDay(2026, 1, 1)), (RoutineTiming{23, 0, 1}));
}

TEST(Routine, ReplaceTimingKeepsEarlierDaysAndDropsLaterChanges)
{
    Routine routine{
        .startHour = 9,
        .durationMinutes = 15,
        .recurrenceStartDayKey = "2026-01-08",
        .timingChanges = {change("2026-01-01", 8, 0, 15), change("2026-01-10", 11, 0, 30)}};
    // 23:30 in São Paulo is already 02:30 on 6 January in UTC, so the day of the change has to
    // come from the calendar. The change of 10 January lies after it and is dropped.
    routine.replaceTiming({10, 0, 20}, local(2026, 1, 5, 23, 30), calendar);
    EXPECT_EQ(routine.timingChanges, (QList<RoutineTimingChange>{change("2026-01-01", 8, 0, 15),
                                                                 change("2026-01-05", 10, 0, 20)}));
    // The routine's own timing is left alone, because days before the first change still use it.
    EXPECT_EQ(routine.startHour, 9);
    EXPECT_EQ(routine.durationMinutes, 15);
    // The start day moved back to the day the new timing begins.
    EXPECT_EQ(routine.recurrenceStartDayKey, "2026-01-05");

    // Same day as the previous call, so that day's entry is replaced instead of doubled, and the
    // values are clamped to 23:59 for 1 minute.
    routine.replaceTiming({25, 61, 0}, local(2026, 1, 5, 8), calendar);
    EXPECT_EQ(routine.timingChanges.back(), change("2026-01-05", 23, 59, 1));
    routine.replaceTiming({7, 0, 5}, local(2026, 1, 20, 8), calendar);
    // The start day only moves back, never forward: a change from 20 January leaves it at the 5th.
    // The history now holds 1, 5 and 20 January.
    EXPECT_EQ(routine.recurrenceStartDayKey, "2026-01-05");
    EXPECT_EQ(routine.timingChanges.size(), 3);
}

TEST(Routine, StartsWithinADay)
{
    struct Case {
        const char* name;
        Routine routine;
        QDateTime date;
        QStringList starts;
    };
    // The date only selects the day; its time of day does not matter. Asked at 15:00 or at 23:59,
    // a routine still lists starts that have already passed. In the last case the change to 20:30
    // replaces the routine's own 7:00 as the first start, and the next step after 22:30 would fall
    // past midnight.
    const Case cases[] = {
        {"once", {.startHour = 7, .startMinute = 10}, local(2026, 3, 4, 15), {"07:10"}},
        {"hourly until midnight",
         {.startHour = 22, .intraDaily = IntraDailyFrequency::h1},
         local(2026, 3, 4, 1),
         {"22:00", "23:00"}},
        {"twice in twelve hours",
         {.startHour = 7, .intraDaily = IntraDailyFrequency::h12},
         local(2026, 3, 4, 23, 59),
         {"07:00", "19:00"}},
        {"the timing of the day",
         {.startHour = 7,
          .timingChanges = {change("2026-03-04", 20, 30, 5)},
          .intraDaily = IntraDailyFrequency::h2},
         local(2026, 3, 4, 8),
         {"20:30", "22:30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(times(c.routine.intradayOccurrenceStarts(c.date, calendar)), c.starts);
    }
    const Routine everyQuarter{.startHour = 0, .intraDaily = IntraDailyFrequency::min15};
    // Starts stop twelve hours after the first one, with the end included: 12 × 4 + 1 = 49. A full
    // day of quarter hours would give 96.
    EXPECT_EQ(everyQuarter.intradayOccurrenceStarts(local(2026, 3, 4, 9), calendar).size(), 49);
    const Routine hourly{.startHour = 6, .intraDaily = IntraDailyFrequency::h1};
    const QList<QDateTime> starts = hourly.intradayOccurrenceStarts(local(2026, 3, 4, 9), calendar);
    // The same limit for an hourly routine: 6:00 to 18:00 is twelve steps and thirteen starts.
    // Midnight cuts the list short when it comes sooner, as in the case that begins at 22:00.
    ASSERT_EQ(starts.size(), 13);
    EXPECT_EQ(starts.back(), local(2026, 3, 4, 18));
}

TEST(Routine, FirstStartOnADayWhereTheClocksChange)
{
    // São Paulo skipped from 00:00 to 01:00 on 4 November 2018 and went back from 00:00 to
    // 23:00 on 17 February 2019.
    const Routine atMidnightHalf{.startHour = 0, .startMinute = 30};
    // 00:30 does not exist on this day. 03:00 UTC is 01:00 local time, the first moment after the
    // gap, and not 01:30, which moving the time forward by the skipped hour would give.
    EXPECT_EQ(atMidnightHalf.firstScheduledAt(local(2018, 11, 4, 12), calendar),
              QDateTime(QDate(2018, 11, 4), QTime(3, 0), QTimeZone::utc()));
    const Routine lateEvening{.startHour = 23, .startMinute = 30};
    // 23:30 happens twice on 16 February. The first pass, still at two hours behind UTC, is 01:30
    // UTC; the second would be 02:30.
    EXPECT_EQ(lateEvening.firstScheduledAt(local(2019, 2, 16, 12), calendar),
              QDateTime(QDate(2019, 2, 17), QTime(1, 30), QTimeZone::utc()));
    EXPECT_EQ(lateEvening.firstScheduledAt(local(2026, 3, 4, 12), calendar),
              local(2026, 3, 4, 23, 30));
}

TEST(RoutineJsonForm, AnObjectWithOnlyAnIdTakesTheDefaults)
{
    const auto routine = decoded<Routine>(R"({"id":"pray"})");
    ASSERT_TRUE(routine.has_value());
    // The id does not turn this into a built-in routine: isSystem stays false and the name is the
    // general default, not Orar.
    EXPECT_EQ(*routine, (Routine{.id = "pray", .name = "Nova rotina", .durationMinutes = 15}));
    // The default duration does depend on the id: 30 minutes for bible against 15 for pray.
    EXPECT_EQ(decoded<Routine>(R"({"id":"bible"})")->durationMinutes, 30);
    // A null name counts as missing, while an empty one is a value and is kept.
    EXPECT_EQ(decoded<Routine>(R"({"id":"mine","name":null})")->name, "Nova rotina");
    EXPECT_EQ(decoded<Routine>(R"({"id":"mine","name":""})")->name, "");
}

TEST(RoutineJsonForm, ValuesAreBroughtIntoRangeOnReading)
{
    // hasStartTime and isSpiritual hold text here without failing the routine, so neither is read,
    // although isSpiritual is among the keys written.
    const auto routine = decoded<Routine>(
        R"({"id":"x","startHour":30,"startMinute":-5,"durationMinutes":0,
            "recurrenceStartDayKey":"2026-02-30","activeWeekdays":[9,3,1,3,0],
            "timingChanges":[{"effectiveFromDayKey":"2026-01-05","startHour":7,
                              "startMinute":30,"durationMinutes":15}],
            "extraDaily":"alternateDays","hasStartTime":"ignored","isSpiritual":"ignored"})");
    ASSERT_TRUE(routine.has_value());
    EXPECT_EQ(routine->startHour, 23);
    EXPECT_EQ(routine->startMinute, 0);
    // Decoding raises 0 to 1, whereas Routine::make leaves it.
    EXPECT_EQ(routine->durationMinutes, 1);
    EXPECT_EQ(routine->recurrenceStartDayKey, "");
    // 9 and 0 are out of range and dropped, the repeated 3 is kept once, and the rest is sorted.
    EXPECT_EQ(routine->activeWeekdays, (QList<qint64>{1, 3}));
    EXPECT_EQ(routine->timingChanges,
              (QList<RoutineTimingChange>{change("2026-01-05", 7, 30, 15)}));
    EXPECT_EQ(routine->extraDaily, ExtraDailyFrequency::alternateDays);

    // An empty list of weekdays and a missing one stay distinct: the first decodes to a list
    // without days, the second to no value.
    EXPECT_EQ(decoded<Routine>(R"({"id":"x","activeWeekdays":[]})")->activeWeekdays,
              QList<qint64>());
    EXPECT_FALSE(decoded<Routine>(R"({"id":"x"})")->activeWeekdays.has_value());
}

TEST(RoutineJsonForm, AStartDayOrTimingHistoryThatDoesNotReadFallsBackToEmpty)
{
    // The first document has the wrong type for both fields. In the second the key lacks its
    // leading zeros, and the last history entry has no minute or duration; that one entry empties
    // the whole history, valid part included.
    const char* documents[] = {
        R"({"id":"x","recurrenceStartDayKey":20260105,"timingChanges":{"a":1}})",
        R"({"id":"x","recurrenceStartDayKey":"2026-1-5",
            "timingChanges":[{"effectiveFromDayKey":"2026-01-05","startHour":7,
                              "startMinute":30,"durationMinutes":15},
                             {"effectiveFromDayKey":"2026-01-06","startHour":7}]})",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        const auto routine = decoded<Routine>(document);
        ASSERT_TRUE(routine.has_value());
        EXPECT_EQ(routine->recurrenceStartDayKey, "");
        EXPECT_TRUE(routine->timingChanges.isEmpty());
    }
}

TEST(RoutineJsonForm, WrongTypesAndUnknownCasesFailTheRoutine)
{
    // One failure per document: the id is required, 1 is not accepted for a boolean, 2.5 is not a
    // whole number, and an array cannot stand for a routine. A single bad weekday is enough to
    // reject the routine as a whole.
    const char* documents[] = {
        R"({"name":"sem id"})",
        R"({"id":7})",
        R"({"id":"x","name":5})",
        R"({"id":"x","isSystem":1})",
        R"({"id":"x","startHour":"9"})",
        R"({"id":"x","durationMinutes":2.5})",
        R"({"id":"x","extraDaily":"monthly"})",
        R"({"id":"x","intraDaily":"h7"})",
        R"({"id":"x","extraDaily":3})",
        R"({"id":"x","activeWeekdays":"1,2"})",
        R"({"id":"x","activeWeekdays":[1,"2"]})",
        R"({"id":"x","notify":"yes"})",
        R"({"id":"x","monthDay":true})",
        R"(["x"])",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        EXPECT_FALSE(decoded<Routine>(document).has_value());
    }
}

TEST(RoutineJsonForm, WritesEveryKeyInItsOrder)
{
    const Routine plain = defaultRoutine(SystemRoutineKind::pray);
    // The start day, timing history and active weekdays are empty or unset, so their keys are left
    // out altogether. isSpiritual is true here although the routine has no such field set by hand.
    EXPECT_EQ(RoutineJson::written(plain.toJson()),
              R"({"id":"pray","name":"Orar","isSystem":true,"isEnabled":true,"startHour":7,)"
              R"("startMinute":0,"durationMinutes":15,"isSpiritual":true,"extraDaily":"everyDay",)"
              R"("weekday":2,"dayOfMonth":1,"month":1,"monthDay":1,"intraDaily":"once",)"
              R"("notify":true})");

    // Fills in the three optional keys, so the text below shows where each one goes among the
    // others.
    const Routine full{.id = "A/B",
                       .name = "Banho",
                       .recurrenceStartDayKey = "2026-01-02",
                       .timingChanges = {change("2026-01-05", 7, 30, 15)},
                       .extraDaily = ExtraDailyFrequency::alternateDays,
                       .activeWeekdays = QList<qint64>{2, 4},
                       .intraDaily = IntraDailyFrequency::h2,
                       .notify = false};
    EXPECT_EQ(RoutineJson::written(full.toJson()),
              R"({"id":"A\/B","name":"Banho","isSystem":false,"isEnabled":true,"startHour":9,)"
              R"("startMinute":0,"durationMinutes":15,"recurrenceStartDayKey":"2026-01-02",)"
              R"("timingChanges":[{"effectiveFromDayKey":"2026-01-05","startHour":7,)"
              R"("startMinute":30,"durationMinutes":15}],"isSpiritual":false,)"
              R"("extraDaily":"alternateDays","activeWeekdays":[2,4],"weekday":2,"dayOfMonth":1,)"
              R"("month":1,"monthDay":1,"intraDaily":"h2","notify":false})");
    const Platform::JsonValue value = full.toJson();
    const Platform::JsonDecoder decoder(value);
    EXPECT_EQ(Routine::fromJson(decoder), full);
    // Checked after decoding, so that a problem met while reading a field would show here.
    EXPECT_TRUE(decoder.ok());
}

TEST(SystemRoutineKind, AnEditOfABuiltInRoutineKeepsWhatMayNotChange)
{
    // The duration is 5 minutes at first and 10 from 1 February. Both figures are needed to see
    // which one an edited change takes over.
    const Routine stored = Routine::make({.id = "water",
                                          .name = "Beber Água",
                                          .isSystem = true,
                                          .startHour = 9,
                                          .durationMinutes = 5,
                                          .recurrenceStartDayKey = "2026-01-01",
                                          .timingChanges = {change("2026-02-01", 9, 0, 10)},
                                          .intraDaily = IntraDailyFrequency::h1});
    // The edit alters both what a built-in routine lets the user choose and what it protects, so
    // the result shows field by field which side wins.
    Routine edit = stored;
    edit.name = "Água!";
    edit.durationMinutes = 45;
    edit.extraDaily = ExtraDailyFrequency::weekday;
    edit.weekday = 5;
    edit.intraDaily = IntraDailyFrequency::h2;
    edit.startHour = 8;
    edit.startMinute = 15;
    edit.isEnabled = false;
    edit.notify = false;
    edit.isSystem = false;
    edit.recurrenceStartDayKey = "2027-01-01";
    // 15 January comes before the stored change and gets 5 minutes, 1 March comes after it and
    // gets 10. Hour 30 is clamped to 23, and the entry without a valid day is dropped.
    edit.timingChanges = {change("2026-01-15", 30, 10, 90), change("2026-03-01", 6, 0, 90),
                          change("garbage", 6, 0, 90)};

    const Routine water = restrictingSystemEdits(SystemRoutineKind::water, edit, stored);
    EXPECT_EQ(water.name, "Beber Água");
    EXPECT_TRUE(water.isSystem);
    EXPECT_EQ(water.durationMinutes, 5);
    // The recurrence across days stays as stored, weekday included, while the step within the day,
    // the start time and both switches below come from the edit.
    EXPECT_EQ(water.extraDaily, ExtraDailyFrequency::everyDay);
    EXPECT_EQ(water.weekday, 2);
    EXPECT_EQ(water.recurrenceStartDayKey, "2026-01-01");
    EXPECT_EQ(water.intraDaily, IntraDailyFrequency::h2);
    EXPECT_EQ(water.startHour, 8);
    EXPECT_EQ(water.startMinute, 15);
    EXPECT_FALSE(water.isEnabled);
    EXPECT_FALSE(water.notify);
    // Each change takes the stored routine's duration on its day, never the edited 90.
    EXPECT_EQ(water.timingChanges, (QList<RoutineTimingChange>{change("2026-01-15", 23, 10, 5),
                                                               change("2026-03-01", 6, 0, 10)}));

    Routine lunchEdit = edit;
    lunchEdit.id = "lunch";
    const Routine lunch = restrictingSystemEdits(SystemRoutineKind::lunch, lunchEdit,
                                                 defaultRoutine(SystemRoutineKind::lunch));
    // Lunch refuses the two-hour step that water accepted from the same edit, and stays at once a
    // day.
    EXPECT_EQ(lunch.intraDaily, IntraDailyFrequency::once);
    EXPECT_EQ(lunch.name, "Almoçar");
    EXPECT_EQ(lunch.durationMinutes, 30);
}
