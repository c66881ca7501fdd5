/*
 * Checks the lists offered for a task's project, repository, dependency and priority, and what
 * picking an entry does. The project, repository and dependency lists open with an entry that
 * clears the value. Project and repository choices write straight to the task and take the time to
 * stamp, while dependency and priority choices return an optional and leave the writing to the
 * caller. The tests share a store holding Site with one repository, App with two, and Beta as a
 * child of App.
 */
#include "Tasks/Editing/TaskOrganizationChoices.h"
#include "Commands/TaskCommands.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace TaskOrganizationChoices;

namespace {

// Members are initialised in declaration order, so the store must come before the records built on
// it, and the projects before the repositories and the list that use them.
class TaskOrganizationChoicesTest : public ::testing::Test {
protected:
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    const QDateTime later = TestSupport::utc(2026, 3, 11, 9);
    Project* single = records.project(QStringLiteral("Site"));
    Project* pair = records.project(QStringLiteral("App"));
    Project* child = records.project(QStringLiteral("Beta"), pair);
    ProjectRepository* siteRepository =
        records.repository(single, QStringLiteral("https://github.com/ana/site"));
    ProjectRepository* appRepository =
        records.repository(pair, QStringLiteral("https://github.com/ana/app"));
    ProjectRepository* appDocs =
        records.repository(pair, QStringLiteral("https://github.com/ana/app-docs"), 1);
    // Site stands before App here, so the expected App, App / Beta, Site order cannot come from
    // just echoing the input.
    QList<Project*> projects{single, pair, child};
};

} // namespace

TEST_F(TaskOrganizationChoicesTest, ProjectEntriesFollowTheTreeAfterTheClearingEntry)
{
    const auto entries = projectEntries(projects);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].id, QString());
    EXPECT_EQ(entries[0].title, QString());
    EXPECT_EQ(entries[0].accessibilityLabel, QStringLiteral("Remover projeto"));
    EXPECT_EQ(entries[1].title, QStringLiteral("App"));
    EXPECT_EQ(entries[2].title, QStringLiteral("App / Beta"));
    EXPECT_EQ(entries[3].title, QStringLiteral("Site"));
    EXPECT_EQ(entries[1].systemImage, QStringLiteral("folder"));
}

TEST_F(TaskOrganizationChoicesTest, ChoosingAProjectCarriesTheRepositoryRules)
{
    // Each row starts from a fresh task, so no row depends on the result of an earlier one. A null
    // project with a null repository means the task holds neither.
    const struct {
        const char* name;
        Project* from;
        ProjectRepository* repositoryBefore;
        QString chosen;
        Project* project;
        ProjectRepository* repository;
        // False only for the id that matches no project. Choosing the project the task already has
        // still stamps it, although project and repository stay the same.
        bool stamped;
    } cases[] = {
        {"a project with one repository sets it", nullptr, nullptr, single->stableID(), single,
         siteRepository, true},
        {"two repositories the task cannot use clear it", single, siteRepository, pair->stableID(),
         pair, nullptr, true},
        {"the blank item clears both", pair, appDocs, QString(), nullptr, nullptr, true},
        {"the same project keeps its repository", pair, appDocs, pair->stableID(), pair, appDocs,
         true},
        {"an unknown id changes nothing", pair, appDocs, QStringLiteral("nenhum"), pair, appDocs,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueTask* task = records.task(QStringLiteral("tarefa"), c.from, c.repositoryBefore);
        // Read before the choice, because the row that changes nothing is compared with this time
        // instead of the later one.
        const QDateTime before = task->updatedAt();
        chooseProject(c.chosen, *task, projects, later);
        EXPECT_EQ(task->project(), c.project);
        EXPECT_EQ(task->repository(), c.repository);
        EXPECT_EQ(task->updatedAt(), c.stamped ? later : before);
        // A task without a project reports the empty id, which is also the id of the clearing
        // entry, so that entry shows as the selected one.
        EXPECT_EQ(selectedProjectID(*task), c.project ? c.project->stableID() : QString());
    }
}

TEST_F(TaskOrganizationChoicesTest, RepositoryEntriesNameTheirProject)
{
    // Built without a project, so its title must be the bare name, with no separator and no
    // project after it.
    auto* orphan = store.insert<ProjectRepository>();
    orphan->setName(QStringLiteral("solto"));
    const auto entries = repositoryEntries({appRepository, orphan});
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].accessibilityLabel, QStringLiteral("Remover repositório"));
    EXPECT_EQ(entries[1].title, QStringLiteral("https://github.com/ana/app · App"));
    EXPECT_EQ(entries[2].title, QStringLiteral("solto"));
    EXPECT_EQ(entries[1].systemImage, QStringLiteral("app.connected.to.app.below.fill"));
    EXPECT_EQ(entries[1].imageColor, std::nullopt);

    IssueTask* task = records.task(QStringLiteral("tarefa"), pair, appRepository);
    const QList<ProjectRepository*> offered{appRepository, appDocs};
    chooseRepository(appDocs->stableID(), *task, offered, later);
    EXPECT_EQ(task->repository(), appDocs);
    // An id outside the offered list clears the repository. This differs from chooseProject, where
    // an unknown id leaves the task as it was.
    chooseRepository(QStringLiteral("outro"), *task, offered, later);
    EXPECT_EQ(task->repository(), nullptr);
}

TEST_F(TaskOrganizationChoicesTest, DependencyAndPriorityChoicesAreHandedBack)
{
    IssueTask* blocker = records.task(QStringLiteral("Revisar"));
    const auto entries = dependencyEntries({blocker});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].accessibilityLabel, QStringLiteral("Remover dependência"));
    EXPECT_EQ(entries[1].title, QStringLiteral("Revisar"));
    // The result has three outcomes: an id to set, an empty string to clear, and nullopt for an id
    // that was not offered. A caller must tell the last two apart, or an unknown id would wipe the
    // dependency.
    EXPECT_EQ(dependencyChoice(blocker->stableID(), {blocker}), blocker->stableID());
    EXPECT_EQ(dependencyChoice(QString(), {blocker}), QString());
    EXPECT_EQ(dependencyChoice(QStringLiteral("x"), {blocker}), std::nullopt);

    const auto priorities = priorityEntries();
    ASSERT_EQ(priorities.size(), 4);
    // The id has no accent and the title has one. Choices are matched on the id, which is why
    // "Média" gives nullopt further down.
    EXPECT_EQ(priorities[1].id, QStringLiteral("Media"));
    EXPECT_EQ(priorities[1].title, QStringLiteral("Média"));
    EXPECT_EQ(priorities[3].color, DesignSystem::SemanticColor::danger());
    EXPECT_EQ(priorityChoice(QStringLiteral("Alta")), TaskPriority::high);
    EXPECT_EQ(priorityChoice(QStringLiteral("Média")), std::nullopt);
    EXPECT_EQ(priorityTint(TaskPriority::medium), DesignSystem::SemanticColor::info());
}
