// The "Próximas" screen's state without its widgets: the stored mode and its lock while a
// meeting is saved, the period steps that never reach today, the list sections, the creation
// guard, and an overview asked for before a local-account reset, dropped when it arrives after.
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"
#include "Assistant/VelmoSkillControl.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestScreenHost.h"
#include "TestStore.h"
#include "TestWait.h"
#include "Timeline/IntegrationMarkersLoad.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A calendar read for a range, answering as told.
class ScriptedCalendarRange : public CalendarDaySource {
public:
    Snapshot read;
    // Mutable because snapshot() is const in the interface yet has to record each range it is
    // asked for, in call order.
    mutable QList<std::pair<QDateTime, QDateTime>> asked;

    bool configuredCalendarReadIsComplete() const override { return true; }
    bool showsSystemCalendar() const override { return false; }
    QList<SystemCalendarTimelineItem> todayEvents(const QDateTime&) const override { return {}; }
    Snapshot todaySnapshot(const QDateTime&) const override { return {}; }
    Snapshot snapshot(const QDateTime& from, const QDateTime& to) const override
    {
        // The range is recorded before the scripted answer is returned, whatever that answer is.
        // Tests change the answer between reads through the read field.
        asked.append({from, to});
        return read;
    }
};

using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPauloCalendar;

class UpcomingPlannerPageModelTest : public ::testing::Test {
protected:
    // Days are worked out in São Paulo's zone whatever zone the machine running the tests is in.
    UpcomingPlannerPageModelTest() { model.setCalendar(saoPauloCalendar); }

    // Puts a task in the store and hands the whole fetched list to the fixture's model, since that
    // model has no window to read tasks from. Planners built inside a test do not receive it. A
    // dayKey without a start makes a task that has a day but no hour.
    IssueTask* task(const QString& title, std::optional<QDateTime> start, QString dayKey = {})
    {
        IssueTask::Fields fields = records.taskFields(title);
        fields.scheduledAt = start;
        fields.scheduledDayKey = dayKey;
        IssueTask* made = records.task(fields);
        const QList<IssueTask*> all = store.context().fetch<IssueTask>();
        model.setTasks(all, all);
        return made;
    }

    // Members are built in this order, and later ones use earlier ones: the records need the
    // store, the skill control needs the defaults and the language model, and the page model takes
    // nearly all of them. Keep the model last.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, inSaoPauloMarch2026(1, 8)};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // Now is 10 March at 15:00, so tomorrow, where the planner's periods begin, is the 11th.
    Platform::ManualClock clock{inSaoPauloMarch2026(10, 15)};
    Platform::ScriptedLanguageModel languageModel;
    Assistant::VelmoSkillControl skills{*defaults, [this] { return languageModel.isAvailable(); }};
    FakeMeetingSubmission meetings;
    // The null pointer stands in the calendar source's place, so this model reads no meetings.
    // Tests about meetings build their own planner with a ScriptedCalendarRange.
    UpcomingPlannerPageModel model{
        {*defaults, clock, {}, languageModel, skills, nullptr, &meetings}};
};

// On the day before São Paulo's clocks skipped the midnight of 4 November 2018, tomorrow begins
// at 01:00 and the period steps still move.
TEST_F(UpcomingPlannerPageModelTest, PeriodStepsMoveOnTheDayBeforeASkippedMidnight)
{
    // The clock is set before the planner is made, so the planner never sees the fixture's March
    // date.
    clock.set(TestSupport::inSaoPaulo(2018, 11, 3, 12));
    UpcomingPlannerPageModel planner{
        {*defaults, clock, {}, languageModel, skills, nullptr, &meetings}};
    planner.setCalendar(saoPauloCalendar);
    planner.setMode(UpcomingCalendarMode::week);
    ASSERT_FALSE(planner.days().isEmpty());
    EXPECT_EQ(planner.days().first(), TestSupport::inSaoPaulo(2018, 11, 4, 1));
    planner.move(1);
    // A step is seven calendar days and each day starts at its own first moment: from 4 November
    // at 01:00 it lands on the 11th at midnight, not at 01:00.
    EXPECT_EQ(planner.days().first(), TestSupport::inSaoPaulo(2018, 11, 11, 0));
    EXPECT_TRUE(planner.canMoveBackward());
    planner.move(-1);
    // Stepping back must find 01:00 again. A start taken as midnight would not exist on this day,
    // and comparing against it could block the step or allow one too many.
    EXPECT_EQ(planner.days().first(), TestSupport::inSaoPaulo(2018, 11, 4, 1));
    EXPECT_FALSE(planner.canMoveBackward());
}

// The overview reads the meetings of its own days: after the skipped midnight of 4 November
// 2018 its seven days run from 01:00 that day to midnight of the 11th, not an hour past it.
TEST_F(UpcomingPlannerPageModelTest, TheOverviewReadsMeetingsForItsOwnDays)
{
    clock.set(TestSupport::inSaoPaulo(2018, 11, 3, 12));
    ScriptedCalendarRange calendarRead;
    UpcomingPlannerPageModel planner{
        {*defaults, clock, {}, languageModel, skills, &calendarRead, &meetings}};
    planner.setCalendar(saoPauloCalendar);
    // Forgets what was read while the planner was being set up, so the range checked below was
    // asked for by the overview.
    calendarRead.asked.clear();
    planner.requestOverview(7);
    ASSERT_FALSE(calendarRead.asked.isEmpty());
    EXPECT_EQ(calendarRead.asked.last().first, TestSupport::inSaoPaulo(2018, 11, 4, 1));
    EXPECT_EQ(calendarRead.asked.last().second, TestSupport::inSaoPaulo(2018, 11, 11, 0));
}

// What the start reads ahead is the range a planner made later asks for first, in every mode
// and on the day before a skipped midnight; the list of every task reads none.
TEST_F(UpcomingPlannerPageModelTest, TheMeetingsReadAheadAreTheRangeThePlannerReads)
{
    for (const QDateTime& now :
         {inSaoPauloMarch2026(10, 15), TestSupport::inSaoPaulo(2018, 11, 3, 12)})
        for (const UpcomingCalendarMode mode : UpcomingCalendarModes::all()) {
            SCOPED_TRACE(UpcomingCalendarModes::rawValue(mode).toStdString() + " " +
                         now.toString(Qt::ISODate).toStdString());
            clock.set(now);
            defaults->setString(UpcomingCalendarModes::defaultsKey,
                                UpcomingCalendarModes::rawValue(mode));
            // Two separate sources record the early read and the planner's own read, so the two
            // ranges can be compared without one hiding the other.
            ScriptedCalendarRange ahead;
            UpcomingPlannerPageModel::readMeetingsAhead(ahead, *defaults, clock.now(),
                                                        saoPauloCalendar);
            ScriptedCalendarRange calendarRead;
            UpcomingPlannerPageModel planner{
                {*defaults, clock, {}, languageModel, skills, &calendarRead, &meetings}};
            // Cleared before the calendar is set, not after, because the first read made with São
            // Paulo's calendar is the one to compare.
            calendarRead.asked.clear();
            planner.setCalendar(saoPauloCalendar);
            // The list of every task has no days, hence no range to read on either side.
            if (mode == UpcomingCalendarMode::all) {
                EXPECT_TRUE(ahead.asked.isEmpty());
                EXPECT_TRUE(calendarRead.asked.isEmpty());
                continue;
            }
            ASSERT_EQ(ahead.asked.size(), 1);
            ASSERT_FALSE(calendarRead.asked.isEmpty());
            const auto& [from, to] = ahead.asked.first();
            // QDateTime's equality compares instants, so two equal values may still be written
            // with different offsets. That is why the range is also compared as text below.
            EXPECT_EQ(from, planner.days().first());
            // The calendars keep an answer under the range's written instants.
            EXPECT_EQ(from.toString(Qt::ISODateWithMs),
                      calendarRead.asked.first().first.toString(Qt::ISODateWithMs));
            EXPECT_EQ(to.toString(Qt::ISODateWithMs),
                      calendarRead.asked.first().second.toString(Qt::ISODateWithMs));
        }
}

TEST_F(UpcomingPlannerPageModelTest, TheModeIsStoredAndLockedWhileAMeetingIsSaved)
{
    EXPECT_EQ(model.mode(), UpcomingCalendarMode::week) << "the default";
    // Falling back to the week must not write it: the stored value stays empty until a mode is
    // chosen.
    EXPECT_FALSE(defaults->stringValue(UpcomingCalendarModes::defaultsKey));
    model.setMode(UpcomingCalendarMode::twoDays);
    // What is stored is the mode's raw text, so changing that text would orphan the choices
    // already saved.
    EXPECT_EQ(defaults->stringValue(UpcomingCalendarModes::defaultsKey), QStringLiteral("2 dias"));
    EXPECT_EQ(model.rangeTitle(), QStringLiteral("Próximos dois dias"));
    EXPECT_FALSE(model.canMoveBackward());

    // The saving phase locks the mode and creation together, and the lock reason is what explains
    // it to the user.
    meetings.setPhase(TimelineMeetingSubmissionPhase::saving);
    model.setMode(UpcomingCalendarMode::month);
    EXPECT_EQ(model.mode(), UpcomingCalendarMode::twoDays) << "ignored while saving";
    EXPECT_EQ(model.lockReason(),
              QStringLiteral("A reunião está sendo salva e os convites podem estar sendo "
                             "enviados. Aguarde a conclusão desta tentativa."));
    EXPECT_FALSE(model.canCreate());
    // Going back to editing releases the lock, so the next change of mode is taken again.
    meetings.setPhase(TimelineMeetingSubmissionPhase::editing);
    model.setMode(UpcomingCalendarMode::all);
    EXPECT_TRUE(model.days().isEmpty());
    EXPECT_EQ(model.rangeTitle(), QStringLiteral("Todas"));
}

TEST_F(UpcomingPlannerPageModelTest, PeriodStepsGoBackNoFurtherThanTomorrow)
{
    model.setMode(UpcomingCalendarMode::week);
    // Two weeks at once move the first day from the 11th to the 25th. The two single steps back
    // then stop at the 11th, which is tomorrow.
    model.move(2);
    EXPECT_EQ(model.days().first(), inSaoPauloMarch2026(25, 0));
    EXPECT_TRUE(model.canMoveBackward());
    model.move(-1);
    EXPECT_EQ(model.days().first(), inSaoPauloMarch2026(18, 0));
    model.move(-1);
    EXPECT_EQ(model.days().first(), inSaoPauloMarch2026(11, 0));
    EXPECT_FALSE(model.canMoveBackward());
    // The title names the last day shown, the 17th, whereas the range read for meetings ends at
    // the start of the 18th.
    EXPECT_EQ(model.rangeTitle(), QStringLiteral("11 de mar. de 2026 – 17 de mar. de 2026"));
}

// An open task left on a past day is listed, before those to come, with the dated ones.
TEST_F(UpcomingPlannerPageModelTest, TheListSplitsUndatedAndDatedTasksAndRemembersCollapsing)
{
    IssueTask* undated = task(QStringLiteral("sem data"), std::nullopt);
    IssueTask* tomorrow = task(QStringLiteral("amanhã"), inSaoPauloMarch2026(11, 8));
    task(QStringLiteral("hoje"), inSaoPauloMarch2026(10, 18));
    // This task has no start, only the day key of 9 March. The key is enough to keep it out of the
    // undated section and to sort it before tomorrow's.
    IssueTask* yesterday =
        task(QStringLiteral("ontem"), std::nullopt, QStringLiteral("2026-03-09"));
    EXPECT_EQ(model.listTasks(UpcomingListSection::undated), QList<IssueTask*>{undated});
    // The task for today at 18:00 is in neither list, although it is still ahead of the clock's
    // 15:00.
    EXPECT_EQ(model.listTasks(UpcomingListSection::upcoming),
              (QList<IssueTask*>{yesterday, tomorrow}));

    defaults->setString(UpcomingPlannerPageModel::collapsedSectionsKey,
                        QStringLiteral("upcoming,outra,undated"));
    EXPECT_TRUE(model.isCollapsed(UpcomingListSection::undated));
    model.toggleCollapsed(UpcomingListSection::upcoming);
    // Opening one section rewrites the whole stored list, and the unknown name "outra" is dropped
    // along the way while "undated" is kept.
    EXPECT_EQ(defaults->stringValue(UpcomingPlannerPageModel::collapsedSectionsKey),
              QStringLiteral("undated"));
}

// Made for a window, the planner reads the window's tasks narrowed by its search itself.
TEST_F(UpcomingPlannerPageModelTest, AWindowsPlannerReadsItsTasksNarrowedByTheSearch)
{
    IssueTask* tomorrow = task(QStringLiteral("amanhã"), inSaoPauloMarch2026(11, 8));
    IssueTask* later = task(QStringLiteral("depois"), inSaoPauloMarch2026(12, 8));
    // Saved first because this planner gets its tasks through the host and the store's context,
    // not through setTasks.
    ASSERT_TRUE(store.context().save());
    TestSupport::TestScreenHost host(store.context());
    UpcomingPlannerPageModel planner{
        {*defaults, clock, {}, languageModel, skills, nullptr, &meetings, &host}};
    planner.setCalendar(saoPauloCalendar);
    planner.readTasks();
    EXPECT_EQ(planner.listTasks(UpcomingListSection::upcoming),
              (QList<IssueTask*>{tomorrow, later}));

    host.setTaskSearchText(QStringLiteral("depois"));
    // The search text is applied while the tasks are read, so they are read again after it
    // changes: from two tasks, the one titled with the search text remains.
    planner.readTasks();
    EXPECT_EQ(planner.listTasks(UpcomingListSection::upcoming), QList<IssueTask*>{later});
}

TEST_F(UpcomingPlannerPageModelTest, ABlockOpensOnceAndWaitsForTheOpenOne)
{
    QSignalSpy presented(&model, &UpcomingPlannerPageModel::draftPresentationRequested);
    const QDateTime day = inSaoPauloMarch2026(12, 0);
    model.presentDefaultDraft(day);
    ASSERT_TRUE(model.draft());
    // Given only a day, the default block starts at 09:00 of that day.
    EXPECT_EQ(model.draft()->interval.start, inSaoPauloMarch2026(12, 9));
    EXPECT_EQ(presented.count(), 1);
    // An open block is itself a reason to refuse another one, and the user is given that reason.
    EXPECT_EQ(model.creationDisabledReason(), UpcomingPlannerPageModel::draftOpenReason);
    const QUuid id = model.draft()->id;
    // dragDraft takes vertical positions, not hours, so the scale turns 14:00 and 15:00 into the
    // positions a pointer would have. With a block already open, the drag moves it instead of
    // making a second.
    model.dragDraft(day, model.scale().y(14), model.scale().y(15), true);
    EXPECT_EQ(model.draft()->id, id) << "a drag keeps the block's identity";
    EXPECT_EQ(model.draft()->interval.start, inSaoPauloMarch2026(12, 14));

    model.setLocalAccountResetInProgress(true);
    EXPECT_FALSE(model.draft()) << "a reset drops the block";
    EXPECT_EQ(model.creationDisabledReason(), LocalAccountLifecycle::resetInProgressMessage);
    // A drag that goes on after the reset has begun must not bring the block back.
    model.dragDraft(day, 0, 100, true);
    EXPECT_FALSE(model.draft());
}

// A window's planner asks the window's gate: while a deletion of the local data runs, before
// the window has shown it, nothing is created, no overview is asked and no meeting is read.
TEST_F(UpcomingPlannerPageModelTest, AWindowsPlannerWaitsForTheDeletionItsGateRefuses)
{
    // This task goes to the fixture's model and the store; the planner under test is the one built
    // below with a host.
    task(QStringLiteral("amanhã"), inSaoPauloMarch2026(11, 8));
    ScriptedCalendarRange calendarRead;
    TestSupport::TestScreenHost host(store.context());
    UpcomingPlannerPageModel planner{
        {*defaults, clock, {}, languageModel, skills, &calendarRead, &meetings, &host}};
    planner.setCalendar(saoPauloCalendar);
    ASSERT_TRUE(planner.canCreate());

    // The reset is started through the lifecycle itself, without telling the planner. Its refusals
    // below must therefore come from asking the gate at the moment of each call.
    auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    // Counted after setup, so the later comparisons measure just the reads made during and after
    // the reset.
    const qsizetype reads = calendarRead.asked.size();
    planner.reloadMeetings();
    EXPECT_FALSE(planner.canCreate());
    EXPECT_EQ(planner.creationDisabledReason(), LocalAccountLifecycle::resetInProgressMessage);
    planner.presentDefaultDraft(inSaoPauloMarch2026(12, 0));
    EXPECT_FALSE(planner.draft());
    planner.requestOverview(2);
    EXPECT_FALSE(planner.isGeneratingOverview());
    EXPECT_EQ(calendarRead.asked.size(), reads);
    // A refused read leaves the days marked incomplete, so they are not taken for days known to
    // have no meetings.
    EXPECT_FALSE(planner.meetingsAreComplete());
    // The checks since the lease was taken are EXPECTs, which go on after a failure. An ASSERT
    // there could leave the test with the reset still running and disturb the tests after it in
    // the same process.
    LocalAccountLifecycle::finishReset(*lease);

    planner.reloadMeetings();
    EXPECT_EQ(calendarRead.asked.size(), reads + 1);
    EXPECT_TRUE(planner.canCreate());
}

// An overview whose data was gathered before a local-account reset is not shown after it.
TEST_F(UpcomingPlannerPageModelTest,
       MeetingsAreReadAgainAfterAFailedSourceASavedMeetingAndAConnectionChange)
{
    ScriptedCalendarRange calendarRead;
    CalendarEventSummary review;
    review.id = QStringLiteral("review");
    review.title = QStringLiteral("Revisão trimestral");
    review.start = inSaoPauloMarch2026(12, 14);
    review.end = inSaoPauloMarch2026(12, 15);
    calendarRead.read.events = {{review, ExternalCalendarProvider::google}};
    // One source fails while another still brings a meeting: the meeting must be shown and the
    // days still reported as incomplete.
    calendarRead.read.failedSourceCount = 1;
    UpcomingPlannerPageModel planner{
        {*defaults, clock, {}, languageModel, skills, &calendarRead, &meetings}};
    planner.setCalendar(saoPauloCalendar);

    // The week from tomorrow, read as one range up to the day after the last shown day.
    ASSERT_FALSE(calendarRead.asked.isEmpty());
    EXPECT_EQ(calendarRead.asked.last().first, inSaoPauloMarch2026(11, 0));
    // The end is exclusive, so the seven days from the 11th to the 17th end at midnight of the
    // 18th.
    EXPECT_EQ(calendarRead.asked.last().second, inSaoPauloMarch2026(18, 0));
    EXPECT_FALSE(planner.meetingsAreComplete());
    const auto meeting = std::find_if(
        planner.items().begin(), planner.items().end(),
        [](const UpcomingCalendarItem& item) { return item.sourceID == QStringLiteral("review"); });
    ASSERT_NE(meeting, planner.items().end());
    EXPECT_EQ(meeting->kind, UpcomingCalendarItemKind::meeting);
    EXPECT_EQ(meeting->start, inSaoPauloMarch2026(12, 14));

    // A read that brings nothing new lays nothing out again; one that only completes the days,
    // or starts or ends their loading, tells of that alone; one with other meetings lays the
    // days out again.
    QSignalSpy laidOut(&planner, &UpcomingPlannerPageModel::changed);
    // Both spies start after the first read, so their counts begin at zero. One follows changes to
    // the layout, the other changes to the state of the read.
    QSignalSpy readState(&planner, &UpcomingPlannerPageModel::meetingsReadChanged);
    const QList<UpcomingCalendarItem> shown = planner.items();
    planner.reloadMeetings();
    EXPECT_EQ(laidOut.count(), 0);
    EXPECT_EQ(readState.count(), 0);
    // The events stay the same and the failure is gone, so the read state changes once and the
    // layout does not.
    calendarRead.read.failedSourceCount = 0;
    planner.reloadMeetings();
    EXPECT_TRUE(planner.meetingsAreComplete());
    EXPECT_EQ(readState.count(), 1);
    // A pending answer with the same meetings counts as a change of loading state. Its end is
    // another, which takes the count from one to three with the layout still untouched.
    calendarRead.read.isPending = true;
    planner.reloadMeetings();
    EXPECT_TRUE(planner.isLoadingMeetings());
    EXPECT_EQ(readState.count(), 2);
    calendarRead.read.isPending = false;
    planner.reloadMeetings();
    EXPECT_FALSE(planner.isLoadingMeetings());
    EXPECT_EQ(readState.count(), 3);
    EXPECT_EQ(laidOut.count(), 0);
    EXPECT_EQ(planner.items(), shown);
    // The same id with other times is a different meeting as far as the layout goes. Comparing ids
    // alone would leave it on the 12th.
    CalendarEventSummary moved = review;
    moved.start = inSaoPauloMarch2026(13, 9);
    moved.end = inSaoPauloMarch2026(13, 10);
    calendarRead.read.events = {{moved, ExternalCalendarProvider::google}};
    planner.reloadMeetings();
    EXPECT_EQ(laidOut.count(), 1);
    // The read was complete both before and after, so moving the meeting adds nothing to the read
    // state's count.
    EXPECT_EQ(readState.count(), 3);
    EXPECT_NE(planner.items(), shown);
    calendarRead.read.events = {{review, ExternalCalendarProvider::google}};
    planner.reloadMeetings();
    EXPECT_EQ(planner.items(), shown);

    // A meeting saved from a timeline is read back; a save under way reads nothing.
    const qsizetype reads = calendarRead.asked.size();
    meetings.setPhase(TimelineMeetingSubmissionPhase::saving);
    EXPECT_EQ(calendarRead.asked.size(), reads);
    // Confirmation is what triggers the read, and exactly one: reading during the save could miss
    // the meeting being created.
    meetings.setPhase(TimelineMeetingSubmissionPhase::confirmed);
    EXPECT_EQ(calendarRead.asked.size(), reads + 1);

    // So are the meetings once an account is connected or disconnected.
    calendarRead.read.events.clear();
    Platform::NotificationCenter::defaultCenter().post(
        ConnectedAppLifecycle::didChangeNotification);
    // Checked right after posting, with no wait, so the planner has to react during the post. The
    // total is two because the confirmed meeting already added one.
    EXPECT_EQ(calendarRead.asked.size(), reads + 2);
    EXPECT_EQ(std::count_if(planner.items().begin(), planner.items().end(),
                            [](const UpcomingCalendarItem& item) {
                                return item.kind == UpcomingCalendarItemKind::meeting;
                            }),
              0);
}

// The reset begins and ends while the model still owes its reply, so no reset is running when the
// reply arrives. Asking the gate at that moment would let the old report through; the planner has
// to notice that a reset happened since the data was gathered.
TEST_F(UpcomingPlannerPageModelTest, AnOverviewGatheredBeforeAResetIsDroppedAfterIt)
{
    // Three tasks tomorrow are the fewest for which the model is asked to narrate. With two, the
    // fixed text would answer and nothing would be left waiting across the reset.
    for (const int hour : {9, 10, 11})
        task(QStringLiteral("tarefa %1").arg(hour), inSaoPauloMarch2026(11, hour));
    model.requestOverview(2);
    ASSERT_TRUE(model.isGeneratingOverview());
    // Waiting until the model holds the request makes sure that the data was gathered before the
    // reset starts.
    ASSERT_TRUE(TestSupport::waitFor([this] { return languageModel.waitingCount() == 1; }));
    // A request made while another runs is ignored, not queued, even though it asks for a
    // different horizon.
    model.requestOverview(7);
    EXPECT_EQ(languageModel.requests().size(), 1) << "one at a time";

    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    LocalAccountLifecycle::finishReset(*lease);
    Platform::JsonValue::Array suggestions;
    suggestions.emplace_back("Revise.");
    languageModel.replyToWaiting(Platform::JsonValue(
        Platform::JsonValue::Object{{QStringLiteral("summary"), QStringLiteral("Leitura antiga.")},
                                    {QStringLiteral("suggestions"), std::move(suggestions)}}));
    // Dropping the report must still end the generating state, or the next request would be
    // refused as a second one.
    ASSERT_TRUE(TestSupport::waitFor([this] { return !model.isGeneratingOverview(); }));
    EXPECT_FALSE(model.overviewReport()) << "gathered before the reset";

    // The same request without a reset in between now succeeds, so the drop concerned that one
    // reply and did not switch the overview off.
    model.requestOverview(2);
    ASSERT_TRUE(TestSupport::waitFor([this] { return languageModel.waitingCount() == 1; }));
    Platform::JsonValue::Array again;
    again.emplace_back("Revise.");
    languageModel.replyToWaiting(Platform::JsonValue(
        Platform::JsonValue::Object{{QStringLiteral("summary"), QStringLiteral("Leitura nova.")},
                                    {QStringLiteral("suggestions"), std::move(again)}}));
    ASSERT_TRUE(TestSupport::waitFor([this] { return model.overviewReport().has_value(); }));
    EXPECT_EQ(model.overviewReport()->summary, QStringLiteral("Leitura nova."));
    EXPECT_EQ(model.overviewReport()->snapshot.scheduledItemCount, 3);
}

} // namespace
