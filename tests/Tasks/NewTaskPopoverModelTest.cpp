/*
 * Drives the new task popover's model with a hand-set clock in the São Paulo time zone and a
 * creator that records drafts, so what is submitted can be compared with exact dates. Setters fill
 * the form, submit() turns it into a trimmed draft, and the creator's answer decides whether the
 * finished signal follows. A separate test reopens the store while the popover lives, and the last
 * one covers the automation form, which passes its text to a callback untrimmed.
 */
#include "Tasks/Editing/NewTaskPopoverModel.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Platform/Core/Clock.h"
#include "RecordingTaskCreator.h"
#include "Tasks/Editing/AutomationQuickCreateFormModel.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using ItemKind = NewTaskPopoverModel::ItemKind;
using TaskMode = NewTaskPopoverModel::TaskMode;

namespace {

// Members are initialised in the order they are declared, and later ones use earlier ones: the
// records need the store, the project needs the records and the clock needs popoverNow. Reordering
// them would read members that are not built yet.
class NewTaskPopoverModelTest : public ::testing::Test {
protected:
    // Each call builds a new popover over the same project, clock and creator, so drafts and
    // finishedCount add up across all popovers of a test.
    std::unique_ptr<NewTaskPopoverModel> makePopover(TaskMode mode = TaskMode::manual)
    {
        NewTaskPopoverModel::Services services{.clock = popoverClock,
                                               .timeZone = TestSupport::saoPaulo};
        auto popover = std::make_unique<NewTaskPopoverModel>(QList<Project*>{project}, mode,
                                                             creator, services);
        // The lambda holds the fixture's address. The connection ends with the popover, which is a
        // local of the test and so is gone before the fixture.
        QObject::connect(popover.get(), &NewTaskPopoverModel::finished,
                         [this] { ++finishedCount; });
        return popover;
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    Project* project = records.project(QStringLiteral("Site"));
    // The 50 seconds are there on purpose: the tests show that a due date keeps its seconds while
    // a scheduled time drops them.
    QDateTime popoverNow = inSaoPaulo(2026, 3, 10, 14, 35, 50);
    Platform::ManualClock popoverClock{popoverNow};
    TestSupport::RecordingTaskCreator creator;
    int finishedCount = 0;
};

} // namespace

TEST_F(NewTaskPopoverModelTest, StartsOnTodayWithoutTimeOrDeadline)
{
    auto popover = makePopover();
    EXPECT_EQ(popover->itemKind(), ItemKind::task);
    EXPECT_EQ(popover->taskMode(), TaskMode::manual);
    EXPECT_TRUE(popover->hasScheduledDate());
    EXPECT_FALSE(popover->hasScheduledTime());
    EXPECT_EQ(popover->priority(), TaskPriority::medium);
    EXPECT_EQ(popover->projectID(), QString());
    EXPECT_FALSE(popover->hasDueDate());
    // The due date has a value ready even while it is switched off: exactly one day after the
    // clock's time, 10 March 14:35:50 giving 11 March 14:35:50.
    EXPECT_EQ(popover->dueAt(), inSaoPaulo(2026, 3, 11, 14, 35, 50));
    EXPECT_EQ(popover->scheduleHelpText(), NewTaskPopoverModel::todayHelp);
    // Deadlines may start at midnight of the current day, not at the current time.
    EXPECT_EQ(popover->earliestDueAt(), inSaoPaulo(2026, 3, 10, 0, 0));
    EXPECT_EQ(makePopover(TaskMode::askVelmo)->taskMode(), TaskMode::askVelmo);
    EXPECT_EQ(makePopover(TaskMode::askVelmo)->itemKind(), ItemKind::task);
}

TEST_F(NewTaskPopoverModelTest, ScheduleAndItsHelpLine)
{
    // The undated row also asks for a time and must still end without a schedule. Yesterday gets
    // the same help text as tomorrow, since the text for today depends on the picked day being
    // today.
    const struct {
        const char* name;
        bool date;
        bool time;
        QDateTime picked;
        TaskSchedule schedule;
        QString help;
    } cases[] = {
        {"no date", false, true, inSaoPaulo(2026, 3, 10, 9, 0), TaskSchedule::none(),
         NewTaskPopoverModel::undatedHelp},
        {"tomorrow", true, false, inSaoPaulo(2026, 3, 11, 9, 0),
         TaskSchedule::dateOnly(TaskScheduleDay(2026, 3, 11)), NewTaskPopoverModel::upcomingHelp},
        {"yesterday", true, false, inSaoPaulo(2026, 3, 9, 9, 0),
         TaskSchedule::dateOnly(TaskScheduleDay(2026, 3, 9)), NewTaskPopoverModel::upcomingHelp},
        {"later today, seconds dropped", true, true, inSaoPaulo(2026, 3, 10, 18, 20, 50),
         TaskSchedule::timed(inSaoPaulo(2026, 3, 10, 18, 20)), NewTaskPopoverModel::todayHelp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto popover = makePopover();
        popover->setScheduledDate(c.picked);
        // The time is switched on before the date flag is applied. In the undated row, switching
        // the date off has to clear the time, and the request for a time two lines below must not
        // bring it back. In the rows with a date alone, the time goes on and off again and must
        // leave no trace in the schedule.
        popover->setHasScheduledTime(true);
        popover->setHasScheduledDate(c.date);
        popover->setHasScheduledTime(c.time);
        EXPECT_EQ(popover->schedule(), c.schedule);
        EXPECT_EQ(popover->scheduleHelpText(), c.help);
        if (!c.date) {
            EXPECT_FALSE(popover->hasScheduledTime());
        }
    }
}

TEST_F(NewTaskPopoverModelTest, SubmitsTrimmedValuesAndClosesOnlyWhenTheWindowMadeTheTask)
{
    auto popover = makePopover();
    popover->setTaskTitle(QStringLiteral("   "));
    EXPECT_FALSE(popover->canSubmit());
    // submit() has to check the title itself, as it can be called while canSubmit() is false.
    popover->submit();
    EXPECT_TRUE(creator.drafts.isEmpty());

    popover->setTaskTitle(QStringLiteral("  Revisar contrato \n"));
    popover->setDetail(QStringLiteral("   "));
    popover->selectProject(project->stableID());
    // An ID that matches no project leaves the earlier choice in place, as the draft's projectID
    // shows below.
    popover->selectProject(QStringLiteral("desconhecido"));
    popover->setPriority(TaskPriority::high);
    popover->setHasDueDate(true);
    popover->setDueAt(inSaoPaulo(2026, 3, 12, 17, 45, 30));
    popover->setDueAt(inSaoPaulo(2026, 3, 8, 9, 0)); // the picker offers no earlier day
    popover->setDueAt(inSaoPaulo(2026, 3, 12, 17, 45, 30));
    // The creator still records a draft that it refuses, so the draft can be examined while the
    // popover stays open with the title as it was typed.
    creator.accepts = false;
    popover->submit();
    ASSERT_EQ(creator.drafts.size(), 1);
    EXPECT_EQ(finishedCount, 0);
    EXPECT_EQ(popover->taskTitle(), QStringLiteral("  Revisar contrato \n"));
    // A reference into the list: it is read before the second submit(), whose append may move the
    // elements.
    const TaskDraft& sent = creator.drafts[0];
    EXPECT_EQ(sent.title, QStringLiteral("Revisar contrato"));
    // A detail of blanks is trimmed to nothing. QString() compares equal to any empty string, so a
    // null and an empty one both pass.
    EXPECT_EQ(sent.detail, QString());
    EXPECT_EQ(sent.priority, TaskPriority::high);
    EXPECT_EQ(sent.projectID, project->stableID());
    EXPECT_EQ(sent.dueAt, inSaoPaulo(2026, 3, 12, 17, 45, 30));
    EXPECT_EQ(sent.schedule, TaskSchedule::dateOnly(TaskScheduleDay(2026, 3, 10)));

    creator.accepts = true;
    // An empty ID means no project. The draft must carry it as nullopt, not as an empty string,
    // and a deadline switched off is likewise sent as nullopt although a date had been set.
    popover->selectProject(QString());
    popover->setHasDueDate(false);
    popover->submit();
    ASSERT_EQ(creator.drafts.size(), 2);
    EXPECT_EQ(creator.drafts[1].projectID, std::nullopt);
    EXPECT_EQ(creator.drafts[1].dueAt, std::nullopt);
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(NewTaskPopoverModelTest, SwitchingKindsAndModesKeepsTheManualValues)
{
    auto popover = makePopover();
    popover->setTaskTitle(QStringLiteral("Ligar"));
    popover->askVelmo();
    EXPECT_EQ(popover->taskMode(), TaskMode::askVelmo);
    popover->showManualForm();
    EXPECT_EQ(popover->taskTitle(), QStringLiteral("Ligar"));
    popover->askVelmo();
    popover->setItemKind(ItemKind::automation);
    EXPECT_FALSE(popover->isTitleFocused());
    // Coming back from the automation form lands on the manual form, even though the popover was
    // in the other mode when it left. The focus returns to the title, and the title typed at the
    // start is still there.
    popover->setItemKind(ItemKind::task);
    EXPECT_EQ(popover->taskMode(), TaskMode::manual);
    EXPECT_TRUE(popover->isTitleFocused());
    EXPECT_EQ(popover->taskTitle(), QStringLiteral("Ligar"));
    EXPECT_EQ(NewTaskPopoverModel::title(ItemKind::automation), QStringLiteral("Automação"));
}

// The popover stays open while the store is reopened from its file (a restore, the local data
// deleted): its project menu and choice outlive the records it was opened with.
TEST(NewTaskPopoverModelStore, TheProjectMenuOutlivesTheRecordsOfAReopenedStore)
{
    // Declared before the store, so the folder is deleted after the store that has its file there.
    QTemporaryDir folder;
    TestSupport::TestStore store(QDir(folder.path()).filePath(QStringLiteral("tasks.store")));
    auto* project = store.insert<Project>(Project::Fields{.name = QStringLiteral("Obra")});
    ASSERT_TRUE(store.context().save().ok());
    // Copied before the reopening, because the project pointer must not be used after it.
    const QString id = project->stableID();
    const Platform::ManualClock clock{inSaoPaulo(2026, 3, 10, 14, 0)};
    TestSupport::RecordingTaskCreator creator;
    NewTaskPopoverModel popover({project}, TaskMode::manual, creator,
                                {.clock = clock, .timeZone = TestSupport::saoPaulo});

    store.reopen(); // every record the popover was opened with is freed

    // The menu holds one entry ahead of the project's own, hence two for a single project.
    ASSERT_EQ(popover.projectEntries().size(), 2);
    EXPECT_EQ(popover.projectEntries().last().id, id);
    EXPECT_EQ(popover.projectEntries().last().title, QStringLiteral("Obra"));
    popover.selectProject(id);
    popover.setTaskTitle(QStringLiteral("Comprar areia"));
    popover.submit();
    ASSERT_EQ(creator.drafts.size(), 1);
    EXPECT_EQ(creator.drafts.first().projectID, id);
}

TEST(AutomationQuickCreateFormModel, NamesTheFieldAndHandsValuesOverAsTyped)
{
    // The callback captures both locals by reference and runs during create(), so they are
    // declared before the form. Changing answer later changes what the callback returns.
    QList<QStringList> calls;
    bool answer = false;
    AutomationQuickCreateFormModel form(
        [&](const QString& name, AttributionRuleField field, const QString& text) {
            calls.push_back({name, rawValue(field), text});
            return answer;
        },
        AutomationQuickCreateFormModel::textFields());
    EXPECT_EQ(form.field(), AttributionRuleField::appName);
    EXPECT_EQ(form.sentence(),
              QStringLiteral("Regra determinística: quando o app contiver o texto."));
    form.selectField(QStringLiteral("browser_profile"));
    EXPECT_EQ(
        form.sentence(),
        QStringLiteral("Regra determinística: quando o perfil do navegador contiver o texto."));
    // This field is not accepted, so the form stays on the browser profile chosen before.
    form.selectField(QStringLiteral("time_window"));
    EXPECT_EQ(form.field(), AttributionRuleField::browserProfile);
    form.setName(QStringLiteral("  "));
    form.setMatchText(QStringLiteral("github"));
    EXPECT_FALSE(form.canCreate());
    // A blank name stops create() before the callback, although the match text is filled in.
    EXPECT_FALSE(form.create());
    EXPECT_TRUE(calls.isEmpty());
    form.setName(QStringLiteral(" Código "));
    form.setMatchText(QStringLiteral(" github "));
    EXPECT_TRUE(form.canCreate());
    // Here the false comes from the callback, which was called: together with the accepted try
    // below, that makes two recorded calls.
    EXPECT_FALSE(form.create());
    answer = true;
    EXPECT_TRUE(form.create());
    ASSERT_EQ(calls.size(), 2);
    // Trimming serves to decide whether the form is filled in. The values themselves go out with
    // their outer spaces.
    EXPECT_EQ(calls[0], (QStringList{" Código ", "browser_profile", " github "}));
    EXPECT_EQ(AutomationQuickCreateFormModel::textFields().size(), 6);
}
