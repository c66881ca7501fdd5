/*
 * Checks the routine history from its stored archive to the texts shown: the presentation
 * functions on single records, then the model that loads, filters and corrects them. Records are
 * saved to the defaults and enter the model on reload, which also closes unanswered occurrences of
 * earlier days and writes that back. A correction starts with beginCorrection, gets its target
 * from the form and ends in applyCorrection, which checks the stored archive again.
 */
#include "Platform/Core/Clock.h"
#include "Routines/RoutineHistoryModel.h"
#include "Routines/RoutineCorrectionForm.h"
#include "Routines/RoutineHistoryPresentation.h"

#include "Model/Routines/RoutineResponseStore.h"

#include "TestCalendar.h"
#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// Original and current time are the same, as for an occurrence never snoozed. No completion time
// is set, not even for a done record; tests that need one add it.
RoutineNotificationRecord announced(const QString& id, const QDateTime& at,
                                    RoutineResponseState state)
{
    RoutineNotificationRecord record;
    record.occurrenceID = id;
    record.routineID = QStringLiteral("pray");
    record.routineName = QStringLiteral("Orar");
    record.originalScheduledAt = at;
    record.currentScheduledAt = at;
    record.state = state;
    return record;
}

class RoutineHistoryTest : public ::testing::Test {
protected:
    // The model exists before the test stores anything, so it has to reload to see the new
    // archive.
    void store(QList<RoutineNotificationRecord> records)
    {
        RoutineResponseArchive archive;
        archive.register_(records);
        RoutineResponseStore::save(archive, *defaults);
        history.reload();
    }

    // The model is built from the defaults and the clock, so both have to be declared before it.
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock clock{inSaoPauloMarch2026(10, 12, 0)};
    RoutineHistoryModel history{*defaults, clock, saoPauloCalendar};
};

} // namespace

TEST(RoutineHistoryPresentation, DurationsAndDetailsReadAsTheSheetShowsThem)
{
    // Seconds are cut down to whole minutes, not rounded: 89.6 gives 1 and 59 gives 0. Full hours
    // drop the minutes, so 7200 reads as 2 h.
    EXPECT_EQ(RoutineHistoryPresentation::duration(89.6), QStringLiteral("1 min"));
    EXPECT_EQ(RoutineHistoryPresentation::duration(59), QStringLiteral("0 min"));
    EXPECT_EQ(RoutineHistoryPresentation::duration(7200), QStringLiteral("2 h"));
    EXPECT_EQ(RoutineHistoryPresentation::duration(3660), QStringLiteral("1 h 1 min"));
    RoutineNotificationRecord done =
        announced("a", inSaoPauloMarch2026(10, 7, 0), RoutineResponseState::done);
    // Done without a completion time: the text shows a dash and no delay instead of failing.
    EXPECT_EQ(RoutineHistoryPresentation::detail(done, saoPaulo),
              QStringLiteral("Aviso às 07:00 · feito às — · atraso 0 min"));
    done.completedAt = inSaoPauloMarch2026(10, 7, 12);
    EXPECT_EQ(RoutineHistoryPresentation::detail(done, saoPaulo),
              QStringLiteral("Aviso às 07:00 · feito às 07:12 · atraso 12 min"));
    RoutineNotificationRecord snoozed =
        announced("b", inSaoPauloMarch2026(10, 7, 0), RoutineResponseState::pending);
    // A snoozed record keeps its first time and shows the current one as the new time.
    snoozed.snoozedAt = {inSaoPauloMarch2026(10, 7, 0)};
    snoozed.currentScheduledAt = inSaoPauloMarch2026(10, 7, 15);
    EXPECT_EQ(RoutineHistoryPresentation::detail(snoozed, saoPaulo),
              QStringLiteral("Aviso às 07:00 · adiada para 07:15"));
}

TEST_F(RoutineHistoryTest, PeriodsCountDeviationsAndCloseEarlierDaysOnReload)
{
    // The clock stands at noon on 10 March, so seven days with today reach back to 4 March. This
    // record sits on the first minute of that range, and "old", one minute earlier, falls outside.
    RoutineNotificationRecord thrice =
        announced("thrice", inSaoPauloMarch2026(4, 0, 0), RoutineResponseState::pending);
    thrice.snoozedAt = {inSaoPauloMarch2026(4, 0, 1), inSaoPauloMarch2026(4, 0, 2),
                        inSaoPauloMarch2026(4, 0, 3)};
    store({announced("old", inSaoPauloMarch2026(3, 23, 59), RoutineResponseState::done), thrice,
           announced("yesterday", inSaoPauloMarch2026(9, 23, 59), RoutineResponseState::ignored),
           announced("later", inSaoPauloMarch2026(10, 18, 0), RoutineResponseState::pending)});
    // The starting period covers today, and today's only record is due at 18:00, which is still
    // ahead of the clock.
    EXPECT_TRUE(history.records().isEmpty());

    history.setPeriod(RoutineHistoryPeriod::sevenDays);
    // "yesterday" and "thrice" remain, newest first; "later" is still left out because it is not
    // due.
    ASSERT_EQ(history.records().size(), 2);
    EXPECT_EQ(history.records().first().occurrenceID, QStringLiteral("yesterday"));
    // Closed as unanswered when the sheet loaded: three snoozes and one silence.
    EXPECT_EQ(history.records().last().state, RoutineResponseState::ignored);
    // One for yesterday's ignored notice, and four for "thrice": its three snoozes and its closing
    // as ignored.
    EXPECT_EQ(history.deviationCount(), 5);
    // The closing is written to the store as well, not just shown by the model.
    EXPECT_EQ(RoutineResponseStore::archive(*defaults).record("thrice")->state,
              RoutineResponseState::ignored);
    // The two records lie on different days, so each forms a group of its own.
    EXPECT_EQ(history.groupedRecords().size(), 2);
}

TEST_F(RoutineHistoryTest, OneCorrectionADayAcrossRoutines)
{
    store({announced("a", inSaoPauloMarch2026(10, 7, 0), RoutineResponseState::ignored),
           announced("b", inSaoPauloMarch2026(10, 8, 0), RoutineResponseState::ignored),
           announced("c", inSaoPauloMarch2026(10, 9, 0), RoutineResponseState::pending)});
    // Newest first: "c" at 09:00, "b", then "a" at 07:00. So first() is the pending one, and
    // last() is the one corrected here.
    const QList<RoutineNotificationRecord> records = history.records();
    EXPECT_EQ(history.correctionHelp(records.first()),
              QStringLiteral("Aguardando uma resposta antes de permitir correção"));
    history.beginCorrection(records.last());
    ASSERT_TRUE(history.recordToCorrect());
    const RoutineCorrectionForm form(*history.recordToCorrect(), clock.now());
    EXPECT_EQ(form.choice(), RoutineCorrectionChoice::noResponse);
    // The form proposes one minute before the clock's noon as the completion time.
    EXPECT_EQ(form.completedAt(), inSaoPauloMarch2026(10, 11, 59));
    RoutineCorrectionForm done = form;
    done.setChoice(RoutineCorrectionChoice::done);
    done.setCompletedAt(inSaoPauloMarch2026(10, 6, 0)); // before the notice: kept at it
    EXPECT_EQ(done.completedAt(), inSaoPauloMarch2026(10, 7, 0));
    EXPECT_EQ(history.applyCorrection(done.target()), RoutineCorrectionResult::corrected);
    // Success clears the chosen record and uses up the day's correction.
    EXPECT_FALSE(history.recordToCorrect());
    EXPECT_TRUE(history.correctedToday());
    EXPECT_EQ(history.correctionBanner(), QStringLiteral("A correção única de hoje já foi usada."));
    // The record at index 1 is "b", ignored just as "a" was before its correction: the limit
    // counts per day, not per occurrence.
    EXPECT_FALSE(history.canCorrect(history.records()[1]));

    // Gone from the stored archive meanwhile: the store decides, and the sheet says why.
    RoutineHistoryModel stale(*defaults, clock, saoPauloCalendar);
    // Saving a new archive replaces the whole stored one, so the second model loads "b" alone.
    RoutineResponseArchive archive;
    archive.register_(
        {announced("b", inSaoPauloMarch2026(10, 8, 0), RoutineResponseState::ignored)});
    RoutineResponseStore::save(archive, *defaults);
    stale.reload();
    stale.beginCorrection(stale.records().first());
    // The store is emptied behind the model's back. The model still shows "b" from its last
    // reload, so only a look at the store can refuse the correction.
    RoutineResponseStore::save({}, *defaults);
    EXPECT_EQ(stale.applyCorrection(RoutineCorrectionTarget::ignored()),
              RoutineCorrectionResult::occurrenceNotFound);
    EXPECT_EQ(stale.feedback(), QStringLiteral("A ocorrência não está mais disponível."));
    // A refused correction leaves the record chosen, unlike a successful one.
    EXPECT_TRUE(stale.recordToCorrect());
}
