/*
 * Runs the manual timer commands against a test store and checks what they leave there: the
 * running session, the seconds booked on the task, the history entry and the activity segment.
 * Starting a timer may refuse, return the session already running, or stop another task's session
 * before inserting a new one. Stopping removes the session and turns its elapsed time into the
 * other records. The last test covers the tracking and private mode switches on the settings,
 * which need no session.
 */
#include "Commands/TimerCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskSchedule.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

// The fixture's records are stamped with this time, so an updatedAt still equal to it after a
// later command shows that the task was not touched.
const QDateTime timerStart = QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC);

// The store is declared before records, which is built from it. The fetch helpers query the store
// anew on each call, so they show its state after a command and not a cached list.
class TimerCommands : public ::testing::Test {
protected:
    IssueTask* task(const QString& title, Project* project = nullptr)
    {
        IssueTask::Fields fields = records.taskFields(title, project);
        // Tasks start with a date-only plan and 1800 planned seconds, so a test can tell whether
        // starting a timer replaced the schedule.
        fields.scheduledDayKey = QStringLiteral("2026-03-30");
        fields.plannedDurationSeconds = 1800;
        return records.task(fields);
    }
    ActiveTaskSession* session(const QDateTime& startedAt, IssueTask* task,
                               Project* project = nullptr)
    {
        return records.session(task, startedAt, project);
    }
    QList<ActiveTaskSession*> sessions() { return store.context().fetch<ActiveTaskSession>(); }
    QList<ActivitySegment*> segments() { return store.context().fetch<ActivitySegment>(); }
    QList<IssueEventLog*> history() { return store.context().fetch<IssueEventLog>(); }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, timerStart};
};

} // namespace

TEST_F(TimerCommands, StartRefusesACompletedOrBlockedTask)
{
    IssueTask* completed = task("Feita");
    completed->setStatusRawValue(QStringLiteral("Concluidos"));
    IssueTask* awaited = task("Antes");
    IssueTask* blocked = task("Depois");
    blocked->setBlockedBy(awaited);
    IssueTask* running = task("Rodando");
    ActiveTaskSession* existing = session(timerStart, running);

    // Both refusals get the running session of a third task. The check on the target has to come
    // before that session is stopped, or a refused start would end the user's current timer and
    // book its time.
    for (IssueTask* refused : {completed, blocked}) {
        SCOPED_TRACE(refused->title().toStdString());
        const QString executionBefore = refused->executionStatusRawValue();
        EXPECT_EQ(
            startManualTimer(*refused, {existing}, store.context(), true, timerStart.addSecs(60)),
            nullptr);
        EXPECT_EQ(refused->executionStatusRawValue(), executionBefore);
        EXPECT_EQ(refused->scheduledDayKey(), "2026-03-30");
        EXPECT_EQ(refused->updatedAt(), timerStart);
    }
    EXPECT_EQ(sessions(), QList<ActiveTaskSession*>{existing}) << "the running timer goes on";
    EXPECT_TRUE(segments().isEmpty());

    // The blockedBy link stays in place. Only the status of the awaited task changes, so blocking
    // depends on whether that task is completed and not on the link alone.
    awaited->setStatusRawValue(QStringLiteral("Concluidos"));
    EXPECT_NE(startManualTimer(*blocked, {}, store.context(), true, timerStart), nullptr)
        << "a task waiting on a completed one can be timed";
}

TEST_F(TimerCommands, StartOnTheTaskAlreadyTimedChangesNothing)
{
    IssueTask* report = task("Relatório");
    ActiveTaskSession* existing = session(timerStart, report);

    // The call comes 600 seconds into the session. Stopping and restarting would book 600 seconds
    // and write a history entry, so the zero and the empty history below rule that out.
    EXPECT_EQ(startManualTimer(*report, {existing}, store.context(), true, timerStart.addSecs(600)),
              existing);
    EXPECT_EQ(sessions(), QList<ActiveTaskSession*>{existing});
    EXPECT_EQ(report->executionStatusRawValue(), "A fazer");
    EXPECT_EQ(report->scheduledDayKey(), "2026-03-30");
    EXPECT_EQ(report->actualSeconds(), 0);
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(TimerCommands, SwitchingStopsTheOtherTimerOnceAndStartsTheNewOne)
{
    auto* project = store.insert<Project>();
    IssueTask* first = task("A");
    IssueTask* second = task("B", project);
    ActiveTaskSession* running = session(timerStart, first);
    // One moment serves as the end of the old session and the start of the new one, so the switch
    // leaves no gap or overlap: the first task gets exactly 600 seconds.
    const QDateTime now = timerStart.addSecs(600);

    ActiveTaskSession* started = startManualTimer(*second, {running}, store.context(), true, now);

    ASSERT_NE(started, nullptr);
    EXPECT_EQ(sessions(), QList<ActiveTaskSession*>{started});
    EXPECT_EQ(started->task(), second);
    EXPECT_EQ(started->project(), project);
    EXPECT_EQ(started->startedAt(), now);
    EXPECT_EQ(started->createdAt(), now);
    EXPECT_EQ(started->updatedAt(), now);

    EXPECT_EQ(first->actualSeconds(), 600);
    // One history entry and one segment, both for the first task, show that the old session was
    // stopped once and that starting the second wrote neither.
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history().first()->task(), first);
    ASSERT_EQ(segments().size(), 1);
    EXPECT_EQ(segments().first()->task(), first);

    // The start time replaces the date-only plan, so the day key must be emptied as well; keeping
    // both would mix two schedule shapes.
    EXPECT_EQ(second->taskSchedule(), TaskSchedule::timed(now));
    EXPECT_EQ(second->scheduledDayKey(), "");
    EXPECT_EQ(second->plannedDurationSeconds(), 0) << "a date-only plan gives no duration";
    EXPECT_EQ(second->executionStatusRawValue(), "Em progresso");
    EXPECT_EQ(second->updatedAt(), now);
    EXPECT_EQ(second->actualSeconds(), 0);
}

TEST_F(TimerCommands, StopBooksWholeSecondsWithAHistoryEntryAndASegment)
{
    // Booked time drops the fraction of a second: 59'900 ms gives 59 s. The detail text is built
    // from the booked seconds, so 3900 reads "1h 5m" and 125 reads "2m 5s". One millisecond books
    // 0 s but still leaves a history entry and a segment.
    const struct {
        qint64 elapsedMs;
        bool tracking;
        qint64 bookedSeconds;
        const char* detail;
    } cases[] = {
        {59'900, true, 59, "Timer manual: 59s"},
        {3'900'000, true, 3900, "Timer manual: 1h 5m"},
        {1, true, 0, "Timer manual: 0s"},
        {125'000, false, 125, "Timer manual: 2m 5s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        // A store for each case keeps the entry and segment counts below from including earlier
        // rows.
        TestSupport::TestStore caseStore;
        IssueTask::Fields fields;
        fields.title = QStringLiteral("Relatório");
        // A non-zero start shows that time is added and not overwritten: 59 booked seconds give
        // 69.
        fields.actualSeconds = 10;
        IssueTask* report = caseStore.insert<IssueTask>(fields);
        auto* running = caseStore.insert<ActiveTaskSession>(timerStart, report, nullptr, timerStart,
                                                            timerStart);
        const QDateTime now = timerStart.addMSecs(c.elapsedMs);

        ActivitySegment* segment = stopManualTimer(*running, caseStore.context(), c.tracking, now);

        EXPECT_TRUE(caseStore.context().fetch<ActiveTaskSession>().isEmpty());
        EXPECT_EQ(report->actualSeconds(), 10 + c.bookedSeconds);
        EXPECT_EQ(report->updatedAt(), now);
        const auto entries = caseStore.context().fetch<IssueEventLog>();
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries.first()->kindRawValue(), "manualTime");
        EXPECT_EQ(entries.first()->actorRawValue(), "user");
        EXPECT_EQ(entries.first()->detail(), c.detail);
        EXPECT_EQ(entries.first()->occurredAt(), now);
        EXPECT_EQ(entries.first()->task(), report);

        const auto stored = caseStore.context().fetch<ActivitySegment>();
        // With tracking off, the time and the history entry are still booked and only the segment
        // is left out. The null result ends this case early, since the checks below dereference
        // the segment.
        if (!c.tracking) {
            EXPECT_EQ(segment, nullptr);
            EXPECT_TRUE(stored.isEmpty());
            continue;
        }
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(stored, QList<ActivitySegment*>{segment});
        // The segment keeps the full milliseconds, 59'900 in the first row, although the task is
        // credited with 59 seconds.
        EXPECT_EQ(segment->durationMilliseconds(), c.elapsedMs);
        EXPECT_EQ(segment->startedAt(), timerStart);
        EXPECT_EQ(segment->endedAt(), now);
        EXPECT_EQ(segment->windowTitleSanitized(), "Relatório");
        EXPECT_EQ(segment->task(), report);
    }
}

// These literal values mark a segment as coming from the manual timer. Changing one in the command
// changes what is stored, so code that filters on them would have to follow.
TEST_F(TimerCommands, TheManualSegmentCarriesTheTimersMarks)
{
    IssueTask* report = task("Relatório");
    ActivitySegment* segment = stopManualTimer(*session(timerStart, report), store.context(), true,
                                               timerStart.addSecs(90));

    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->appBundleId(), "manual.timer");
    EXPECT_EQ(segment->appName(), "Timer manual");
    EXPECT_EQ(segment->browserProfileName(), std::nullopt);
    EXPECT_EQ(segment->domain(), std::nullopt);
    EXPECT_EQ(segment->pathSanitized(), std::nullopt);
    EXPECT_EQ(segment->idleState(), "active");
    EXPECT_EQ(segment->attributionMethodRawValue(), "manual_timer");
    EXPECT_EQ(segment->confidence(), 1.0);
    EXPECT_EQ(segment->reviewStatus(), "accepted");
    EXPECT_EQ(segment->sourceRawValue(), "manual");
    EXPECT_EQ(segment->usageProfileID(), std::nullopt);
    EXPECT_EQ(segment->appliedAttributionRuleIDsRawValue(), "[]");
    EXPECT_EQ(segment->userGroupingID(), std::nullopt);
    EXPECT_EQ(segment->createdAt(), timerStart.addSecs(90));
    EXPECT_EQ(segment->updatedAt(), timerStart.addSecs(90));
}

TEST_F(TimerCommands, StopUnderAMillisecondOnlyDiscardsTheSession)
{
    IssueTask* report = task("Relatório");
    // The second session starts 30 seconds after the stop time, giving an elapsed time of -30
    // seconds. Zero and negative spans both remove the session without booking anything, unlike
    // the 1 ms case above, which is recorded.
    for (const QDateTime& startedAt : {timerStart, timerStart.addSecs(30)}) {
        SCOPED_TRACE(startedAt.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(stopManualTimer(*session(startedAt, report), store.context(), true, timerStart),
                  nullptr);
    }
    EXPECT_TRUE(sessions().isEmpty());
    EXPECT_TRUE(segments().isEmpty());
    EXPECT_TRUE(history().isEmpty());
    EXPECT_EQ(report->actualSeconds(), 0);
    EXPECT_EQ(report->updatedAt(), timerStart);
}

TEST_F(TimerCommands, TheSegmentsProjectComesFromTheSessionOrElseTheTask)
{
    auto* sessionProject = store.insert<Project>();
    auto* taskProject = store.insert<Project>();
    const QDateTime now = timerStart.addSecs(120);

    // A session may have a project and no task. The segment is still written, titled "Timer
    // manual" for lack of a task title, but there is no task to credit or to log history for.
    ActivitySegment* projectOnly =
        stopManualTimer(*session(timerStart, nullptr, sessionProject), store.context(), true, now);
    ASSERT_NE(projectOnly, nullptr);
    EXPECT_EQ(projectOnly->windowTitleSanitized(), "Timer manual");
    EXPECT_EQ(projectOnly->task(), nullptr);
    EXPECT_EQ(projectOnly->project(), sessionProject);
    EXPECT_TRUE(history().isEmpty()) << "no task, no booked time";

    IssueTask* report = task("Relatório", taskProject);
    // This session was given no project, so the segment falls back to the task's. The next call
    // sets both, and the session's project wins.
    EXPECT_EQ(stopManualTimer(*session(timerStart, report), store.context(), true, now)->project(),
              taskProject);
    EXPECT_EQ(
        stopManualTimer(*session(timerStart, report, sessionProject), store.context(), true, now)
            ->project(),
        sessionProject);
}

TEST(TrackingSwitches, EachSetsItsSwitchAndAlwaysStamps)
{
    TestSupport::TestStore store;
    auto* settings = store.insert<AppSettings>();
    // The steps share one settings object and run in order, so each row expects the state left by
    // those before it. Pausing keeps private mode on, and turning private mode off does not resume
    // tracking.
    const struct {
        const char* name;
        std::function<void(const QDateTime&)> apply;
        bool tracking;
        bool privateMode;
    } steps[] = {
        {"resume", [&](const QDateTime& now) { resumeTracking(*settings, now); }, true, false},
        {"resume again", [&](const QDateTime& now) { resumeTracking(*settings, now); }, true,
         false},
        {"private on", [&](const QDateTime& now) { setPrivateMode(*settings, true, now); }, true,
         true},
        {"private on again", [&](const QDateTime& now) { setPrivateMode(*settings, true, now); },
         true, true},
        {"pause", [&](const QDateTime& now) { pauseTracking(*settings, now); }, false, true},
        {"pause again", [&](const QDateTime& now) { pauseTracking(*settings, now); }, false, true},
        {"private off", [&](const QDateTime& now) { setPrivateMode(*settings, false, now); }, false,
         false},
    };
    QDateTime now = timerStart;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Each step gets its own second, so a repeated command that skipped the stamp because
        // nothing changed would leave the previous step's time and fail.
        now = now.addSecs(1);
        step.apply(now);
        EXPECT_EQ(settings->trackingEnabled(), step.tracking);
        EXPECT_EQ(settings->privateModeEnabled(), step.privateMode);
        EXPECT_EQ(settings->updatedAt(), now);
    }
}
