/*
 * Runs the day organizer against a test store at a fixed time and checks which tasks receive a
 * start, what the user is told and which day is stamped. The calendar and the ordering model are
 * replaced by functions that return futures, so a test can answer at once, later or not at all. A
 * run goes on in continuations, which is why tests deliver events before they look at the tasks.
 * Most outcomes show in four places: the tasks' starts, the window's message, the saved notices
 * and the stored day.
 */
#include "Tasks/Planning/DayOrganizer.h"
#include "App/MainWindow/MainWindowState.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestStore.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// 10:20 on a Tuesday, in the process's own zone, which the task lists use.
const QDateTime organizerClock(QDate(2026, 3, 10), QTime(10, 20));

QDateTime onOrganizerDay(int hour, int minute = 0)
{
    return QDateTime(organizerClock.date(), QTime(hour, minute));
}

// A run passes through one answer after another, and each continuation may queue the next, so a
// single round of events could stop halfway. The rounds do not wait for time to pass and suit
// answers that are already there.
void deliverContinuations()
{
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

// The organizer is declared last and so is destroyed first, before the state, the defaults and the
// store it works on. The clock stands before the store, which is given it, and outlives it.
class DayOrganizerTest : public ::testing::Test {
protected:
    // The title and the day overwrite whatever the fields held. A start passed in the fields makes
    // a timed task that others are planned around; without one the task is open for planning.
    IssueTask* todayTask(const QString& title, IssueTask::Fields fields = {})
    {
        fields.title = title;
        fields.scheduledDayKey = TaskCalendar::current().day(organizerClock).rawValue();
        auto* task = store.insert<IssueTask>(fields);
        EXPECT_TRUE(store.context().save().ok());
        return task;
    }

    // Each call replaces the organizer before it, so a reference from an earlier call must not be
    // used afterwards. Without sources there is neither a calendar nor a model to ask.
    DayOrganizer& organizer(DayOrganizer::Sources sources = {})
    {
        store.context().setClock(clock);
        m_organizer = std::make_unique<DayOrganizer>(state, *defaults, std::move(sources));
        return *m_organizer;
    }

    QList<AppNotification*> notices() { return store.context().fetch<AppNotification>(); }

    const Platform::ManualClock clock{organizerClock};
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();

private:
    std::unique_ptr<DayOrganizer> m_organizer;
};

} // namespace

TEST_F(DayOrganizerTest, NothingUntimedLeavesTheRunningOrganisationAlone)
{
    todayTask(QStringLiteral("Reunião"), {.scheduledAt = onOrganizerDay(15)});
    // This promise is not answered during the test, so the first run stays in its wait for the
    // calendar.
    QPromise<CalendarDayEvents> pending;
    DayOrganizer& running =
        organizer({.calendarEvents = [&](const QDateTime&) { return pending.future(); }});
    IssueTask* open = todayTask(QStringLiteral("Ligar"));
    running.organizeDay();
    ASSERT_TRUE(running.isRunning());
    // Takes away the last untimed task, so the second request has nothing to plan. It must say so
    // without ending the first run.
    open->setScheduledAt(onOrganizerDay(16));
    running.organizeDay();
    EXPECT_EQ(state.infoMessage(), DayOrganizer::nothingToOrganizeMessage);
    EXPECT_TRUE(running.isRunning());
}

TEST_F(DayOrganizerTest, PlacesTheOpenTasksAroundTimedTasksAndLunchByPriority)
{
    store.insert<AppSettings>(AppSettings::Fields{});
    todayTask(QStringLiteral("Reunião"), {.scheduledAt = onOrganizerDay(10, 30)});
    IssueTask* low =
        todayTask(QStringLiteral("Arquivar"),
                  {.priorityRawValue = QStringLiteral("Baixa"), .originalEstimateSeconds = 3600});
    IssueTask* urgent =
        todayTask(QStringLiteral("Orçamento"),
                  {.priorityRawValue = QStringLiteral("Urgente"), .plannedDurationSeconds = 5400});
    IssueTask* done =
        todayTask(QStringLiteral("Feita"), {.statusRawValue = QStringLiteral("Concluidos")});

    organizer().organizeDay();
    deliverContinuations();
    // The clock says 10:20 and the meeting takes 10:30 to 11:00. The ten minutes before it are too
    // short for the urgent task's 5,400 seconds, which therefore run from 11:00 to 12:30; the low
    // one's hour then finds its place at 14:00.
    EXPECT_EQ(urgent->scheduledAt(), onOrganizerDay(11)) << "after the 30-minute meeting";
    EXPECT_EQ(low->scheduledAt(), onOrganizerDay(14)) << "after lunch";
    EXPECT_EQ(done->scheduledAt(), std::nullopt);
    // The starts are not just set but saved by the run itself.
    EXPECT_FALSE(store.context().hasChanges());
    // No model answered: the message says the order is the planner's own, and why.
    EXPECT_EQ(state.infoMessage(),
              QStringLiteral("Dia organizado por prioridade e duração, sem modelo de IA neste "
                             "computador: 2 tarefas receberam horário. Revise e ajuste."));
    const QList<AppNotification*> saved = notices();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first()->title(), QStringLiteral("O Velmo organizou seu dia"));
    EXPECT_EQ(saved.first()->body(),
              QStringLiteral("2 tarefas receberam horário, contornando reuniões e refeições."));
    EXPECT_EQ(defaults->stringValue(DayOrganizer::lastAutoDayKey), std::nullopt)
        << "only an automatic run leaves its stamp";
}

// A run the user asked for from a control tells that control, and the window's toast stays
// quiet; the automatic run and the menus still tell the window.
TEST_F(DayOrganizerTest, ARunAskedFromAControlTellsThatControl)
{
    todayTask(QStringLiteral("Reunião"), {.scheduledAt = onOrganizerDay(15)});
    DayOrganizer& organizing = organizer();
    QSignalSpy told(&organizing, &DayOrganizer::told);
    // The first argument is the day to stamp, and an empty one marks a run that is not the
    // automatic one.
    organizing.organizeDay(std::nullopt, DayOrganizer::Telling::caller);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().first().toString(), DayOrganizer::nothingToOrganizeMessage);
    EXPECT_EQ(state.infoMessage(), std::nullopt);

    IssueTask* open = todayTask(QStringLiteral("Ligar"));
    organizing.organizeDay(std::nullopt, DayOrganizer::Telling::caller);
    deliverContinuations();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told.last().first().toString().startsWith(DayOrganizer::withoutModelPrefix));
    EXPECT_TRUE(open->scheduledAt().has_value());
    EXPECT_EQ(state.infoMessage(), std::nullopt);
}

TEST_F(DayOrganizerTest, AnAnswerThatRepeatsATaskPlansItOnceAndLeavesTheOmittedOneUntimed)
{
    IssueTask* first = todayTask(QStringLiteral("Primeira"));
    IssueTask* second = todayTask(QStringLiteral("Segunda"));
    const QString repeated = first->stableID();
    // Two items are offered and the answer names the first one twice. It must receive one start,
    // at the clock's 10:20, and the task left out is not added behind the model's back.
    organizer({.orderTasks = [&](const QList<Assistant::PlannerItem>& items) {
        EXPECT_EQ(items.size(), 2);
        return QtFuture::makeReadyFuture(
            std::optional<QStringList>(QStringList{repeated, repeated}));
    }}).organizeDay();
    deliverContinuations();
    EXPECT_EQ(first->scheduledAt(), organizerClock);
    EXPECT_EQ(second->scheduledAt(), std::nullopt);
    EXPECT_EQ(state.infoMessage(),
              QStringLiteral("Dia organizado: 1 tarefa recebeu horário. Revise e ajuste."));
}

TEST_F(DayOrganizerTest, AnAnswerNamingEveryTaskKeepsTheModelsOrder)
{
    IssueTask* urgent =
        todayTask(QStringLiteral("Urgente"), {.priorityRawValue = QStringLiteral("Urgente")});
    IssueTask* low =
        todayTask(QStringLiteral("Depois"), {.priorityRawValue = QStringLiteral("Baixa")});
    // The answer puts the low priority first, against the order the planner would choose by
    // itself, so the starts show whose order was used.
    const QStringList answer = {low->stableID(), urgent->stableID()};
    organizer({.orderTasks = [&](const QList<Assistant::PlannerItem>&) {
        return QtFuture::makeReadyFuture(std::optional<QStringList>(answer));
    }}).organizeDay(DayOrganizer::dayStamp(organizerClock));
    deliverContinuations();
    EXPECT_EQ(low->scheduledAt(), organizerClock);
    // Neither task has a duration, and the first is given 1,800 seconds: 10:20 to 10:50, where the
    // second starts.
    EXPECT_EQ(urgent->scheduledAt(), organizerClock.addSecs(1800));
    EXPECT_EQ(state.infoMessage(), QStringLiteral("Dia organizado pelo Velmo: 2 tarefas com "
                                                  "horário (pesadas cedo). Revise e ajuste."));
    EXPECT_EQ(notices().first()->body(),
              QStringLiteral("2 tarefas receberam horário (pesadas cedo), contornando reuniões e "
                             "refeições."));
    EXPECT_EQ(defaults->stringValue(DayOrganizer::lastAutoDayKey), QStringLiteral("2026-03-10"));
}

TEST_F(DayOrganizerTest, CalendarEventsBlockTimeAndAnIncompleteCalendarStopsThePlan)
{
    IssueTask* task = todayTask(QStringLiteral("Ligar"));
    // The first event covers the clock's 10:20, so the earliest free time is 11:00. The second
    // spans nearly the whole day but carries the all-day mark.
    CalendarDayEvents events{.isComplete = true,
                             .events = {{onOrganizerDay(10), onOrganizerDay(11), false},
                                        {onOrganizerDay(0), onOrganizerDay(23), true}}};
    organizer({.calendarEvents = [&](const QDateTime&) {
        return QtFuture::makeReadyFuture(events);
    }}).organizeDay();
    deliverContinuations();
    EXPECT_EQ(task->scheduledAt(), onOrganizerDay(11)) << "the all-day event blocks nothing";

    task = todayTask(QStringLiteral("Responder"));
    events.isComplete = false;
    organizer({.calendarEvents = [&](const QDateTime&) {
        // The same events, now marked incomplete. A day to stamp is passed as well, to show that a
        // stopped run does not leave it and the day still counts as not organized.
        return QtFuture::makeReadyFuture(events);
    }}).organizeDay(QStringLiteral("2026-03-10"));
    deliverContinuations();
    EXPECT_EQ(task->scheduledAt(), std::nullopt);
    EXPECT_EQ(state.infoMessage(), DayOrganizer::incompleteCalendarMessage);
    EXPECT_EQ(defaults->stringValue(DayOrganizer::lastAutoDayKey), std::nullopt);
}

TEST_F(DayOrganizerTest, AResetOrAChangedTaskDuringTheWaitIsNeverWrittenOver)
{
    IssueTask* task = todayTask(QStringLiteral("Ligar"));
    IssueTask* other = todayTask(QStringLiteral("Outra"));
    QPromise<CalendarDayEvents> first;
    DayOrganizer& waiting =
        organizer({.calendarEvents = [&](const QDateTime&) { return first.future(); }});
    waiting.organizeDay();
    {
        // A whole reset begins and ends while the run waits, so no reset is in progress when the
        // calendar answers. The run must still notice that one took place and write nothing.
        const auto lease = LocalAccountLifecycle::beginReset();
        LocalAccountLifecycle::finishReset(*lease);
    }
    first.start();
    first.addResult(CalendarDayEvents{});
    first.finish();
    deliverContinuations();
    EXPECT_EQ(task->scheduledAt(), std::nullopt);
    EXPECT_FALSE(waiting.isRunning());
    EXPECT_TRUE(notices().isEmpty());

    QPromise<std::optional<QStringList>> answer;
    DayOrganizer& asking = organizer(
        {.orderTasks = [&](const QList<Assistant::PlannerItem>&) { return answer.future(); }});
    asking.organizeDay();
    deliverContinuations();
    // The task was open when the model was asked and has a start when the answer comes. The empty
    // answer leaves the order to the planner, which places the other task and keeps this one at
    // 17:00.
    other->setScheduledAt(onOrganizerDay(17));
    answer.start();
    answer.addResult(std::nullopt);
    answer.finish();
    deliverContinuations();
    EXPECT_TRUE(task->scheduledAt().has_value());
    EXPECT_EQ(other->scheduledAt(), onOrganizerDay(17)) << "given a start meanwhile";
}

TEST_F(DayOrganizerTest, TheAutomaticRunGoesOnceADayWhileSwitchedOn)
{
    IssueTask* task = todayTask(QStringLiteral("Ligar"));
    // Three cases on one task, which stays untimed until the last: today's stamp holds the run
    // back, then yesterday's stamp with the switch off does, and at last yesterday's stamp with
    // the switch on lets it go and is replaced by today's.
    defaults->setString(DayOrganizer::lastAutoDayKey, QStringLiteral("2026-03-10"));
    organizer().maybeAutoOrganizeDay();
    deliverContinuations();
    EXPECT_EQ(task->scheduledAt(), std::nullopt);

    defaults->setString(DayOrganizer::lastAutoDayKey, QStringLiteral("2026-03-09"));
    defaults->setBool(DayOrganizer::autoDailyKey, false);
    organizer().maybeAutoOrganizeDay();
    deliverContinuations();
    EXPECT_EQ(task->scheduledAt(), std::nullopt);

    defaults->setBool(DayOrganizer::autoDailyKey, true);
    organizer().maybeAutoOrganizeDay();
    deliverContinuations();
    EXPECT_EQ(task->scheduledAt(), organizerClock);
    EXPECT_EQ(defaults->stringValue(DayOrganizer::lastAutoDayKey), QStringLiteral("2026-03-10"));
}
