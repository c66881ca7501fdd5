/*
 * Checks the ways a task gets made from the main window: the typed capture form, the command
 * palette, drafts handed straight to the task creation, and blocks from the timeline. They meet in
 * one TaskCreation. For a new draft it saves, selects the task and moves the state to a list that
 * fits its schedule, or it refuses and leaves the store as it was. Dates are counted from the
 * fixture's morning. The reminder callback is checked only after the event loop has run.
 */
#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/WindowCommandPaletteHost.h"
#include "Assistant/VelmoSkillControl.h"
#include "FakeMeetingSubmission.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "TestStore.h"
#include "TestTime.h"
#include "Timeline/Creation/MeetingSaveLock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Gives the stored key of the day that many days after the fixture's morning, so 0 is the
// fixture's today and 1 its tomorrow.
QString dayKey(int daysFromToday)
{
    return TaskCalendar::current()
        .day(TestSupport::fixtureMorning().addDays(daysFromToday))
        .rawValue();
}

// The quick-create popover's draft: its task lands on today only when planned for today.
TaskDraft popoverDraft(TaskDraft draft)
{
    draft.shownList = TaskDraft::ShownList::byPlannedDate;
    return draft;
}

TaskSchedule scheduleOnDay(int daysFromToday)
{
    // The optional can be dereferenced unchecked because the key comes from the task calendar
    // itself and so parses back into a day.
    return TaskSchedule::dateOnly(*TaskScheduleDay::fromRaw(dayKey(daysFromToday)));
}

// Declaration order is part of the set-up: the skills use the defaults, the state uses the store's
// context and the meeting, the creation uses the state, and the palette uses both of those.
// Members are destroyed in reverse, so none outlives what it refers to.
class MainWindowTaskCreationTest : public ::testing::Test {
protected:
    Project* savedProject(const QString& name)
    {
        auto* project = store.insert<Project>(Project::Fields{.name = name});
        EXPECT_TRUE(store.context().save().ok());
        return project;
    }

    // The capture form as the new-item popover opens it, over the projects saved so far and the
    // window's task creation, with the sentence typed; the rule-based parse alone.
    std::unique_ptr<AskVelmoTaskFormModel> capture(const QString& sentence)
    {
        // The project options are taken from the query when the form is built. A project made
        // afterwards is not among them, which the test with two open forms depends on.
        auto form = std::make_unique<AskVelmoTaskFormModel>(
            CaptureProjectOption::of(state.queries().projects()), creation, [] {},
            AskVelmoTaskFormModel::Services{skills, languageModel, store.fixtureClock()});
        form->start();
        form->setText(sentence);
        return form;
    }
    // The temporary form lives until the end of the full expression, so it is still there while
    // capturedBy uses it.
    bool captured(const QString& sentence) { return capturedBy(*capture(sentence)); }
    static bool capturedBy(AskVelmoTaskFormModel& form)
    {
        // The spy must exist before add runs, or the signal would be missed. Requiring exactly one
        // signal also rules out a form that reports the same task twice.
        QSignalSpy added(&form, &AskVelmoTaskFormModel::added);
        form.add();
        return added.size() == 1;
    }

    TestSupport::TestStore store;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};
    Platform::ScriptedLanguageModel languageModel;
    // Tests set its phase to stand for a meeting being saved; the state reads it through the
    // pointer it is given.
    FakeMeetingSubmission meeting;
    MainWindowState state{store.context(), &meeting};
    // Gains one list per callback run, so an empty value means that no reminders were planned.
    QList<QList<IssueTask*>> synchronized;
    TaskCreation creation{state, false,
                          [this](const QList<IssueTask*>& tasks) { synchronized.append(tasks); }};
    WindowCommandPaletteHost palette{state, creation};
};

} // namespace

TEST_F(MainWindowTaskCreationTest, SavesTheCaptureAndShowsItInTheListOfItsSchedule)
{
    Project* project = savedProject(QStringLiteral("Obra"));
    // Every part of the sentence is taken out into its own field: amanhã gives day 1, #obra the
    // tag, @obra the project Obra, urgente the priority and ~1h 3600 seconds. What remains,
    // Comprar cimento, is the title.
    ASSERT_TRUE(captured(QStringLiteral("Comprar cimento amanhã #obra @obra urgente ~1h")));
    EXPECT_FALSE(store.context().hasChanges()) << "saved at once";
    const QList<IssueTask*> tasks = store.context().fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), 1);
    IssueTask* task = tasks.first();
    EXPECT_EQ(task->title(), QStringLiteral("Comprar cimento"));
    EXPECT_EQ(task->project(), project);
    EXPECT_EQ(task->priority(), TaskPriority::urgent);
    EXPECT_EQ(task->tagsText(), QStringLiteral("obra"));
    EXPECT_EQ(task->originalEstimateSeconds(), 3600);
    EXPECT_EQ(task->scheduledDayKey(), dayKey(1));
    EXPECT_EQ(state.selectedTask(), task);
    // Tomorrow's task would not show under today, so the state moves to upcoming.
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::upcoming));

    // The callback is not expected to have run when the capture returns; the event loop gets its
    // turn first.
    QCoreApplication::processEvents();
    ASSERT_EQ(synchronized.size(), 1) << "the reminders are planned afterwards";
    EXPECT_TRUE(synchronized.first().contains(task));

    // This sentence names no date, so the day is set through the form's own fields, and a task for
    // the fixture's today opens the today list.
    const auto today = capture(QStringLiteral("Ligar para o banco"));
    today->setHasScheduledDate(true);
    today->setScheduledDate(store.fixtureClock().now().toLocalTime());
    ASSERT_TRUE(capturedBy(*today));
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 2);
}

TEST_F(MainWindowTaskCreationTest, ANamedProjectThatDoesNotExistIsMadeBlueAtTheRootOnce)
{
    Project* existing = savedProject(QStringLiteral("Obra"));
    ASSERT_TRUE(captured(QStringLiteral("Comprar areia @oBRA")));
    EXPECT_EQ(store.context().fetchCount<Project>(), 1) << "the existing project, any case";
    EXPECT_EQ(state.selectedTask()->project(), existing);

    // Two forms open before the project exists: the first makes it, the second finds it.
    const auto first = capture(QStringLiteral("Pintar @Reforma"));
    const auto second = capture(QStringLiteral("Lixar @reforma"));
    // The name keeps the case in which it was typed, and the new project is given it unchanged.
    ASSERT_EQ(first->pendingCreateName(), QStringLiteral("Reforma"));
    ASSERT_TRUE(capturedBy(*first));
    Project* made = state.selectedTask()->project();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), QStringLiteral("Reforma"));
    EXPECT_EQ(made->colorName(), QStringLiteral("blue"));
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_TRUE(made->repositoryURL().isEmpty());
    // The second form was built without this project and spells it in lower case, so adding has to
    // look the name up again, ignoring case, instead of trusting the form's own options.
    ASSERT_TRUE(capturedBy(*second));
    EXPECT_EQ(state.selectedTask()->project(), made);
    // Obra and one Reforma; a second Reforma would make it three.
    EXPECT_EQ(store.context().fetchCount<Project>(), 2);
}

TEST_F(MainWindowTaskCreationTest, AFailedSaveTakesBackTheTaskAndTheProjectItMade)
{
    auto* other = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Antiga")});
    ASSERT_TRUE(store.context().save().ok());
    // Left unsaved on purpose: taking back the failed creation must not take this edit with it.
    other->setTitle(QStringLiteral("Antiga, revista noutra tela")); // pending elsewhere

    const auto form = capture(QStringLiteral("Comprar cimento @Reforma"));
    // Armed after the form is open. The creation would store a task and a new project, and the
    // counts below show that both are withdrawn.
    store.context().failNextSave(QStringLiteral("disk I/O error"));
    EXPECT_FALSE(capturedBy(*form));
    EXPECT_EQ(state.saveErrorMessage(),
              QStringLiteral("Não foi possível criar a tarefa: disk I/O error"));
    EXPECT_EQ(store.context().fetch<IssueTask>(), QList<IssueTask*>{other});
    EXPECT_EQ(store.context().fetchCount<Project>(), 0);
    EXPECT_EQ(state.selectedTask(), nullptr);

    // The other screen's edit is still pending and reaches the store with its own save.
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 1);
    // Still none after a successful save, so the withdrawn project was not left waiting in the
    // context.
    EXPECT_EQ(store.context().fetchCount<Project>(), 0);

    // The form kept its sentence, and adds it once the store takes it.
    ASSERT_TRUE(capturedBy(*form));
    EXPECT_EQ(store.context().fetchCount<Project>(), 1);
}

TEST_F(MainWindowTaskCreationTest, RefusesWhatCannotBecomeATaskAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        std::function<bool()> add;
    };
    const Case cases[] = {
        {"a blank capture", [this] { return captured(QStringLiteral(" \n ")); }},
        {"the capture's project, gone since it was chosen",
         [this] {
             // No project has this id. The flag makes that a reason to refuse; without it the task
             // is made with no project, as the popover test shows for the same id.
             return creation.createTask({.title = QStringLiteral("Comprar"),
                                         .projectID = QStringLiteral("gone"),
                                         .refusesMissingProject = true});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.add());
        EXPECT_EQ(store.context().fetchCount<IssueTask>(), 0);
        EXPECT_EQ(store.context().fetchCount<Project>(), 0);
        EXPECT_FALSE(store.context().hasChanges());
        // A refusal is not a failed save, so the save error stays unset.
        EXPECT_EQ(state.saveErrorMessage(), std::nullopt);
    }

    // While a meeting is being saved a valid sentence is refused too, and the state shows the
    // reason for that phase.
    meeting.setPhase(TimelineMeetingSubmissionPhase::saving);
    EXPECT_FALSE(captured(QStringLiteral("Comprar")));
    EXPECT_EQ(state.infoMessage(), MeetingSaveLock::reason(TimelineMeetingSubmissionPhase::saving));
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 0);
}

TEST_F(MainWindowTaskCreationTest, ARequestedTaskOpensInItsListAndAnUnknownOneOpensNothing)
{
    auto* task = store.insert<IssueTask>(
        IssueTask::Fields{.title = QStringLiteral("Ligar"), .scheduledDayKey = dayKey(0)});
    ASSERT_TRUE(store.context().save().ok());
    // Starts on a page that neither request leads to, so staying there and leaving it can be told
    // apart.
    state.setSelectedFilter(TaskFilter(TaskFilter::Kind::bible));
    creation.openRequestedTask(QStringLiteral("unknown"));
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::bible));
    // The task is planned for the fixture's today, so its list is today and it becomes the
    // selected task.
    creation.openRequestedTask(task->stableID());
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(state.selectedTask(), task);
}

TEST_F(MainWindowTaskCreationTest, QuickCaptureClosesThePaletteAndOpensTheAssistantForm)
{
    state.setCommandPalettePresented(true);
    // A form was due to open once the palette closed. The quick capture has to drop that request,
    // or the task form would compete with the assistant form.
    state.setPendingQuickCreateAfterPalette(QuickCreateInitialMode::task);
    const QUuid before = state.quickCreatePresentationID();
    state.openRequestedQuickCapture();
    EXPECT_FALSE(state.isCommandPalettePresented());
    EXPECT_EQ(state.pendingQuickCreateAfterPalette(), std::nullopt);
    EXPECT_TRUE(state.isNewTaskPresented());
    EXPECT_EQ(state.quickCreateInitialMode(), QuickCreateInitialMode::askVelmo);
    EXPECT_NE(state.quickCreatePresentationID(), before) << "a fresh form";

    // Closed first, so that finding it closed after the next request proves the request was
    // refused.
    state.setNewTaskPresented(false);
    // A meeting whose save can be retried blocks the quick capture as well, not only one being
    // saved.
    meeting.setPhase(TimelineMeetingSubmissionPhase::retryable);
    state.openRequestedQuickCapture();
    EXPECT_FALSE(state.isNewTaskPresented());
}

TEST_F(MainWindowTaskCreationTest, ThePaletteTaskTakesTheProjectOrTagPageShownAndNoOtherPage)
{
    Project* project = savedProject(QStringLiteral("Obra"));
    struct Case {
        const char* name;
        std::optional<TaskFilter> shown;
        Project* project;
        QString tags;
    };
    // A project page supplies the project and a tag page supplies the tag; the inbox and an empty
    // destination supply nothing.
    const Case cases[] = {
        {"project page", TaskFilter::project(project->stableID(), project->name()), project, {}},
        {"tag page", TaskFilter::tag(QStringLiteral("casa")), nullptr, QStringLiteral("casa")},
        {"inbox", TaskFilter(TaskFilter::Kind::inbox), nullptr, {}},
        {"no destination", std::nullopt, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in every round, because the previous creation moved the state to upcoming.
        state.setSelectedFilter(c.shown);
        ASSERT_TRUE(
            palette.createTask(QStringLiteral("Ligar"), TaskPriority::urgent, scheduleOnDay(2)));
        IssueTask* task = state.selectedTask();
        ASSERT_NE(task, nullptr);
        EXPECT_FALSE(store.context().hasChanges());
        EXPECT_EQ(task->project(), c.project);
        EXPECT_EQ(task->tagsText(), c.tags);
        EXPECT_EQ(task->priority(), TaskPriority::urgent);
        EXPECT_EQ(task->scheduledDayKey(), dayKey(2));
        EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::upcoming));
    }
    // A title of spaces is refused, so the count stays at the four tasks made by the cases.
    EXPECT_FALSE(palette.createTask(QStringLiteral("  "), TaskPriority::low, TaskSchedule::none()));
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 4);
}

TEST_F(MainWindowTaskCreationTest, ThePopoverTaskLandsOnTodayOnlyWhenPlannedForToday)
{
    Project* project = savedProject(QStringLiteral("Obra"));
    // The same due date, three days ahead, is used in all the cases, so a difference in the list
    // comes from the schedule and not from the due date.
    const QDateTime due = TestSupport::fixtureMorning().addDays(3);
    struct Case {
        const char* name;
        TaskSchedule schedule;
        std::optional<QString> projectID;
        TaskFilter::Kind list;
        Project* project;
    };
    // Both forms of today, a date alone and a start time, lead to today; tomorrow and no schedule
    // lead to upcoming. The second case also names a project that does not exist, and since the
    // draft does not ask to refuse that, the task is made without one.
    const Case cases[] = {
        {"no schedule", TaskSchedule::none(), project->stableID(), TaskFilter::Kind::upcoming,
         project},
        {"today's date", scheduleOnDay(0), QStringLiteral("gone"), TaskFilter::Kind::today,
         nullptr},
        {"a start today", TaskSchedule::timed(TestSupport::fixtureMorning()), std::nullopt,
         TaskFilter::Kind::today, nullptr},
        {"tomorrow", scheduleOnDay(1), std::nullopt, TaskFilter::Kind::upcoming, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(creation.createTask(popoverDraft({.title = QStringLiteral("Orçamento"),
                                                      .priority = TaskPriority::high,
                                                      .schedule = c.schedule,
                                                      .detail = QStringLiteral("Pedir três"),
                                                      .projectID = c.projectID,
                                                      .dueAt = due})));
        IssueTask* task = state.selectedTask();
        EXPECT_EQ(state.selectedFilter(), TaskFilter(c.list));
        EXPECT_EQ(task->project(), c.project);
        EXPECT_EQ(task->detail(), QStringLiteral("Pedir três"));
        EXPECT_EQ(task->dueAt(), due);
        EXPECT_TRUE(task->tagsText().isEmpty());
    }
}

TEST_F(MainWindowTaskCreationTest, MessagesAndEventsLeaveTheirLinkAndSayWhereTheTaskCameFrom)
{
    // A tag page is open, which the palette would have copied into the task; a draft that carries
    // no tags of its own stays without them.
    state.setSelectedFilter(TaskFilter::tag(QStringLiteral("casa")));
    ASSERT_TRUE(creation.createTask(TaskDraft{
        .title = QStringLiteral("Responder"),
        .schedule = scheduleOnDay(0),
        .detail = QStringLiteral("Da caixa"),
        .origin = TaskOrigin::email(QUrl(QStringLiteral("https://mail.google.com/mail/u/0/#a")))}));
    IssueTask* fromEmail = state.selectedTask();
    EXPECT_EQ(fromEmail->sourceLink(), QStringLiteral("https://mail.google.com/mail/u/0/#a"));
    EXPECT_TRUE(fromEmail->tagsText().isEmpty()) << "the tag page shown is not taken";
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(state.infoMessage(), TaskCreation::createdFromEmailMessage);
    // A message without a link still becomes a task, and its source link is absent rather than an
    // empty string.
    ASSERT_TRUE(creation.createTask(
        TaskDraft{.title = QStringLiteral("Sem link"), .origin = TaskOrigin::email(std::nullopt)}));
    EXPECT_EQ(state.selectedTask()->sourceLink(), std::nullopt);

    struct Case {
        const char* name;
        QString eventLink;
        QString meetLink;
        std::optional<QString> stored;
    };
    // The event's own link wins over the meeting's, which is used only when the first is empty.
    // With both empty nothing is stored.
    const Case cases[] = {
        {"event link first", QStringLiteral("https://calendar.google.com/e"),
         QStringLiteral("https://meet.google.com/x"),
         QStringLiteral("https://calendar.google.com/e")},
        {"meeting link else",
         {},
         QStringLiteral("https://meet.google.com/x"),
         QStringLiteral("https://meet.google.com/x")},
        {"none", {}, {}, std::nullopt},
    };
    const QDateTime due = TestSupport::fixtureMorning().addDays(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(creation.createTask({.title = QStringLiteral("Pauta"),
                                         .dueAt = due,
                                         .origin = TaskOrigin::meeting(c.eventLink, c.meetLink)}));
        EXPECT_EQ(state.selectedTask()->sourceLink(), c.stored);
        EXPECT_EQ(state.selectedTask()->dueAt(), due);
        EXPECT_EQ(state.infoMessage(), TaskCreation::createdFromEventMessage);
    }
    // Covers all five tasks made above, two from messages and three from events.
    EXPECT_EQ(store.context().fetchCount<IssueEventLog>(), 0) << "no history for a new task";
}

TEST_F(MainWindowTaskCreationTest, EveryPathRefusesDuringAResetAndOnAFailedSaveKeepsNothing)
{
    // Kept as functions because each path is run twice, first during a reset and then with a
    // failing save. The last one also names a new project, so a failure there has two rows to take
    // back.
    const std::function<bool()> paths[] = {
        [this] {
            return palette.createTask(QStringLiteral("A"), TaskPriority::low, TaskSchedule::none());
        },
        [this] { return creation.createTask(popoverDraft({.title = QStringLiteral("B")})); },
        [this] {
            return creation.createTask(
                {.title = QStringLiteral("C"), .origin = TaskOrigin::email(std::nullopt)});
        },
        [this] {
            return creation.createTask(
                {.title = QStringLiteral("D"), .origin = TaskOrigin::meeting({}, {})});
        },
        [this] { return captured(QStringLiteral("E @Reforma")); },
    };
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    for (const auto& path : paths) {
        // Cleared so that each path has to set the message itself.
        state.setInfoMessage(std::nullopt);
        EXPECT_FALSE(path());
        EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
        EXPECT_FALSE(store.context().hasChanges());
    }
    // Has to come before the second loop, or the paths would stop at the reset and never reach the
    // save that is meant to fail.
    LocalAccountLifecycle::finishReset(*lease);

    for (const auto& path : paths) {
        // Only the next save fails, so the failure is armed again for every path.
        store.context().failNextSave(QStringLiteral("disk full"));
        EXPECT_FALSE(path());
        EXPECT_EQ(state.saveErrorMessage(),
                  QStringLiteral("Não foi possível criar a tarefa: disk full"));
        EXPECT_EQ(store.context().fetchCount<IssueTask>(), 0);
        EXPECT_EQ(store.context().fetchCount<Project>(), 0);
        EXPECT_EQ(state.selectedTask(), nullptr);
    }
    // Lets any postponed callback run before checking that there was none; without it the list
    // could be empty merely because it was read too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(synchronized.isEmpty());
}

TEST_F(MainWindowTaskCreationTest, ATimelineBlockSaveCompensatesWhenItCannotSave)
{
    // Inserted but not saved: the caller adds the block to the context, and persistTimelineTasks
    // only has to store it.
    auto* task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Bloco")});
    int compensations = 0;
    // Captures the task by reference, so it removes whichever block was assigned last, and counts
    // its runs.
    const auto compensate = [&] {
        ++compensations;
        store.context().remove(task);
    };

    store.context().failNextSave(QStringLiteral("locked"));
    EXPECT_FALSE(creation.persistTimelineTasks({task}, compensate));
    EXPECT_EQ(state.saveErrorMessage(),
              QStringLiteral("Não foi possível salvar o bloco na Timeline: locked"));
    EXPECT_EQ(compensations, 1);

    task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Bloco")});
    {
        const auto lease = LocalAccountLifecycle::beginReset();
        // A refusal during a reset must compensate too, since the block is already in the context
        // and would otherwise go out with the next save.
        EXPECT_FALSE(creation.persistTimelineTasks({task}, compensate));
        EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
        EXPECT_EQ(compensations, 2);
        LocalAccountLifecycle::finishReset(*lease);
    }

    task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Bloco")});
    EXPECT_TRUE(creation.persistTimelineTasks({task}, compensate));
    // Still 2: a successful save must not run the compensation, which would remove the block just
    // stored.
    EXPECT_EQ(compensations, 2);
    // Only the third block remains; the two before it were removed by their compensation.
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 1);
    QCoreApplication::processEvents();
    // The two attempts that did not save planned no reminders, so the single run belongs to the
    // stored block.
    ASSERT_EQ(synchronized.size(), 1);
    EXPECT_EQ(synchronized.first(), QList<IssueTask*>{task});
}
