#include "App/MainWindow/MainWindowTaskCreation.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/MeetingSaveLock.h"
#include "FakeMeetingSubmission.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "NLTaskParsing/ParsedTask.h"
#include "TestStore.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using NLTaskParsing::ParsedPriority;
using NLTaskParsing::ParsedStatus;
using NLTaskParsing::ParsedTask;

namespace {

QString dayKey(int daysFromToday)
{
    return TaskCalendar::current()
        .day(QDateTime::currentDateTime().addDays(daysFromToday))
        .rawValue();
}

ParsedTask proposal(const QString& title, std::optional<QString> projectStableID = std::nullopt,
                    std::optional<QString> projectName = std::nullopt, int daysFromToday = 1,
                    ParsedStatus status = ParsedStatus::inbox)
{
    return ParsedTask(title, QString(), ParsedPriority::high, status, std::nullopt,
                      dayKey(daysFromToday), std::nullopt, 3600, {QStringLiteral("obra")},
                      std::move(projectName), std::move(projectStableID), std::nullopt, {});
}

class MainWindowTaskCreationTest : public ::testing::Test {
protected:
    Project* savedProject(const QString& name)
    {
        auto* project = store.insert<Project>(Project::Fields{.name = name});
        EXPECT_TRUE(store.context().save().ok());
        return project;
    }

    TestSupport::TestStore store;
    FakeMeetingSubmission meeting;
    MainWindowState state{store.context(), &meeting};
    QList<QList<IssueTask*>> synchronized;
    MainWindowTaskCreation creation{
        state, false, [this](const QList<IssueTask*>& tasks) { synchronized.append(tasks); }};
};

} // namespace

TEST_F(MainWindowTaskCreationTest, SavesTheCaptureAndShowsItInTheListOfItsSchedule)
{
    Project* project = savedProject(QStringLiteral("Obra"));
    ASSERT_TRUE(creation.addTaskFromNLCapture(
        proposal(QStringLiteral(" Comprar cimento "), project->stableID())));
    EXPECT_FALSE(store.context().hasChanges()) << "saved at once";
    const QList<IssueTask*> tasks = store.context().fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), 1);
    IssueTask* task = tasks.first();
    EXPECT_EQ(task->title(), QStringLiteral("Comprar cimento"));
    EXPECT_EQ(task->project(), project);
    EXPECT_EQ(task->priority(), TaskPriority::high);
    EXPECT_EQ(state.selectedTask(), task);
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::upcoming));

    QCoreApplication::processEvents();
    ASSERT_EQ(synchronized.size(), 1) << "the reminders are planned afterwards";
    EXPECT_TRUE(synchronized.first().contains(task));

    ASSERT_TRUE(creation.addTaskFromNLCapture(proposal(QStringLiteral("Hoje mesmo"), {}, {}, 0)));
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    ASSERT_TRUE(creation.addTaskFromNLCapture(
        proposal(QStringLiteral("Feito"), {}, {}, 0, ParsedStatus::completed)));
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::completed));
}

TEST_F(MainWindowTaskCreationTest, ANamedProjectThatDoesNotExistIsMadeBlueAtTheRoot)
{
    Project* existing = savedProject(QStringLiteral("Obra"));
    ASSERT_TRUE(creation.addTaskFromNLCapture(
        proposal(QStringLiteral("Comprar areia"), std::nullopt, QStringLiteral("  oBRA "))));
    EXPECT_EQ(store.context().fetchCount<Project>(), 1) << "the existing project, any case";
    EXPECT_EQ(state.selectedTask()->project(), existing);

    ASSERT_TRUE(creation.addTaskFromNLCapture(
        proposal(QStringLiteral("Pintar"), std::nullopt, QStringLiteral(" Reforma "))));
    Project* made = state.selectedTask()->project();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), QStringLiteral("Reforma"));
    EXPECT_EQ(made->colorName(), QStringLiteral("blue"));
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_TRUE(made->repositoryURL().isEmpty());
}

TEST_F(MainWindowTaskCreationTest, AFailedSaveTakesBackTheTaskAndTheProjectItMade)
{
    auto* other = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Antiga")});
    ASSERT_TRUE(store.context().save().ok());
    other->setTitle(QStringLiteral("Antiga, revista noutra tela")); // pending elsewhere

    store.context().failNextSave(QStringLiteral("disk I/O error"));
    EXPECT_FALSE(creation.addTaskFromNLCapture(
        proposal(QStringLiteral("Comprar cimento"), std::nullopt, QStringLiteral("Reforma"))));
    EXPECT_EQ(state.saveErrorMessage(),
              QStringLiteral("Não foi possível criar a tarefa: disk I/O error"));
    EXPECT_EQ(store.context().fetch<IssueTask>(), QList<IssueTask*>{other});
    EXPECT_EQ(store.context().fetchCount<Project>(), 0);
    EXPECT_EQ(state.selectedTask(), nullptr);

    // The other screen's edit is still pending and reaches the store with its own save.
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 1);
    EXPECT_EQ(store.context().fetchCount<Project>(), 0);
}

TEST_F(MainWindowTaskCreationTest, RefusesWhatCannotBecomeATaskAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        ParsedTask parsed;
    };
    const Case cases[] = {
        {"blank title", proposal(QStringLiteral(" \n "))},
        {"unknown project id, though named",
         proposal(QStringLiteral("Comprar"), QStringLiteral("gone"), QStringLiteral("Nova"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(creation.addTaskFromNLCapture(c.parsed));
        EXPECT_EQ(store.context().fetchCount<IssueTask>(), 0);
        EXPECT_EQ(store.context().fetchCount<Project>(), 0);
        EXPECT_FALSE(store.context().hasChanges());
        EXPECT_EQ(state.saveErrorMessage(), std::nullopt);
    }

    meeting.setPhase(TimelineMeetingSubmissionPhase::saving);
    EXPECT_FALSE(creation.addTaskFromNLCapture(proposal(QStringLiteral("Comprar"))));
    EXPECT_EQ(state.infoMessage(), MeetingSaveLock::reason(TimelineMeetingSubmissionPhase::saving));
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 0);
}

TEST_F(MainWindowTaskCreationTest, ARequestedTaskOpensInItsListAndAnUnknownOneOpensNothing)
{
    auto* task = store.insert<IssueTask>(
        IssueTask::Fields{.title = QStringLiteral("Ligar"), .scheduledDayKey = dayKey(0)});
    ASSERT_TRUE(store.context().save().ok());
    state.setSelectedFilter(TaskFilter(TaskFilter::Kind::bible));
    creation.openRequestedTask(QStringLiteral("unknown"));
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::bible));
    creation.openRequestedTask(task->stableID());
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(state.selectedTask(), task);
}

TEST_F(MainWindowTaskCreationTest, QuickCaptureClosesThePaletteAndOpensTheAssistantForm)
{
    state.setCommandPalettePresented(true);
    state.setPendingQuickCreateAfterPalette(QuickCreateInitialMode::task);
    const QUuid before = state.quickCreatePresentationID();
    creation.openRequestedQuickCapture();
    EXPECT_FALSE(state.isCommandPalettePresented());
    EXPECT_EQ(state.pendingQuickCreateAfterPalette(), std::nullopt);
    EXPECT_TRUE(state.isNewTaskPresented());
    EXPECT_EQ(state.quickCreateInitialMode(), QuickCreateInitialMode::askVelmo);
    EXPECT_NE(state.quickCreatePresentationID(), before) << "a fresh form";

    state.setNewTaskPresented(false);
    meeting.setPhase(TimelineMeetingSubmissionPhase::retryable);
    creation.openRequestedQuickCapture();
    EXPECT_FALSE(state.isNewTaskPresented());
}
