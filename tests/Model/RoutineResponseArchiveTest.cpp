/*
 * Exercises the archive that keeps a record for each routine occurrence, from its registration
 * through snoozes, moves and corrections to the summary and the JSON form. Records enter as
 * pending, and later steps find them by occurrence id, by routine or by local day, while the
 * archive keeps them ordered in time and limited in number. Most tests build a small archive,
 * apply one operation and compare ids or whole records. Refused operations are checked against a
 * copy taken before, since they must change nothing. Times are local to São Paulo, so day limits
 * fall on its midnight and not on that of UTC.
 */
#include "Model/Routines/RoutineResponseArchive.h"
#include "Model/Tasks/TaskCalendar.h"
#include "RawCaseExpectations.h"
#include "RoutineJson.h"

#include <gtest/gtest.h>

using Record = RoutineNotificationRecord;
using RoutineJson::decoded;

namespace {

const QTimeZone saoPaulo("America/Sao_Paulo");
const TaskCalendar calendar(saoPaulo, Qt::Sunday);

// Every day number falls in March 2026, so local(5, 9) is 5 March at 09:00 in São Paulo.
QDateTime local(int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), saoPaulo);
}

// The base record is untouched: its original and current times agree, it has no duration, snooze
// or answer, and its source is the plain notification. Tests then change just the field they are
// about.
Record pending(const char* id, const QDateTime& at, const char* routine = "water")
{
    return {.occurrenceID = id,
            .routineID = routine,
            .routineName = "Beber Água",
            .originalScheduledAt = at,
            .currentScheduledAt = at,
            .pendingSource = RoutinePendingSource::scheduledNotification};
}

// The ids come in stored order with repeats kept, so one comparison checks membership, order and
// duplicates together.
QStringList ids(const RoutineResponseArchive& archive)
{
    QStringList list;
    for (const Record& record : archive.records)
        list.append(record.occurrenceID);
    return list;
}

RoutineScheduleExceptionPlacement placement(const char* id, const QDateTime& original,
                                            const QDateTime& moved)
{
    return {id, original, moved};
}

} // namespace

TEST(RoutineResponseArchive, StatesAndSources)
{
    // These strings are what the JSON form stores, so renaming one would make archives already
    // written unreadable.
    RawCaseExpectations::expectRawValues<RoutineResponseState>({"pending", "done", "ignored"});
    RawCaseExpectations::expectRawValues<RoutinePendingSource>(
        {"scheduledNotification", "snooze", "scheduleException"});
}

TEST(RoutineResponseArchive, RegisterAddsOnlyNewOccurrencesAndKeepsTheOrder)
{
    RoutineResponseArchive archive;
    archive.register_({pending("b", local(5, 10)), pending("a", local(5, 9))});
    // The record reuses the id "a" with an earlier time and another name. Neither may reach the
    // archive, because that id is already held.
    Record changed = pending("a", local(4, 9));
    changed.routineName = "outro";
    archive.register_({changed, pending("c", local(5, 10)), pending("d", local(5, 8)),
                       pending("d", local(5, 8))});
    // Registration sorts by time: d at 08:00, a at 09:00, then b and c at 10:00. Both d records
    // stay, since new ids are checked against what the archive held before the call and not
    // against each other.
    EXPECT_EQ(ids(archive), (QStringList{"d", "d", "a", "b", "c"}));
    EXPECT_EQ(archive.record("a")->routineName, "Beber Água");
    EXPECT_FALSE(archive.record("z").has_value());
}

TEST(RoutineResponseArchive, TheArchiveKeepsItsLatestFiveThousandRecords)
{
    RoutineResponseArchive archive;
    QList<Record> records;
    // The records lie one second apart from midnight on 10 March, with ids counting up from "0".
    // The text from qPrintable lives only to the end of this statement, which is enough because
    // pending copies it into a QString.
    for (int i = 0; i < RoutineResponseArchive::maximumRecords; ++i)
        records.append(pending(qPrintable(QString::number(i)), local(10, 0).addSecs(i)));
    archive.register_(records);
    // This is one record over the limit and later than all others, so the earliest, "0", makes
    // room and "1" becomes the front.
    archive.register_({pending("late", local(20, 0))});
    EXPECT_EQ(archive.records.size(), RoutineResponseArchive::maximumRecords);
    EXPECT_EQ(archive.records.front().occurrenceID, "1");
    EXPECT_EQ(archive.records.back().occurrenceID, "late");
    // The new record may be the earliest, and then it is the one dropped.
    archive.register_({pending("early", local(1, 0))});
    EXPECT_FALSE(archive.record("early").has_value());
    EXPECT_EQ(archive.records.front().occurrenceID, "1");
}

TEST(RoutineResponseArchive, FinalizeClosesPendingOccurrencesOfEarlierDays)
{
    RoutineResponseArchive archive;
    Record done = pending("done", local(4, 8));
    done.state = RoutineResponseState::done;
    done.completedAt = local(4, 8, 5);
    Record snoozed = pending("snoozed", local(4, 20));
    // The original time is still 4 March, so this record stays pending only if the current time
    // decides which day it belongs to.
    snoozed.currentScheduledAt = local(5, 0, 10); // moved past midnight
    Record stale = pending("stale", local(4, 23, 59));
    stale.completedAt = local(4, 23); // inconsistent data is cleared too
    archive.register_({done, stale, snoozed, pending("today", local(5, 0)),
                       pending("tonight", local(5, 23, 59))});

    // It is one second past midnight. The record due at 00:00 is already late but belongs to the
    // day that has begun, so it stays pending; the one from 23:59 the evening before is closed.
    archive.finalizeUnanswered(local(5, 0, 0, 1), calendar);
    const Record closed = *archive.record("stale");
    EXPECT_EQ(closed.state, RoutineResponseState::ignored);
    // The record is marked ignored at the midnight that ended its day, not at the 00:00:01 passed
    // in, so the stamp doesn't depend on how late the archive is finalized.
    EXPECT_EQ(closed.ignoredAt, local(5, 0));
    EXPECT_FALSE(closed.completedAt.has_value());
    for (const char* id : {"today", "tonight", "snoozed"})
        EXPECT_EQ(archive.record(id)->state, RoutineResponseState::pending) << id;
    // An answered record from an earlier day must remain equal in every field, its completion time
    // included.
    EXPECT_EQ(*archive.record("done"), done);
}

TEST(RoutineResponseArchive, DiscardForgetsOnlyUntouchedPendingOccurrences)
{
    // Each of the next records differs from the base in one way: a snooze time, a snooze source, a
    // moved source, a duration, an answer or a missing source. The test can thus tell which of
    // these protects a record.
    Record snoozed = pending("snoozed", local(6, 9));
    snoozed.snoozedAt = {local(6, 9)};
    Record sourceSnooze = pending("source-snooze", local(6, 9));
    sourceSnooze.pendingSource = RoutinePendingSource::snooze;
    Record moved = pending("moved", local(6, 10));
    moved.pendingSource = RoutinePendingSource::scheduleException;
    Record sized = pending("sized", local(6, 11));
    sized.currentDurationMinutes = 20;
    Record done = pending("done", local(6, 12));
    done.state = RoutineResponseState::done;
    Record noSource = pending("no-source", local(6, 13));
    noSource.pendingSource.reset();
    RoutineResponseArchive base;
    base.register_({pending("past", local(5, 9)), snoozed, sourceSnooze, moved, sized, done,
                    noSource, pending("other", local(6, 14), "lunch"),
                    pending("future", local(6, 15))});

    RoutineResponseArchive archive = base;
    // An empty set of routines means none, not all.
    archive.discardFuturePending({}, local(5, 12));
    EXPECT_EQ(archive, base);
    // Only "no-source" and "future" go. "past" lies before noon on 5 March, "other" belongs to
    // lunch, and the rest carry a sign of user action. A missing source isn't such a sign.
    archive.discardFuturePending({"water"}, local(5, 12));
    EXPECT_EQ(ids(archive),
              (QStringList{"past", "snoozed", "source-snooze", "moved", "sized", "done", "other"}));

    archive = base;
    archive.discardPending({});
    EXPECT_EQ(archive, base);
    // Here the ids decide, with no regard to time or routine, so "past", "no-source" and "other"
    // go. "snoozed", "moved" and "done" are named as well but stay, because the same protection
    // applies.
    archive.discardPending({"past", "snoozed", "moved", "done", "no-source", "other"});
    EXPECT_EQ(ids(archive),
              (QStringList{"snoozed", "source-snooze", "moved", "sized", "done", "future"}));
}

TEST(RoutineResponseArchive, NearestPendingOccurrenceWithinTolerance)
{
    // Both the answered record and the lunch record lie exactly on the time asked for, so a search
    // that overlooked state or routine would return one of them.
    Record done = pending("done", local(5, 12));
    done.state = RoutineResponseState::done;
    RoutineResponseArchive archive;
    archive.register_({pending("before", local(5, 11, 30)), pending("after", local(5, 12, 30)),
                       done, pending("lunch", local(5, 12), "lunch")});
    // Both candidates are 30 minutes away. The tolerance of 1800 seconds includes its limit, and
    // the earlier one wins the tie.
    EXPECT_EQ(archive.nearestPendingOccurrenceID("water", local(5, 12), 1800), "before");
    // At 12:20 the later record is 10 minutes away and the earlier one 50, so distance decides
    // before order does.
    EXPECT_EQ(archive.nearestPendingOccurrenceID("water", local(5, 12, 20), 1800), "after");
    // One second less than the 30 minutes leaves no candidate, whereas a tolerance of zero still
    // accepts an exact match, as the next check shows.
    EXPECT_FALSE(archive.nearestPendingOccurrenceID("water", local(5, 12), 1799).has_value());
    EXPECT_EQ(archive.nearestPendingOccurrenceID("lunch", local(5, 12), 0), "lunch");
    EXPECT_FALSE(archive.nearestPendingOccurrenceID("dinner", local(5, 12), 1e9).has_value());
}

TEST(RoutineResponseArchive, ADayExceptionMovesTheGivenOccurrences)
{
    RoutineResponseArchive archive;
    archive.register_({pending("w1", local(5, 9)), pending("w2", local(5, 10))});
    // The call mixes a known occurrence, w2, with an unknown one, w3, which the archive has to
    // create. The name passed in is used only for the created record.
    const auto moved = archive.scheduleDayException(
        "water", "Água",
        {placement("w2", local(5, 10), local(5, 15)), placement("w3", local(5, 11), local(5, 16))},
        0, calendar);
    ASSERT_TRUE(moved.has_value());
    ASSERT_EQ(moved->size(), 2);
    EXPECT_EQ((*moved)[0].occurrenceID, "w2");
    EXPECT_EQ((*moved)[0].routineName, "Beber Água"); // an existing record keeps its name
    EXPECT_EQ((*moved)[1].routineName, "Água");
    for (const Record& record : *moved) {
        // The duration was given as 0 and is raised to one minute.
        EXPECT_EQ(record.currentDurationMinutes, 1);
        EXPECT_EQ(record.pendingSource, RoutinePendingSource::scheduleException);
        // The returned records must equal the archived ones, so a caller can use the result
        // without looking each one up again.
        EXPECT_EQ(*archive.record(record.occurrenceID), record);
    }
    // A created record keeps both times of its placement: the original 11:00 and the new 16:00.
    EXPECT_EQ(archive.record("w3")->originalScheduledAt, local(5, 11));
    EXPECT_EQ(archive.record("w3")->currentScheduledAt, local(5, 16));
    EXPECT_EQ(ids(archive), (QStringList{"w1", "w2", "w3"}));

    // A second placement with fewer occurrences drops the earlier moves no longer placed.
    const auto again = archive.scheduleDayException(
        "water", "Água", {placement("w3", local(5, 11), local(5, 17))}, 30, calendar);
    ASSERT_TRUE(again.has_value());
    // w2 was registered before any exception, yet it disappears and doesn't return to 10:00, since
    // the first call had marked it as moved. w1 was never moved and is left alone.
    EXPECT_EQ(ids(archive), (QStringList{"w1", "w3"}));
    EXPECT_EQ(archive.record("w3")->currentDurationMinutes, 30);
    EXPECT_EQ(archive.record("w1")->pendingSource, RoutinePendingSource::scheduledNotification);
}

TEST(RoutineResponseArchive, ADayExceptionThatCannotApplyChangesNothing)
{
    // These three records each block a placement for a different reason: an answer, a correction
    // and a snooze. None of them has the id "a" that most cases try to place.
    Record done = pending("done", local(5, 8));
    done.state = RoutineResponseState::done;
    Record corrected = pending("corrected", local(5, 8));
    corrected.correctedAt = local(5, 8, 30);
    Record snoozed = pending("snoozed", local(5, 7));
    snoozed.snoozedAt = {local(5, 7)};
    struct Case {
        const char* name;
        QList<Record> records;
        QList<RoutineScheduleExceptionPlacement> placements;
    };
    // Each case breaks one rule. In the third, both occurrences would land on 12:00; in the
    // fourth, the placements span 5 and 6 March; in the last, the snoozed record at 07:00 blocks
    // its day although it isn't among those placed.
    const Case cases[] = {
        {"no placements", {pending("w1", local(5, 9))}, {}},
        {"a repeated occurrence",
         {},
         {placement("a", local(5, 9), local(5, 12)), placement("a", local(5, 10), local(5, 13))}},
        {"a repeated new time",
         {},
         {placement("a", local(5, 9), local(5, 12)), placement("b", local(5, 10), local(5, 12))}},
        {"two days",
         {},
         {placement("a", local(5, 9), local(5, 12)), placement("b", local(6, 9), local(6, 12))}},
        {"an answered occurrence of the day", {done}, {placement("a", local(5, 9), local(5, 12))}},
        {"a corrected placed occurrence",
         {corrected},
         {placement("corrected", local(5, 8), local(5, 12))}},
        {"a snoozed occurrence of the day not placed",
         {snoozed},
         {placement("a", local(5, 9), local(5, 12))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutineResponseArchive archive;
        archive.register_(c.records);
        // The copy is taken after registration, so the comparison shows that a refusal leaves no
        // half-applied move behind, even when some placements were valid.
        const RoutineResponseArchive before = archive;
        EXPECT_FALSE(
            archive.scheduleDayException("water", "Água", c.placements, 15, calendar).has_value());
        EXPECT_EQ(archive, before);
    }
    // The same snoozed occurrence on another day, or of another routine, does not block.
    RoutineResponseArchive archive;
    // Only the routine differs from the refused snooze case above, which shows that the block
    // holds per routine.
    Record otherRoutine = snoozed;
    otherRoutine.routineID = "lunch";
    archive.register_({otherRoutine});
    EXPECT_TRUE(archive
                    .scheduleDayException("water", "Água",
                                          {placement("a", local(5, 9), local(5, 12))}, 15, calendar)
                    .has_value());
}

TEST(RoutineResponseArchive, ADayExceptionForAnOccurrenceAFullArchiveWouldDropIsRefused)
{
    RoutineResponseArchive archive;
    QList<Record> records;
    // The records belong to lunch and start on 10 March, so nothing of the water routine on 5
    // March can cause the refusal. Only the limit is left as a reason.
    for (int i = 0; i < RoutineResponseArchive::maximumRecords; ++i)
        records.append(pending(qPrintable(QString::number(i)), local(10, 0).addSecs(i), "lunch"));
    archive.register_(records);
    const RoutineResponseArchive before = archive;
    // The new record would be the earliest, so the bound would drop it at once.
    EXPECT_FALSE(archive
                     .scheduleDayException("water", "Água",
                                           {placement("w1", local(5, 9), local(5, 12))}, 15,
                                           calendar)
                     .has_value());
    EXPECT_EQ(archive, before);
}

TEST(RoutineResponseArchive, OneCorrectionADay)
{
    RoutineResponseArchive archive;
    // Completed at 09:40 for 09:00, the record would count 40 minutes of delay, that is 2400
    // seconds, until it is corrected.
    Record done = pending("done", local(5, 9));
    done.state = RoutineResponseState::done;
    done.completedAt = local(5, 9, 40);
    archive.register_({done, pending("p1", local(5, 10)), pending("p2", local(5, 11))});

    EXPECT_EQ(archive.correct("missing", RoutineCorrectionTarget::ignored(), local(6, 9), calendar),
              RoutineCorrectionResult::occurrenceNotFound);
    // Correcting to ignored clears the completion and uses the instant of the correction as
    // ignoredAt, for lack of any other time.
    EXPECT_EQ(archive.correct("done", RoutineCorrectionTarget::ignored(), local(6, 9), calendar),
              RoutineCorrectionResult::corrected);
    const Record ignored = *archive.record("done");
    EXPECT_EQ(ignored.state, RoutineResponseState::ignored);
    EXPECT_FALSE(ignored.completedAt.has_value());
    EXPECT_EQ(ignored.ignoredAt, local(6, 9));
    EXPECT_EQ(ignored.correctedAt, local(6, 9));
    // The 2400 seconds vanish from the summary of 5 March, because only completed records add
    // delay.
    EXPECT_EQ(archive.summary(local(5, 0), local(6, 0)).stolenTimeSeconds, 0);

    const RoutineResponseArchive before = archive;
    // The first correction was at 09:00 on 6 March and this one is at 23:00 on the same local day,
    // so it is refused although it concerns another record.
    EXPECT_EQ(archive.correct("p1", RoutineCorrectionTarget::done(local(5, 10, 5)), local(6, 23),
                              calendar),
              RoutineCorrectionResult::dailyLimitReached);
    // A new day lifts the daily limit but not the limit of one correction for each record.
    EXPECT_EQ(
        archive.correct("done", RoutineCorrectionTarget::done(local(5, 9)), local(7, 9), calendar),
        RoutineCorrectionResult::alreadyCorrected);
    EXPECT_EQ(archive, before);

    // Midnight on 7 March already counts as a new day. The limit follows the day of the correction
    // and not that of the occurrence, which is 5 March for all of these.
    EXPECT_EQ(archive.correct("p1", RoutineCorrectionTarget::done(local(5, 10, 5)), local(7, 0),
                              calendar),
              RoutineCorrectionResult::corrected);
    const Record donePending = *archive.record("p1");
    EXPECT_EQ(donePending.state, RoutineResponseState::done);
    // The completion time comes from the target, 10:05 on 5 March, and not from the moment of the
    // correction. The source of the pending record is kept through the answer.
    EXPECT_EQ(donePending.completedAt, local(5, 10, 5));
    EXPECT_FALSE(donePending.ignoredAt.has_value());
    EXPECT_EQ(donePending.pendingSource, RoutinePendingSource::scheduledNotification);
}

TEST(RoutineResponseArchive, SummaryOfAPeriod)
{
    Record late = pending("late", local(5, 9));
    late.state = RoutineResponseState::done;
    late.completedAt = local(5, 9, 10);
    late.snoozedAt = {local(5, 9), local(5, 9, 5)};
    // Finished ten minutes ahead of its time, this record counts as done but must not subtract
    // from the delay of the others.
    Record early = pending("early", local(5, 10));
    early.state = RoutineResponseState::done;
    early.completedAt = local(5, 9, 50);
    Record ignored = pending("ignored", local(5, 11));
    ignored.state = RoutineResponseState::ignored;
    ignored.snoozedAt = {local(5, 11)};
    // The copy keeps the current time of 09:00 on 5 March and changes only the original one. Its
    // exclusion therefore shows that the original time places a record in a period.
    Record outside = late;
    outside.occurrenceID = "outside";
    outside.originalScheduledAt = local(6, 0);
    RoutineResponseArchive archive;
    archive.register_({late, early, ignored, pending("pending", local(5, 12)), outside});

    // The start is included and the end isn't: "late" at 09:00 counts, "outside" at midnight
    // doesn't. That gives two done, one ignored, two plus one snoozes, and 600 seconds from the
    // ten minutes of "late". The pending record counts nowhere.
    EXPECT_EQ(archive.summary(local(5, 9), local(6, 0)), (RoutineResponseSummary{2, 1, 3, 600}));
    // A period whose start equals its end is empty, even with a record exactly on that instant.
    EXPECT_EQ(archive.summary(local(5, 9), local(5, 9)), RoutineResponseSummary());
    EXPECT_EQ(RoutineResponseArchive().summary(local(1, 0), local(30, 0)),
              RoutineResponseSummary());
}

TEST(RoutineResponseArchive, JsonFormInBothDateForms)
{
    Record record = pending("ovvelmo.routine.configured.water.1", local(5, 9));
    record.currentDurationMinutes = 20;
    record.state = RoutineResponseState::done;
    record.completedAt = local(5, 9, 10, 30);
    // The quarter of a second tells the two date forms apart: the numeric form has to keep it, the
    // text form drops it.
    record.snoozedAt = {local(5, 9, 0, 0).addMSecs(250)};
    RoutineResponseArchive archive{{record, pending("b", local(5, 10))}};
    // Without a source, the key must be absent from the JSON and not written as null. The empty
    // snooze list is still written.
    archive.records[1].pendingSource.reset();

    // 2026-03-05 13:00 UTC is 794408400 seconds after the reference date.
    EXPECT_EQ(RoutineJson::written(archive.records[1].toJson()),
              R"({"occurrenceID":"b","routineID":"water","routineName":"Beber Água",)"
              R"("originalScheduledAt":794408400,"currentScheduledAt":794408400,)"
              R"("state":"pending","snoozedAt":[]})");
    // São Paulo is three hours behind UTC here, so 09:00 is written as 12:00 with a Z. The
    // comparison is by text, so the order of the keys counts too.
    EXPECT_EQ(RoutineJson::written(record.toJson(Platform::JsonDateForm::Iso8601)),
              R"({"occurrenceID":"ovvelmo.routine.configured.water.1","routineID":"water",)"
              R"("routineName":"Beber Água","originalScheduledAt":"2026-03-05T12:00:00Z",)"
              R"("currentScheduledAt":"2026-03-05T12:00:00Z","currentDurationMinutes":20,)"
              R"("pendingSource":"scheduledNotification","state":"done",)"
              R"("completedAt":"2026-03-05T12:10:30Z","snoozedAt":["2026-03-05T12:00:00Z"]})");

    const QByteArray stored = RoutineJson::written(archive.toJson());
    // The numeric form must return an equal archive, milliseconds and absent source included.
    EXPECT_EQ(decoded<RoutineResponseArchive>(stored.constData()), archive);
    const QByteArray exported =
        RoutineJson::written(archive.toJson(Platform::JsonDateForm::Iso8601));
    const auto back =
        decoded<RoutineResponseArchive>(exported.constData(), Platform::JsonDateForm::Iso8601);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->records[0].snoozedAt[0], local(5, 9)); // whole seconds in the text form
    // The date form isn't detected from the text: an archive exported with ISO dates is refused
    // when read with the default form, so reader and writer have to agree.
    EXPECT_FALSE(decoded<RoutineResponseArchive>(exported.constData()).has_value());
}

TEST(RoutineResponseArchive, DecodingIsStrict)
{
    // Optional fields may be null as well as absent, and dates may be zero or have a fraction.
    // Zero is the reference date, the start of 2001 in UTC.
    const char* valid = R"({"occurrenceID":"a","routineID":"r","routineName":"n",)"
                        R"("originalScheduledAt":0,"currentScheduledAt":0.5,"state":"pending",)"
                        R"("snoozedAt":[],"completedAt":null,"pendingSource":null})";
    const auto record = decoded<Record>(valid);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->originalScheduledAt,
              QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_FALSE(record->pendingSource.has_value());

    // In order, these lack the occurrence id, lack the snooze list, hold an unknown state, hold an
    // unknown source and give a date as text. An unknown word isn't replaced by a default here, so
    // the whole record is refused.
    const char* refused[] = {
        R"({"routineID":"r","routineName":"n","originalScheduledAt":0,"currentScheduledAt":0,)"
        R"("state":"pending","snoozedAt":[]})",
        R"({"occurrenceID":"a","routineID":"r","routineName":"n","originalScheduledAt":0,)"
        R"("currentScheduledAt":0,"state":"pending"})",
        R"({"occurrenceID":"a","routineID":"r","routineName":"n","originalScheduledAt":0,)"
        R"("currentScheduledAt":0,"state":"answered","snoozedAt":[]})",
        R"({"occurrenceID":"a","routineID":"r","routineName":"n","originalScheduledAt":0,)"
        R"("currentScheduledAt":0,"state":"done","pendingSource":"manual","snoozedAt":[]})",
        R"({"occurrenceID":"a","routineID":"r","routineName":"n","originalScheduledAt":"0",)"
        R"("currentScheduledAt":0,"state":"done","snoozedAt":[]})",
    };
    for (const char* document : refused) {
        SCOPED_TRACE(document);
        EXPECT_FALSE(decoded<Record>(document).has_value());
    }
    // An object without the records list is refused, so a foreign document isn't taken for an
    // empty archive.
    EXPECT_FALSE(decoded<RoutineResponseArchive>(R"({"entries":[]})").has_value());
}
