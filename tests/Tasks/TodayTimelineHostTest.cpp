/*
 * Exercises the path from a drag on the day's timeline to a confirmed change, and the layout that
 * the board derives from tasks, routines and meetings. The first tests call the pure pieces
 * directly: turning drag points into a proposed interval, recording a routine answer in an
 * archive, and wording and sizing a task card. The board tests then drive one board with a fake
 * host and a manual clock: inputs go in through setters or a refresh, the laid-out day is read
 * back, and a finished card drag leaves a pending move that must be applied or cancelled. The last
 * test compares a board changed step by step with one built fresh from the same inputs.
 */
#include "Model/Routines/RoutinePendingSource.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/TodayTimeline/RoutineTimelineResponses.h"
#include "Tasks/TodayTimeline/TimelineMoveProposal.h"
#include "Tasks/TodayTimeline/TodayAgendaTaskCardContent.h"
#include "Tasks/TodayTimeline/TodayTimelineBoard.h"

#include "FakeTodayTimelineHost.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// Times fall on 10 March 2026 in São Paulo, the day covered by hostDay below and shown by the
// board's clock.
QDateTime hostTime(int hour, int minute = 0)
{
    return inSaoPauloMarch2026(10, hour, minute);
}

// Runs from midnight to the next midnight; a proposed move is held inside these bounds.
const TimelineInterval hostDay{inSaoPauloMarch2026(10, 0), inSaoPauloMarch2026(11, 0)};

TimelineMarker hostMarker(TimelineMarkerTone tone, const QDateTime& start, int minutes,
                          std::optional<QString> routineID = QStringLiteral("lunch"))
{
    TimelineMarker marker;
    marker.id = QStringLiteral("routine:occ-1");
    marker.tone = tone;
    marker.label = QStringLiteral("Almoço");
    marker.date = start;
    marker.endDate = start.addSecs(minutes * 60);
    // The original and the shown time start out equal; a test of a moved occurrence sets them
    // apart itself.
    marker.originalDate = start;
    marker.routineID = routineID;
    marker.occurrenceID = QStringLiteral("occ-1");
    return marker;
}

} // namespace

// One quarter hour is 21 points of travel. The travel is rounded to whole steps, and a drag that
// ends up changing nothing gives no proposal.
TEST(TimelineMoves, TurnsTheDragIntoQuarterHourSteps)
{
    using T = TimelineMarkerTone;
    struct Case {
        const char* name;
        TimelineMarker marker;
        double travel;
        std::optional<QDateTime> start;
    };
    // Worked values: 42 / 21 is 2 steps, or 30 minutes; 10 / 21 rounds to 0, so there is no move;
    // 10.5 is exactly half a step and rounds away from zero in both directions. Steps are added to
    // the marker's own start, so 10:07 becomes 10:22 and not 10:15. At the day's edge the start is
    // clamped: 00:10 less an hour stops at 00:00, while 23:00 to 24:00 cannot go later and yields
    // nothing.
    const Case cases[] = {
        {"42 points down", hostMarker(T::meeting, hostTime(10), 30), 42, hostTime(10, 30)},
        {"84 points up", hostMarker(T::meeting, hostTime(10), 30), -84, hostTime(9)},
        {"10 points", hostMarker(T::meeting, hostTime(10), 30), 10, std::nullopt},
        {"10.5 points", hostMarker(T::meeting, hostTime(10), 30), 10.5, hostTime(10, 15)},
        {"10.5 points up", hostMarker(T::meeting, hostTime(10), 30), -10.5, hostTime(9, 45)},
        {"stops at the day start", hostMarker(T::meeting, hostTime(0, 10), 30), -84, hostTime(0)},
        {"stops at the day end", hostMarker(T::routine, hostTime(23), 60), 42, std::nullopt},
        {"off the grid", hostMarker(T::routine, hostTime(10, 7), 30), 21, hostTime(10, 22)},
        {"routine without id", hostMarker(T::routine, hostTime(10), 30, std::nullopt), 42,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto proposal = TimelineMoves::forMarker(c.marker, c.travel, hostDay);
        // Asserted rather than expected, because the lines below read the expected start, which is
        // empty when no proposal is due.
        ASSERT_EQ(proposal.has_value(), c.start.has_value());
        if (proposal) {
            EXPECT_EQ(proposal->interval.start, *c.start);
            // A move shifts both ends by the same amount, so the marker keeps its length even when
            // it is clamped.
            EXPECT_EQ(proposal->interval.start.secsTo(proposal->interval.end),
                      c.marker.date.secsTo(c.marker.endDate));
        }
    }
    // A routine's proposal carries the routine id, not the occurrence id or the marker id, as the
    // source to be changed.
    const auto lunch =
        TimelineMoves::forMarker(hostMarker(T::routine, hostTime(12), 60), 21, hostDay);
    ASSERT_TRUE(lunch);
    EXPECT_EQ(lunch->source.kind, TimelineMoveSource::Kind::routine);
    EXPECT_EQ(lunch->source.id, QStringLiteral("lunch"));
    EXPECT_EQ(
        lunch->question(saoPaulo),
        QStringLiteral(
            "Tem certeza que deseja mudar a rotina \u201CAlmoço\u201D para o horário 12:15?"));
}

TEST(TimelineMoves, BoardTasksMoveAsBlocksOfAtLeastAQuarterHour)
{
    const QString id = QStringLiteral("t1");
    // Neither a drag under half a step nor a task without a start time can produce a move, however
    // far the latter is dragged.
    EXPECT_FALSE(TimelineMoves::forTask(id, QStringLiteral("A"), hostTime(10), 0, 10, hostDay));
    EXPECT_FALSE(TimelineMoves::forTask(id, QStringLiteral("A"), std::nullopt, 0, 84, hostDay));
    // Travel of 11 points is just over half a step and rounds to one, giving 10:15. The ten-minute
    // duration is raised to the 900-second minimum.
    const auto later =
        TimelineMoves::forTask(id, QStringLiteral("A"), hostTime(10), 600, 11, hostDay);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->interval.start, hostTime(10, 15));
    EXPECT_EQ(later->interval.start.secsTo(later->interval.end), 900);
    // -32 / 21 is about -1.5 and just past the half, so it rounds to -2 steps: 10:00 becomes
    // 09:30.
    const auto earlier =
        TimelineMoves::forTask(id, QStringLiteral("A"), hostTime(10), 1800, -32, hostDay);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->interval.start, hostTime(9, 30));
    // 840 points ask for 40 steps, or ten hours. The block is stopped with its end at midnight, so
    // the proposal still exists because the start moved from 23:00 to 23:30.
    const auto pastTheEnd =
        TimelineMoves::forTask(id, QStringLiteral("A"), hostTime(23), 1800, 840, hostDay);
    ASSERT_TRUE(pastTheEnd);
    EXPECT_EQ(pastTheEnd->interval.end, hostDay.end);
    EXPECT_TRUE(pastTheEnd->question(saoPaulo).startsWith(
        QStringLiteral("Tem certeza que deseja mudar a tarefa \u201CA\u201D")));
}

// One archive is carried through a chain of answers to the same occurrence, so each step also
// checks that the previous answer's leftovers are cleared and that the existing record is reused.
TEST(RoutineTimelineResponses, RecordsAnswersOnTheOccurrence)
{
    const QDateTime at = hostTime(11, 3);
    RoutineResponseArchive archive;
    // The card is shown at 10:20 but was planned for 10:00. The gap lets the assertions tell which
    // of the two times an answer starts from.
    TimelineMarker card = hostMarker(TimelineMarkerTone::routine, hostTime(10, 20), 15);
    card.originalDate = hostTime(10);
    ASSERT_TRUE(
        RoutineTimelineResponses::apply(archive, RoutineTimelineAction::complete(), card, at));
    ASSERT_EQ(archive.records.size(), 1);
    EXPECT_EQ(archive.records[0].originalScheduledAt, hostTime(10));
    // Completing a routine with no record yet takes both times from the original 10:00, not from
    // the shown 10:20.
    EXPECT_EQ(archive.records[0].currentScheduledAt, hostTime(10));
    EXPECT_EQ(archive.records[0].state, RoutineResponseState::done);
    EXPECT_EQ(archive.records[0].completedAt, at);

    // Snoozing counts from the time the card shows: 10:20 plus 600 seconds is 10:30. Counting from
    // the answer time of 11:03 would give 11:13. It also takes back the earlier completion.
    ASSERT_TRUE(
        RoutineTimelineResponses::apply(archive, RoutineTimelineAction::snooze(600), card, at));
    EXPECT_EQ(archive.records[0].state, RoutineResponseState::pending);
    EXPECT_FALSE(archive.records[0].completedAt);
    EXPECT_EQ(archive.records[0].currentScheduledAt, hostTime(10, 30));
    EXPECT_EQ(archive.records[0].snoozedAt, QList<QDateTime>{at});
    EXPECT_EQ(archive.records[0].pendingSource, RoutinePendingSource::snooze);

    // The ignored state is written by hand, so that completing the occurrence has an ignored time
    // to clear.
    archive.records[0].state = RoutineResponseState::ignored;
    archive.records[0].ignoredAt = at;
    ASSERT_TRUE(
        RoutineTimelineResponses::apply(archive, RoutineTimelineAction::complete(), card, at));
    EXPECT_EQ(archive.records[0].state, RoutineResponseState::done);
    EXPECT_FALSE(archive.records[0].ignoredAt);

    // The occurrence id is what ties an answer to its record; a card without one is refused.
    TimelineMarker anonymous = card;
    anonymous.occurrenceID.reset();
    EXPECT_FALSE(
        RoutineTimelineResponses::apply(archive, RoutineTimelineAction::complete(), anonymous, at));
}

TEST(RoutineTimelineResponses, AnAnswerWhoseNewRecordTheBoundDropsChangesNothing)
{
    // The archive is filled to its limit with occurrences from 12:00 on, one second apart, so a
    // record for 08:00 is older than any of them and is the one that the bound drops.
    RoutineResponseArchive full;
    for (int i = 0; i < RoutineResponseArchive::maximumRecords; ++i) {
        full.records.append({.occurrenceID = QStringLiteral("later-%1").arg(i),
                             .routineID = QStringLiteral("water"),
                             .originalScheduledAt = hostTime(12).addSecs(i),
                             .currentScheduledAt = hostTime(12).addSecs(i)});
    }
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    RoutineResponseStore::save(full, *defaults);
    const TimelineMarker oldest = hostMarker(TimelineMarkerTone::routine, hostTime(8), 15);
    RoutineResponseArchive copy = full;
    // Since the answer itself would be lost, apply reports failure and leaves the archive as it
    // was, instead of returning success for something not kept.
    EXPECT_FALSE(RoutineTimelineResponses::apply(copy, RoutineTimelineAction::complete(), oldest,
                                                 hostTime(9)));
    EXPECT_EQ(copy, full);
    // The same rule holds one level up: a refused answer must not alter what the defaults already
    // store.
    EXPECT_FALSE(RoutineTimelineResponses::record(*defaults, RoutineTimelineAction::complete(),
                                                  oldest, hostTime(9)));
    EXPECT_EQ(RoutineResponseStore::archive(*defaults), full);
}

TEST(TodayAgendaTaskCardContent, ScheduleLineAndSizes)
{
    TestStore store;
    TestRecords records(store, hostTime(8));
    IssueTask* task = records.task(QStringLiteral("Relatório"));
    // A task without a scheduled time has no schedule line, whatever duration is passed.
    EXPECT_FALSE(TodayAgendaTaskCardContent::scheduleLabel(*task, 0, saoPaulo));
    task->setScheduledAt(hostTime(9));
    EXPECT_EQ(TodayAgendaTaskCardContent::scheduleLabel(*task, 2700, saoPaulo),
              QStringLiteral("09:00 – 09:45 · MÉDIA"));
    // A duration of zero is shown as half an hour, so the label never reads as an empty range.
    EXPECT_EQ(TodayAgendaTaskCardContent::scheduleLabel(*task, 0, saoPaulo),
              QStringLiteral("09:00 – 09:30 · MÉDIA"));
    // Columns are card height, vertical padding, title lines and whether the schedule line shows.
    // The padding appears between 28 and 30 points, while the second title line and the schedule
    // have come in by 44.
    const std::tuple<double, double, int, bool> sizes[] = {
        {28, 0, 1, false}, {30, 7, 1, false}, {44, 7, 2, true}};
    for (const auto& [height, padding, lines, schedule] : sizes) {
        EXPECT_EQ(TodayAgendaTaskCardContent::verticalPadding(height), padding);
        EXPECT_EQ(TodayAgendaTaskCardContent::titleLines(height), lines);
        EXPECT_EQ(TodayAgendaTaskCardContent::showsScheduleLine(height), schedule);
    }
}

// The board's host shows `host.routineList`, takes every task move and keeps the last in
// `host.assigned`, and refuses the moves of routines and meetings.
class TodayTimelineBoardTest : public ::testing::Test {
protected:
    // The board is built from the defaults, the host and the clock, so those members must stay
    // declared before it; the initialiser list does not change the order of construction.
    TodayTimelineBoardTest() : records(store, hostTime(7)), board(*defaults, host, boardClock)
    {
        // Sets an empty list instead of leaving the optional without a value, so the board starts
        // with routines that are known to be none.
        host.routineList.emplace();
        board.setCalendar(saoPauloCalendar);
    }

    Routine routine(const QString& id, int hour, int minutes)
    {
        Routine made = Routine::newUserRoutine(id);
        // The given id replaces the one the new routine came with, because tests look up behaviour
        // by fixed ids such as "workStart".
        made.id = id;
        made.startHour = hour;
        made.durationMinutes = minutes;
        return Routine::make(made);
    }

    TestStore store;
    TestRecords records;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    FakeTodayTimelineHost host{*defaults};
    // The board learns the current day from this clock, so a test changes the day by setting it
    // and refreshing.
    Platform::ManualClock boardClock{hostTime(9, 30)};
    TodayTimelineBoard board;
};

TEST_F(TodayTimelineBoardTest, LaysOutTheDayFromTasksAndRoutines)
{
    IssueTask* timed = records.task(QStringLiteral("Revisar"));
    timed->setScheduledAt(hostTime(10));
    IssueTask* loose = records.task(QStringLiteral("Sem hora"));
    // The routine with the id "workStart" becomes a work boundary and not a card, which is why two
    // timed entries and this one give two rows.
    host.routineList = {routine(QStringLiteral("workStart"), 9, 1),
                        routine(QStringLiteral("tea"), 10, 5)};
    // The same task twice must not give the lane two cards under one key.
    board.setTasks({timed, loose, timed});
    const TodayTimelineBoard::Day& day = board.day();
    EXPECT_EQ(day.unscheduledTasks, QList<IssueTask*>{loose});
    ASSERT_EQ(day.workBoundaries.size(), 1);
    QStringList keys;
    for (const auto& row : day.rows)
        keys.append(row.key);
    EXPECT_EQ(keys.size(), 2);
    EXPECT_TRUE(keys.contains(QStringLiteral("task:") + timed->stableID()));
    // The work start widens nothing: the tea (18 points) and the task (42) span 10 to 11.
    EXPECT_EQ(day.scale.occupiedHours(), (std::pair{10.0, 11.0}));
    for (const auto& row : day.rows) {
        SCOPED_TRACE(row.key.toStdString());
        // The scale is 84 points an hour. The task's 42 points are half an hour; five minutes of
        // tea would be only 7 points, so the card is raised to 18. The visible card is 2 points
        // shorter than its slot.
        EXPECT_DOUBLE_EQ(row.placement.height, row.task ? 42 : 18);
        EXPECT_DOUBLE_EQ(row.cardHeight, row.task ? 40 : 16);
    }

    // Filtering by kind removes cards and the hours they occupy, but the work boundary is not
    // subject to the filter and stays.
    board.setEngagementKinds({TimelineEngagementKind::meeting});
    EXPECT_TRUE(board.day().rows.isEmpty());
    EXPECT_EQ(board.day().workBoundaries.size(), 1);
    EXPECT_FALSE(board.day().scale.occupiedHours());
}

// A draft is dragged and then finished with the same start point; the ends are snapped to quarter
// hours and the draft keeps its identity throughout.
TEST_F(TodayTimelineBoardTest, DraftsSnapAndAResetRefusesThem)
{
    const TodayTimelineScale& scale = board.day().scale;
    board.dragDraft(scale.y(hostTime(9, 7)), scale.y(hostTime(10, 20)));
    ASSERT_TRUE(board.draft());
    const QUuid id = board.draft()->id;
    board.finishDraft(scale.y(hostTime(9, 7)), scale.y(hostTime(10, 40)));
    EXPECT_EQ(board.draft()->id, id);
    // 09:07 snaps back to 09:00 and 10:40 goes on to 10:45. The end comes from the finishing call,
    // not from the 10:20 of the drag before it.
    EXPECT_EQ(board.draft()->interval, (TimelineInterval{hostTime(9), hostTime(10, 45)}));

    // Starting a reset drops the draft that is open, and later drags are turned away with a
    // message instead of creating another.
    board.setLocalAccountResetInProgress(true);
    EXPECT_FALSE(board.draft());
    board.dragDraft(10, 200);
    board.finishDraft(10, 200);
    EXPECT_FALSE(board.draft());
    EXPECT_EQ(board.dropMessage(), TodayTimelineBoard::resetMessage);
}

// Finishing a drag writes nothing: it leaves a pending move, and the host hears of it when that
// move is applied.
TEST_F(TodayTimelineBoardTest, ConfirmedMovesGoThroughTheWritersAndRefusalsAreWorded)
{
    IssueTask* timed = records.task(QStringLiteral("Revisar"));
    timed->setScheduledAt(hostTime(10));
    host.routineList = {routine(QStringLiteral("tea"), 15, 30)};
    board.setTasks({timed});
    board.finishCardDrag(QStringLiteral("task:") + timed->stableID(), 42);
    ASSERT_TRUE(board.pendingMove());
    board.applyPendingMove();
    ASSERT_TRUE(host.assigned);
    EXPECT_EQ(host.assigned->first, timed->stableID());
    // The start moves by two steps to 10:30. The written interval has the quarter-hour minimum
    // length, although the card for a task like this is drawn half an hour tall.
    EXPECT_EQ(host.assigned->second, (TimelineInterval{hostTime(10, 30), hostTime(10, 45)}));
    EXPECT_FALSE(board.pendingMove());
    EXPECT_FALSE(board.dropMessage());

    // The tea at 15:00 comes after the task, so it is the last row. The key is copied out because
    // the rows may be laid out again by the calls that follow.
    const QString teaKey = board.day().rows.constLast().key;
    board.finishCardDrag(teaKey, -84);
    // Cancelling discards the proposal without a message, and the same card can be dragged again
    // afterwards.
    board.cancelPendingMove();
    EXPECT_FALSE(board.pendingMove());
    board.finishCardDrag(teaKey, -84);
    board.applyPendingMove();
    // The host refuses routine moves, and the refusal reaches the user as a message that names the
    // kind of item.
    EXPECT_EQ(board.dropMessage(), QStringLiteral("Não foi possível mudar o horário da rotina."));
}

TEST_F(TodayTimelineBoardTest, AMeetingMoveWaitsForItsCalendarAndBlocksAnother)
{
    // The empty last argument removes the routine id, since a meeting belongs to no routine.
    TimelineMarker meeting = hostMarker(TimelineMarkerTone::meeting, hostTime(10), 30, {});
    meeting.id = QStringLiteral("external:google:ev1");
    meeting.occurrenceID.reset();
    board.setIntegrationMarkers({meeting});
    // The key is found by looking for the row that holds a marker; the fixture's routine list is
    // empty, so the meeting is the sole candidate.
    QString key;
    for (const auto& row : board.day().rows)
        if (row.entry.marker())
            key = row.key;
    ASSERT_FALSE(key.isEmpty());
    // Holding the promise lets the test look at the board while the calendar's answer is
    // outstanding. It is started first so that its future counts as running.
    host.heldMeetingMove = std::make_shared<QPromise<bool>>();
    host.heldMeetingMove->start();

    board.finishCardDrag(key, 42);
    board.applyPendingMove();
    EXPECT_TRUE(board.isMovingMeeting());
    EXPECT_TRUE(board.pendingMove());
    // Applying again while the first request is in flight must not send a second one; the recorded
    // list of meeting moves stays at one entry.
    board.applyPendingMove();
    ASSERT_EQ(host.meetingMoves.size(), 1);
    EXPECT_EQ(host.meetingMoves[0], (TimelineInterval{hostTime(10, 30), hostTime(11)}));

    host.heldMeetingMove->addResult(false);
    host.heldMeetingMove->finish();
    // The answer reaches the board through the event loop, so events are processed until the move
    // settles. The limit of five turns makes a move that never settles fail below instead of
    // hanging.
    for (int turn = 0; turn < 5 && board.isMovingMeeting(); ++turn)
        QCoreApplication::processEvents();
    EXPECT_FALSE(board.isMovingMeeting());
    EXPECT_FALSE(board.pendingMove());
    EXPECT_EQ(board.dropMessage(), QStringLiteral("Não foi possível mudar o horário da reunião."));
}

// After each change the board lays out, reusing what the change left alone, exactly what a
// board laid out afresh on the same inputs does, and names as changed exactly the cards whose
// rows differ: a change of one task names its card and those whose lane it moved.
TEST_F(TodayTimelineBoardTest, AChangeLaysOutWhatAFreshBoardDoesAndNamesTheCardsItChanged)
{
    QList<IssueTask*> tasks;
    for (int i = 0; i < 40; ++i) {
        IssueTask::Fields fields = records.taskFields(QStringLiteral("Tarefa %1").arg(i));
        // Every fourth task has no time, leaving 30 timed and 10 loose. Starts spread over the
        // hours 8 to 16 and last 15 to 45 minutes, so that many share lanes and a change can
        // affect its neighbours.
        if (i % 4 != 3)
            fields.scheduledAt = hostTime(8 + i % 9, i % 4 * 15);
        fields.plannedDurationSeconds = 900 * (1 + i % 3);
        tasks.append(records.task(fields));
    }
    QList<TimelineMarker> markers;
    for (int i = 0; i < 12; ++i) {
        // Twelve meetings of 45 minutes fall on the six hours from 9 to 14, so they overlap one
        // another and the tasks.
        TimelineMarker marker =
            hostMarker(TimelineMarkerTone::meeting, hostTime(9 + i % 6, i % 2 * 30), 45);
        marker.id = QStringLiteral("external:google:%1").arg(i);
        marker.label = QStringLiteral("Reunião %1").arg(i);
        marker.routineID.reset();
        marker.occurrenceID.reset();
        markers.append(marker);
    }
    host.routineList = {routine(QStringLiteral("workStart"), 8, 1),
                        routine(QStringLiteral("lunch"), 12, 60)};
    board.setTasks(tasks);
    board.setIntegrationMarkers(markers);
    const auto rowKeyOf = [](const IssueTask* task) {
        return QStringLiteral("task:") + task->stableID();
    };
    // A marker's row key is its id behind "timeline:", just as a task's is its stable id behind
    // "task:".
    const QString markerKey = QStringLiteral("timeline:external:google:3");
    QSet<TimelineEngagementKind> kinds;

    // Cases run in order on the same board and lists, so each starts from what the previous ones
    // left. Removing a task shifts the indices used by later cases, and inserting or reordering a
    // case changes which task they touch. Each apply makes a single call to the board, so that
    // lastChange describes the whole step.
    struct Case {
        const char* change;
        std::function<void()> apply;
        // Keys the change must name; it may name more only for cards whose rows changed.
        std::function<QStringList()> named;
        // A wider day, another day or another filter may move most cards.
        bool movesEveryCard = false;
    };
    const Case cases[] = {
        {"a title changed in place",
         [&] {
             tasks[0]->setTitle(QStringLiteral("Outro título"));
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[0])}; }},
        {"a priority changed in place",
         [&] {
             tasks[1]->setPriority(TaskPriority::high);
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[1])}; }},
        {"a task moved to another hour",
         [&] {
             tasks[2]->setScheduledAt(hostTime(15, 45));
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[2])}; }},
        {"a task made longer",
         [&] {
             tasks[4]->setPlannedDurationSeconds(3600);
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[4])}; }},
        {"a task added over others",
         [&] {
             IssueTask::Fields fields = records.taskFields(QStringLiteral("Nova"));
             fields.scheduledAt = hostTime(10);
             fields.plannedDurationSeconds = 3600;
             tasks.append(records.task(fields));
             // The expected key is worked out after apply has run, which is why last() then finds
             // the task just added.
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks.last())}; }},
        {"a task removed",
         [&] {
             tasks.removeAt(5);
             board.setTasks(tasks);
         },
         [] { return QStringList{}; }},
        {"a task's time taken away",
         [&] {
             tasks[9]->setScheduledAt(std::nullopt);
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[9])}; }},
        {"a task planned for yesterday",
         [&] {
             tasks[7]->setScheduledAt(inSaoPauloMarch2026(9, 10));
             // The task leaves the day's rows, and a card that disappears must be named as changed
             // too.
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[7])}; }},
        {"a task given a time",
         [&] {
             tasks[3]->setScheduledAt(hostTime(11, 15));
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[3])}; }},
        {"a meeting renamed",
         [&] {
             markers[3].label = QStringLiteral("Reunião revista");
             board.setIntegrationMarkers(markers);
         },
         [&] { return QStringList{markerKey}; }},
        {"a meeting moved",
         [&] {
             markers[3].date = hostTime(16);
             markers[3].endDate = hostTime(16, 30);
             board.setIntegrationMarkers(markers);
         },
         [&] { return QStringList{markerKey}; }},
        {"a task completed, which leaves the open tasks",
         [&] {
             tasks[6]->setExecutionStatus(ExecutionStatus::done);
             tasks.removeAt(6);
             board.setTasks(tasks);
         },
         [] { return QStringList{}; }},
        {"a meeting made longer",
         [&] {
             markers[5].endDate = markers[5].endDate.addSecs(45 * 60);
             board.setIntegrationMarkers(markers);
         },
         [&] { return QStringList{QStringLiteral("timeline:external:google:5")}; }},
        {"a meeting made all-day, which takes it off the ruler",
         [&] {
             markers.removeAt(7);
             board.setIntegrationMarkers(markers);
         },
         [] { return QStringList{}; }},
        {"a routine moved",
         [&] {
             host.routineList = {routine(QStringLiteral("workStart"), 8, 1),
                                 routine(QStringLiteral("lunch"), 13, 60)};
             // Routines are read from the host and have no setter on the board, so a refresh is
             // needed for it to notice the new hour.
             board.refresh();
         },
         [] { return QStringList{}; }},
        {"a task given twice",
         [&] {
             // The second copy of the pointer must add no card and name none as changed.
             tasks.append(tasks[10]);
             board.setTasks(tasks);
         },
         [] { return QStringList{}; }},
        {"and once again",
         [&] {
             tasks.removeLast();
             tasks[11]->setTitle(QStringLiteral("Outra tarefa"));
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[11])}; }},
        {"a task late in the evening widens the day",
         [&] {
             tasks[8]->setScheduledAt(hostTime(21));
             board.setTasks(tasks);
         },
         [&] { return QStringList{rowKeyOf(tasks[8])}; }, true},
        {"the meetings hidden",
         [&] {
             kinds = {TimelineEngagementKind::task, TimelineEngagementKind::routine};
             board.setEngagementKinds(kinds);
         },
         [] { return QStringList{}; }, true},
        {"the tasks hidden",
         [&] {
             kinds = {TimelineEngagementKind::meeting, TimelineEngagementKind::routine};
             board.setEngagementKinds(kinds);
         },
         [] { return QStringList{}; }, true},
        {"every kind shown again",
         [&] {
             // An empty set of kinds means no filter, so all three kinds return.
             kinds = {};
             board.setEngagementKinds(kinds);
         },
         [] { return QStringList{}; }, true},
        {"nothing changed", [&] { board.setTasks(tasks); }, [] { return QStringList{}; }},
        {"the next day, laid out by the minute past midnight",
         [&] {
             boardClock.set(hostTime(0, 1).addDays(1));
             board.refresh();
         },
         [] { return QStringList{}; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Rows are copied before the change, because afterwards the board returns the new layout
        // and the old one could not be compared.
        QHash<QString, TodayTimelineBoard::Row> before;
        for (const TodayTimelineBoard::Row& row : board.day().rows)
            before.insert(row.key, row);
        c.apply();
        // The fresh board shares the host and the clock, and so gets the same routines and day;
        // the filter, tasks and markers must be handed to it. An input added to the board has to
        // be passed here as well, or the two layouts would differ for that reason alone.
        TodayTimelineBoard fresh(*defaults, host, boardClock);
        fresh.setCalendar(saoPauloCalendar);
        fresh.setEngagementKinds(kinds);
        fresh.setTasks(tasks);
        fresh.setIntegrationMarkers(markers);
        const TodayTimelineBoard::Day& day = board.day();
        EXPECT_EQ(day.rows, fresh.day().rows);
        EXPECT_EQ(day.scale, fresh.day().scale);
        EXPECT_EQ(day.timelineHeight, fresh.day().timelineHeight);
        EXPECT_EQ(day.items, fresh.day().items);
        EXPECT_EQ(day.workBoundaries, fresh.day().workBoundaries);
        EXPECT_EQ(day.timedTasks, fresh.day().timedTasks);
        EXPECT_EQ(day.unscheduledTasks, fresh.day().unscheduledTasks);

        const TodayTimelineBoard::Change& change = board.lastChange();
        // The change must list its keys one by one; the flag for every card would make the
        // comparison of keys below meaningless.
        ASSERT_FALSE(change.everyCard);
        QSet<QString> differing;
        for (const TodayTimelineBoard::Row& row : day.rows)
            if (!before.contains(row.key) || before.value(row.key) != row)
                differing.insert(row.key);
        // Keys that were there before and have no row now count as differing, along with new and
        // altered rows.
        for (const QString& key : before.keys())
            if (!board.row(key))
                differing.insert(key);
        // Equality works both ways: a missing key would leave a stale card, and a surplus one
        // would mean needless work.
        EXPECT_EQ(change.keys, differing);
        for (const QString& key : c.named())
            EXPECT_TRUE(change.keys.contains(key)) << key.toStdString();
        if (!c.movesEveryCard) {
            // Guards the point of the reuse: if a small edit changed half of the rows or more, the
            // layout would be moving cards it should have left in place.
            EXPECT_LT(change.keys.size(), day.rows.size() / 2) << "a change of one card names few";
        }
    }
}
