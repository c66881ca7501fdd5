/*
 * Checks which projects become tiles, in what order, with which counts and texts, and what the
 * page asks of its host. Tests either push fetched lists in through show() or let reload() read
 * them through the queries hung on the host. Selection, pinning and deletion then go through the
 * page, and the fake host records what reaches it, so nothing is drawn.
 */
#include "Tasks/Projects/ProjectListPageModel.h"
#include "FakeProjectScreenHost.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Screens/WorkspaceQueries.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

class ProjectListPageModelTest : public ::testing::Test {
protected:
    ProjectListPageModelTest() { store.context().setClock(clock); }
    // Hands the page what the store holds now. Several tests call it without saving first, so they
    // rely on the fetch returning records that are still unsaved.
    void show()
    {
        page.setInputs(ProjectStructurePolicy::orderedProjects(store.context().fetch<Project>()),
                       store.context().fetch<IssueTask>());
    }
    // Names in tile order, so that one comparison checks both which projects are shown and how
    // they are sorted.
    QStringList tileNames()
    {
        QStringList names;
        for (const ProjectTile& tile : page.tiles())
            names << tile.project->name();
        return names;
    }

    // The order of these members is the order of construction: the records and the host need the
    // store, and the page needs the host.
    Platform::ManualClock clock{TestSupport::utc(2026, 3, 11, 8)};
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    FakeProjectScreenHost host{store.context()};
    ProjectListPageModel page{host};
};

TEST_F(ProjectListPageModelTest, AStoreWithoutProjectsHasNoTiles)
{
    show();
    EXPECT_TRUE(page.tiles().isEmpty());
}

// Given the window's queries, the page reads its projects and tasks itself, current after a save.
TEST_F(ProjectListPageModelTest, ReloadReadsTheWindowsProjects)
{
    records.project(QStringLiteral("Beta"));
    ASSERT_TRUE(store.context().save());
    page.reload();
    EXPECT_TRUE(page.tiles().isEmpty()) << "nothing to read without the window's queries";

    WorkspaceQueries queries(store.context());
    // The host is given the address of a local object, so a reload() is valid only while `queries`
    // is still in scope.
    host.shared = &queries;
    page.reload();
    EXPECT_EQ(tileNames(), QStringList{QStringLiteral("Beta")});
    records.project(QStringLiteral("alfa"));
    ASSERT_TRUE(store.context().save());
    page.reload();
    // "alfa" was created second yet comes first. Plain code-unit order would put "Beta" ahead,
    // because 'B' is 66 and 'a' is 97, so the sort has to ignore letter case.
    EXPECT_EQ(tileNames(), (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta")}));
}

TEST_F(ProjectListPageModelTest, OnlyTopLevelProjectsGetTilesInTreeOrder)
{
    Project* beta = records.project(QStringLiteral("Beta"));
    records.project(QStringLiteral("alfa"));
    records.project(QStringLiteral("Sub"), beta);
    // By name alone "Primeiro" would come last, after "alfa" and "Beta". The -1 moves it to the
    // front, so position outranks name.
    records.project(QStringLiteral("Primeiro"), nullptr, -1);
    show();
    EXPECT_EQ(tileNames(), (QStringList{"Primeiro", "alfa", "Beta"}));
}

TEST_F(ProjectListPageModelTest, OpenTasksOfTheWholeSubtreeCountOnTheTopLevelTile)
{
    // Three levels are needed to tell the counts apart: tasks are summed over the whole depth,
    // while subprojects and repositories stop at the top project's own.
    Project* root = records.project(QStringLiteral("Casa"));
    Project* child = records.project(QStringLiteral("Cozinha"), root);
    Project* grandchild = records.project(QStringLiteral("Pia"), child);
    records.task(QStringLiteral("raiz"), root);
    records.task(QStringLiteral("neto"), grandchild);
    IssueTask::Fields unknown = records.taskFields(QStringLiteral("estranha"), child);
    // A status text that the model does not recognise. Such a task must still count as open, so
    // that it does not vanish from the total.
    unknown.statusRawValue = QStringLiteral("Arquivada");
    records.task(unknown);
    IssueTask::Fields done = records.taskFields(QStringLiteral("feita"), root);
    done.statusRawValue = QStringLiteral("Concluidos");
    records.task(done);
    IssueTask::Fields mirror = records.taskFields(QStringLiteral("reunião"), root);
    // The calendar link alone is what makes this task a mirror; its title and status are ordinary.
    mirror.sourceLink = QStringLiteral("ovvelmo://calendar/evento");
    records.task(mirror);
    records.repository(root, QStringLiteral("https://example.com/a.git"));
    records.repository(child, QStringLiteral("https://example.com/b.git"));
    show();

    const QList<ProjectTile> tiles = page.tiles();
    ASSERT_EQ(tiles.size(), 1);
    // Five tasks lie in the subtree. "raiz", "neto" and "estranha" count, "feita" is done and
    // "reunião" is a mirror, which leaves 3.
    EXPECT_EQ(tiles[0].openTaskCount, 3) << "unknown status is open; done and mirrors are not";
    EXPECT_EQ(tiles[0].childCount, 1) << "grandchildren are not direct subprojects";
    EXPECT_EQ(tiles[0].repositoryCount, 1) << "only its own repositories";
}

TEST_F(ProjectListPageModelTest, TileTextsFollowTheirCounts)
{
    Project* project = records.project(QStringLiteral("Casa"));
    struct Case {
        int count;
        QString openWord, subprojects, repositories, accessibility;
    };
    const Case cases[] = {
        {0, "abertas", "", "", "0 tarefas abertas"},
        {1, "aberta", "1 subprojeto", "1 repositório", "1 tarefa aberta"},
        {2, "abertas", "2 subprojetos", "2 repositórios", "2 tarefas abertas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // One number fills all three counts, so each row checks the singular or plural of every
        // text at once. Zero takes the plural, as in "0 tarefas abertas".
        ProjectTile tile{project, c.count, c.count, c.count, false};
        EXPECT_EQ(tile.openWord(), c.openWord);
        EXPECT_EQ(tile.subprojectText(), c.subprojects);
        EXPECT_EQ(tile.repositoryText(), c.repositories);
        EXPECT_EQ(tile.accessibilityValue(), c.accessibility);
    }
    ProjectTile tile{project};
    EXPECT_EQ(tile.descriptionText(), "Sem descrição");
    EXPECT_EQ(tile.pinAccessibilityLabel(), "Fixar Casa na barra lateral");
    EXPECT_EQ(tile.pinAccessibilityValue(), "Não fixado");
    EXPECT_EQ(tile.pinMenuSymbol(), "pin");
    // The tile made above is not rebuilt. It reads the pin from the project it points to, so its
    // texts change with the record.
    project->setIsPinned(true);
    EXPECT_EQ(tile.pinAccessibilityLabel(), "Desafixar Casa da barra lateral");
    EXPECT_EQ(tile.pinTooltip(), "Desafixar da barra lateral");
    EXPECT_EQ(tile.pinAccessibilityValue(), "Fixado");
    EXPECT_EQ(tile.pinMenuSymbol(), "pin.slash");
}

TEST_F(ProjectListPageModelTest, SelectingMarksTheTileAndPinningStampsTheRecordWithoutSaving)
{
    Project* project = records.project(QStringLiteral("Casa"));
    // Saved beforehand so that the project is a stored record by the time it is pinned, as it
    // would be on screen.
    ASSERT_TRUE(store.context().save().ok());
    show();
    page.select(project);
    EXPECT_TRUE(page.tiles()[0].isSelected);

    page.togglePin(project);
    EXPECT_TRUE(project->isPinned());
    // The manual clock stands still, so the stamp can be compared exactly. The record began with
    // 10 March, so equality shows that pinning set it anew.
    EXPECT_EQ(project->updatedAt(), clock.now());
    EXPECT_EQ(host.gate.saves, 0) << "the automatic save keeps it";

    host.gate.refuses = true;
    // A second toggle would normally unpin. The project staying pinned is what shows that the
    // refusal stopped the change.
    page.togglePin(project);
    EXPECT_TRUE(project->isPinned()) << "refused during a local-data deletion";
}

TEST_F(ProjectListPageModelTest, DeletionWaitsForItsConfirmation)
{
    Project* project = records.project(QStringLiteral("Casa"));
    show();
    // The request only marks the project as pending. The host hears nothing until
    // confirmDeletion(), and both ways out clear the mark.
    page.requestDeletion(project);
    EXPECT_EQ(page.deletionMessage(),
              "O projeto “Casa” será excluído. Esta ação não pode ser desfeita.");
    page.dismissDeletion();
    EXPECT_EQ(page.projectPendingDeletion(), nullptr);
    EXPECT_TRUE(host.deletedProjects.isEmpty());

    // Asked again after the dismissal, because confirmDeletion() takes no project and works on the
    // pending one.
    page.requestDeletion(project);
    page.confirmDeletion();
    EXPECT_EQ(host.deletedProjects, QList<Project*>{project});
    EXPECT_EQ(page.projectPendingDeletion(), nullptr);

    page.beginCreation();
    EXPECT_EQ(host.creationsBegun, 1);
}

} // namespace
