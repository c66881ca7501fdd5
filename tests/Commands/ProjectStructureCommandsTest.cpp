/*
 * Runs the commands that edit the project tree and its repositories against a test store. The
 * fixture creates records with one fixed time and the tests pass a later one to the commands, so
 * an updatedAt value shows whether a command stamped a record. The commands read siblings from
 * lists handed to them, so the fixture keeps such lists; a test that deletes a repository takes it
 * out of the list before the next call. A value checked in many places is the project's
 * repositoryURL, which mirrors the URL of its first repository by sort order.
 */
#include "Commands/ProjectStructureCommands.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace PSC = ProjectStructureCommands;

namespace {

const QDateTime structureCreated = QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC);
// Built from the constant above, which must stay defined first because namespace-scope variables
// of one file are initialised in order of definition. The day between them lets a comparison tell
// a stamped record from an untouched one.
const QDateTime structureEdited = structureCreated.addDays(1);

// GoogleTest builds a new instance for each test, so the lists start empty and the helpers fill
// them in creation order.
class ProjectStructureCommandsTest : public ::testing::Test {
protected:
    // Adds the project to the list that the sort-order, parent and migration commands search for
    // siblings. Projects made without an explicit order share 0, so tests where order matters pass
    // their own.
    Project* project(const QString& name, Project* parent = nullptr, qint64 sortOrder = 0,
                     const QDateTime& createdAt = structureCreated)
    {
        Project::Fields fields = records.projectFields(name, parent, sortOrder);
        // Overrides the time in the prepared fields, so that a test can decide which of two
        // projects with equal sort orders is older.
        fields.createdAt = createdAt;
        Project* made = records.project(fields);
        projects << made;
        return made;
    }
    // A project marked this way cuts its subtree off from the repositories of the projects above
    // it; AssigningARepositoryNeedsItToBeAvailable relies on that.
    Project* ownOnly(const QString& name, Project* parent = nullptr)
    {
        Project* p = project(name, parent);
        p->setRepositoryInheritanceRawValue(QStringLiteral("ownOnly"));
        return p;
    }
    // The owner may be null, for a repository without a project. Tests that need the owner's
    // repositoryURL to agree with its first repository set it themselves.
    ProjectRepository* repository(Project* owner, const QString& url, qint64 sortOrder = 0)
    {
        ProjectRepository* made = records.repository(owner, url, sortOrder);
        repositories << made;
        return made;
    }
    // Hands the link over without going through assignRepository, so a task can start with a
    // repository that the command would refuse for its project.
    IssueTask* task(Project* owner = nullptr, ProjectRepository* linked = nullptr)
    {
        IssueTask* made = records.task(QStringLiteral("tarefa"), owner, linked);
        tasks << made;
        return made;
    }
    // Goes through the real command and registers the result, so that the next call sees this
    // repository when it looks for repeated URLs and for the next sort order.
    ProjectRepository* insert(Project* owner, const QString& url, const QString& name = {})
    {
        ProjectRepository* made = PSC::insertRepository(
            name, url, *owner, repositories, store.context(), newStableID(), structureEdited);
        // A refused insert returns null, which must not get into the list passed to later
        // commands.
        if (made)
            repositories << made;
        return made;
    }
    // Counts in the store, not in the fixture's list, so a record created or removed behind the
    // list's back is noticed.
    qsizetype storedRepositories() { return store.context().fetch<ProjectRepository>().size(); }

    // Must be declared before records, which is constructed from it; members are initialised in
    // declaration order and destroyed in reverse.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, structureCreated};
    QList<Project*> projects;
    QList<ProjectRepository*> repositories;
    QList<IssueTask*> tasks;
};

// Keeps the order of its argument and does not sort: orders({b, a, c}) equal to {0, 1, 2} says
// that b now comes first, then a, then c.
QList<qint64> orders(const QList<ProjectRepository*>& list)
{
    QList<qint64> result;
    for (const ProjectRepository* r : list)
        result << r->sortOrder();
    return result;
}

} // namespace

// The next order is the largest at the level plus one, not the number of siblings: 0, 1 and 4 give
// 5, not 3. A null parent means the top level.
TEST_F(ProjectStructureCommandsTest, NextProjectSortOrderFollowsTheLargestOfTheLevel)
{
    Project* root = project("raiz", nullptr, 0);
    project("b", nullptr, 1);
    project("c", nullptr, 4);
    EXPECT_EQ(PSC::nextProjectSortOrder(nullptr, projects), 5);
    EXPECT_EQ(PSC::nextProjectSortOrder(root, projects), 0) << "a parent without children";

    // The parent's own order, 9, has no part in the order of its children.
    Project* other = project("outro", nullptr, 9);
    project("x", other, -3);
    project("y", other, -1);
    EXPECT_EQ(PSC::nextProjectSortOrder(other, projects), 0) << "negative values are not looked at";
}

// A blank name is replaced by the last part of the URL without its .git ending, here velmo-app.
// The second repository gets order 1 and leaves the mirror on the first.
TEST_F(ProjectStructureCommandsTest, InsertingRepositoriesMirrorsOnlyTheFirst)
{
    Project* p = project("App");
    ProjectRepository* first = insert(p, "  git@github.com:orv/velmo-app.git \n", " \t ");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "velmo-app");
    EXPECT_EQ(first->remoteURL(), "git@github.com:orv/velmo-app.git");
    EXPECT_EQ(first->sortOrder(), 0);
    EXPECT_EQ(first->project(), p);
    EXPECT_EQ(first->createdAt(), structureEdited);
    EXPECT_EQ(p->repositoryURL(), "git@github.com:orv/velmo-app.git");
    EXPECT_EQ(p->updatedAt(), structureEdited);

    // The first insert already stamped the project, so the stamp is put back; otherwise the check
    // after the second insert would pass without proving anything.
    p->setUpdatedAt(structureCreated);
    ProjectRepository* second = insert(p, "https://example.org/api", " API ");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "API");
    EXPECT_EQ(second->sortOrder(), 1);
    EXPECT_EQ(p->repositoryURL(), "git@github.com:orv/velmo-app.git");
    EXPECT_EQ(p->updatedAt(), structureEdited);
    EXPECT_EQ(storedRepositories(), 2);
}

TEST_F(ProjectStructureCommandsTest, InsertRefusesABlankOrRepeatedURLButNotOneOfAnAncestor)
{
    Project* parent = project("Pai");
    Project* child = project("Filho", parent);
    repository(parent, "https://example.org/shared");
    repository(child, "https://example.org/Own", 3);
    // Gives the mirror a known value, so that the loop can show that a refused insert leaves it
    // alone.
    child->setRepositoryURL("https://example.org/Own");

    const QStringList refused{"", " \n\t", "  HTTPS://EXAMPLE.ORG/own  "};
    for (const QString& url : refused) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(insert(child, url), nullptr);
        EXPECT_EQ(storedRepositories(), 2);
        EXPECT_EQ(child->updatedAt(), structureCreated);
        EXPECT_EQ(child->repositoryURL(), "https://example.org/Own");
    }
    ProjectRepository* again = insert(child, "https://example.org/shared");
    ASSERT_NE(again, nullptr) << "a URL of another project, an ancestor included, is accepted";
    // One more than the child's own largest order, 3; the parent's repository at 0 does not count.
    EXPECT_EQ(again->sortOrder(), 4);
}

// Deleting closes the gaps in what remains, so orders 3 and 7 become 0 and 1. Tasks that pointed
// at the repository lose the link but keep their project.
TEST_F(ProjectStructureCommandsTest, DeletingRenumbersUnlinksAndMirrorsTheNewFirst)
{
    Project* p = project("App");
    ProjectRepository* a = repository(p, "https://example.org/a", 0);
    ProjectRepository* b = repository(p, "https://example.org/b", 3);
    ProjectRepository* c = repository(p, "https://example.org/c", 7);
    p->setRepositoryURL(a->remoteURL());
    IssueTask* linked = task(p, a);
    // Linked to a different repository, as the counterpart that the first deletion must neither
    // unlink nor stamp.
    IssueTask* other = task(p, b);

    ASSERT_TRUE(PSC::deleteRepository(*a, repositories, store.context(), structureEdited));
    // The next call works out the remaining siblings from this list, so the deleted record has to
    // leave it first.
    repositories.removeAll(a);
    EXPECT_EQ(storedRepositories(), 2);
    EXPECT_EQ(linked->repository(), nullptr);
    EXPECT_EQ(linked->project(), p);
    EXPECT_EQ(linked->updatedAt(), structureEdited);
    EXPECT_EQ(other->repository(), b);
    EXPECT_EQ(other->updatedAt(), structureCreated);
    EXPECT_EQ(orders({b, c}), (QList<qint64>{0, 1}));
    EXPECT_EQ(b->updatedAt(), structureCreated) << "renumbering does not stamp";
    EXPECT_EQ(p->repositoryURL(), "https://example.org/b");
    EXPECT_EQ(p->updatedAt(), structureEdited);

    ASSERT_TRUE(PSC::deleteRepository(*b, repositories, store.context(), structureEdited));
    repositories.removeAll(b);
    ASSERT_TRUE(PSC::deleteRepository(*c, repositories, store.context(), structureEdited));
    // With no repository left the mirror is emptied, not kept at the last URL.
    EXPECT_EQ(p->repositoryURL(), "");
    EXPECT_EQ(storedRepositories(), 0);
    EXPECT_EQ(other->repository(), nullptr);
}

// Without an owner the command refuses before it touches anything: the record stays stored and its
// task keeps both link and timestamp.
TEST_F(ProjectStructureCommandsTest, DeletingARepositoryWithoutProjectIsRefused)
{
    ProjectRepository* loose = repository(nullptr, "https://example.org/loose");
    IssueTask* linked = task(nullptr, loose);
    EXPECT_FALSE(PSC::deleteRepository(*loose, repositories, store.context(), structureEdited));
    EXPECT_EQ(storedRepositories(), 1);
    EXPECT_EQ(linked->repository(), loose);
    EXPECT_EQ(linked->updatedAt(), structureCreated);
}

// A successful move does more than swap two numbers: it renumbers the project's repositories from
// 0, so 0, 5, 9 end as 0, 1, 2.
TEST_F(ProjectStructureCommandsTest, MovingRepositoriesSwapsNeighboursOnly)
{
    Project* p = project("App");
    ProjectRepository* a = repository(p, "https://example.org/a", 0);
    ProjectRepository* b = repository(p, "https://example.org/b", 5);
    ProjectRepository* c = repository(p, "https://example.org/c", 9);
    // Follows c in the shared list but belongs to another project, so "last down" is refused
    // although the list has a later entry.
    ProjectRepository* elsewhere = repository(project("Outro"), "https://example.org/x");
    p->setRepositoryURL(a->remoteURL());

    struct Refusal {
        const char* what;
        ProjectRepository* repository;
        int direction;
        // Set per row because the last one passes a list without b, which still belongs to the
        // project; the command needs the repository to be in the list it is given.
        QList<ProjectRepository*> list;
    };
    // A direction is -1 or 1. Moving a by 2 would land on the place of c, which exists, so that
    // row is refused for the step size and not for running off the end.
    const QList<Refusal> refusals{
        {"first up", a, -1, repositories},
        {"last down", c, 1, repositories},
        {"two places", a, 2, repositories},
        {"no direction", b, 0, repositories},
        {"not in the list", b, -1, {a, c, elsewhere}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(PSC::moveRepository(*r.repository, r.direction, r.list, structureEdited));
        // A refusal does not even close the gaps.
        EXPECT_EQ(orders({a, b, c}), (QList<qint64>{0, 5, 9}));
        EXPECT_EQ(p->updatedAt(), structureCreated);
        EXPECT_EQ(a->updatedAt(), structureCreated);
    }

    ASSERT_TRUE(PSC::moveRepository(*b, -1, repositories, structureEdited));
    EXPECT_EQ(orders({b, a, c}), (QList<qint64>{0, 1, 2}));
    // The repository c is stamped although it took no part in the swap; its order went from 9 to
    // 2. Deleting differs here, since its renumbering leaves timestamps alone.
    for (const ProjectRepository* r : {a, b, c})
        EXPECT_EQ(r->updatedAt(), structureEdited);
    EXPECT_EQ(elsewhere->updatedAt(), structureCreated);
    EXPECT_EQ(p->repositoryURL(), "https://example.org/b");
    EXPECT_EQ(p->updatedAt(), structureEdited);
}

// The new project decides the link. A repository still available there stays; otherwise the task
// gets the one available repository, or none if there are several or no project.
TEST_F(ProjectStructureCommandsTest, AssigningAProjectKeepsTheTaskRepositoryValid)
{
    Project* parent = project("Pai");
    ProjectRepository* inherited = repository(parent, "https://example.org/pai");
    // Has no repository of its own, so the inherited one is the single choice.
    Project* single = project("Um", parent);
    // Has its own repository besides the inherited one, which makes two choices and rules out an
    // automatic link.
    Project* two = project("Dois", parent);
    repository(two, "https://example.org/dois");
    Project* stranger = project("Estranho");
    ProjectRepository* foreign = repository(stranger, "https://example.org/estranho");

    struct Case {
        const char* what;
        ProjectRepository* before;
        Project* target;
        ProjectRepository* after;
    };
    const QList<Case> cases{
        {"one available repository is linked", nullptr, single, inherited},
        {"two available repositories link none", nullptr, two, nullptr},
        {"an available repository stays", inherited, two, inherited},
        {"an unavailable one is replaced by the only one", foreign, single, inherited},
        {"no project clears it", inherited, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts in an unrelated project, so each row is a real change of project, including the
        // one that moves the task to no project.
        IssueTask* t = task(stranger, c.before);
        EXPECT_TRUE(PSC::assignProject(c.target, *t, structureEdited));
        EXPECT_EQ(t->project(), c.target);
        EXPECT_EQ(t->repository(), c.after);
        EXPECT_EQ(t->updatedAt(), structureEdited);
    }
}

// Availability is looked up from the task's project upwards and stops at the ownOnly project: the
// child can use the repository of walled but not the one of root.
TEST_F(ProjectStructureCommandsTest, AssigningARepositoryNeedsItToBeAvailable)
{
    Project* root = project("Raiz");
    ProjectRepository* rootRepository = repository(root, "https://example.org/raiz");
    Project* walled = ownOnly("Murado", root);
    ProjectRepository* walledRepository = repository(walled, "https://example.org/murado");
    Project* child = project("Filho", walled);
    IssueTask* t = task(child);
    // A task without a project has no available repository, so linking one is refused.
    IssueTask* homeless = task();

    EXPECT_FALSE(PSC::assignRepository(rootRepository, *t, structureEdited));
    EXPECT_FALSE(PSC::assignRepository(walledRepository, *homeless, structureEdited));
    EXPECT_EQ(t->repository(), nullptr);
    EXPECT_EQ(t->updatedAt(), structureCreated);
    EXPECT_EQ(homeless->updatedAt(), structureCreated);

    EXPECT_TRUE(PSC::assignRepository(walledRepository, *t, structureEdited));
    EXPECT_EQ(t->repository(), walledRepository);
    EXPECT_EQ(t->updatedAt(), structureEdited);
    // This task had no repository to begin with, yet the call succeeds and stamps it.
    EXPECT_TRUE(PSC::assignRepository(nullptr, *homeless, structureEdited.addSecs(1)));
    EXPECT_EQ(homeless->updatedAt(), structureEdited.addSecs(1)) << "unlinking is always allowed";
}

// A moved project goes behind the largest order among its new siblings, here 4, and so gets 5. Its
// whole subtree is then checked for repository links that came from the old line of ancestors.
TEST_F(ProjectStructureCommandsTest, SettingAParentPlacesLastAndUnlinksWhatTheSubtreeLoses)
{
    Project* oldParent = project("Antigo");
    ProjectRepository* oldLine = repository(oldParent, "https://example.org/antigo");
    Project* newParent = project("Novo", nullptr, 1);
    project("irmão 1", newParent, 0);
    project("irmão 4", newParent, 4);
    Project* moved = project("Movido", oldParent, 0);
    ProjectRepository* own = repository(moved, "https://example.org/movido");
    Project* grandchild = project("Neto", moved);

    // These three tasks separate the outcomes: one in the subtree loses an inherited repository,
    // one keeps a repository that moved along, and one with the old parent is not in the subtree
    // at all.
    IssueTask* losing = task(grandchild, oldLine);
    IssueTask* keeping = task(grandchild, own);
    IssueTask* outside = task(oldParent, oldLine);

    EXPECT_TRUE(PSC::setParent(*moved, newParent, projects, tasks, structureEdited));
    EXPECT_EQ(moved->parent(), newParent);
    EXPECT_EQ(moved->sortOrder(), 5);
    EXPECT_EQ(moved->updatedAt(), structureEdited);
    EXPECT_EQ(grandchild->parent(), moved);
    EXPECT_EQ(losing->repository(), nullptr);
    EXPECT_EQ(losing->project(), grandchild);
    EXPECT_EQ(losing->updatedAt(), structureEdited);
    EXPECT_EQ(keeping->repository(), own);
    EXPECT_EQ(keeping->updatedAt(), structureCreated);
    EXPECT_EQ(outside->repository(), oldLine);
    EXPECT_EQ(outside->updatedAt(), structureCreated);

    // Puts the stamp back, so the repeated call below can be seen to write nothing while still
    // returning true.
    moved->setUpdatedAt(structureCreated);
    EXPECT_TRUE(PSC::setParent(*moved, newParent, projects, tasks, structureEdited.addSecs(5)));
    EXPECT_EQ(moved->sortOrder(), 5);
    EXPECT_EQ(moved->updatedAt(), structureCreated) << "the current parent changes nothing";

    // Placing a project under its own descendant would close a loop in the tree, so it is refused
    // and the parent stays.
    EXPECT_FALSE(PSC::setParent(*moved, grandchild, projects, tasks, structureEdited));
    EXPECT_EQ(moved->parent(), newParent);
    EXPECT_EQ(moved->updatedAt(), structureCreated);

    EXPECT_TRUE(PSC::setParent(*moved, nullptr, projects, tasks, structureEdited));
    EXPECT_EQ(moved->parent(), nullptr);
    // The moved project's former order, 5, is not counted among the roots.
    EXPECT_EQ(moved->sortOrder(), 2) << "after the roots 0 and 1";
}

// A broken level is sorted by its old order first and by creation time among equals: -2, then the
// two at 0 from older to newer, then 7, become 0 to 3. The names run against the creation times,
// so sorting by name would swap early and late.
TEST_F(ProjectStructureCommandsTest, MigrationRenumbersBrokenLevelsByCreation)
{
    Project* late = project("a tardio", nullptr, 0, structureCreated.addSecs(60));
    Project* early = project("z cedo", nullptr, 0, structureCreated);
    Project* negative = project("negativo", nullptr, -2, structureCreated.addSecs(30));
    Project* gapsParent = project("lacunas", nullptr, 7, structureCreated.addSecs(90));
    // The children form a level of their own. Their orders are distinct and not negative, so they
    // stay as they are even though the level above is renumbered.
    Project* c0 = project("c0", gapsParent, 0);
    Project* c2 = project("c2", gapsParent, 2);
    Project* c5 = project("c5", gapsParent, 5);

    EXPECT_TRUE(
        PSC::materializeLegacyStructure(projects, {}, {}, store.context(), structureEdited));
    EXPECT_EQ(negative->sortOrder(), 0);
    EXPECT_EQ(early->sortOrder(), 1);
    EXPECT_EQ(late->sortOrder(), 2);
    EXPECT_EQ(gapsParent->sortOrder(), 3);
    EXPECT_EQ(c0->sortOrder(), 0);
    EXPECT_EQ(c2->sortOrder(), 2) << "gaps alone are kept";
    EXPECT_EQ(c5->sortOrder(), 5);
    EXPECT_EQ(early->updatedAt(), structureCreated);
    // False means that nothing was left to change; a second run over repaired data must be
    // harmless.
    EXPECT_FALSE(
        PSC::materializeLegacyStructure(projects, {}, {}, store.context(), structureEdited));
}

// Each project stands for one legacy state, and a single run handles them together. The rule
// behind them is that the project's URL names its first repository.
TEST_F(ProjectStructureCommandsTest, MigrationTurnsALegacyURLIntoTheFirstRepository)
{
    // Created an hour before the others, to show that the new repository takes its creation time
    // from the project and not from the run.
    Project* bare = project("Sem repositório", nullptr, 0, structureCreated.addSecs(-3600));
    bare->setRepositoryURL("  https://github.com/orv/legado.git \n");
    IssueTask* unlinked = task(bare);
    IssueTask* otherProject = task(project("Outro", nullptr, 1));

    // The URL matches no repository, so a new one is put first and the existing one moves from 0
    // to 1.
    Project* shifted = project("Deslocado", nullptr, 2);
    shifted->setRepositoryURL("https://example.org/novo");
    ProjectRepository* existing = repository(shifted, "https://example.org/velho", 0);
    IssueTask* shiftedTask = task(shifted);

    // The URL matches the second repository once blanks and letter case are ignored, so that
    // record moves to the front and none is added.
    Project* reordered = project("Reordenado", nullptr, 3);
    reordered->setRepositoryURL("HTTPS://example.org/segundo");
    ProjectRepository* one = repository(reordered, "https://example.org/primeiro", 0);
    ProjectRepository* two = repository(reordered, " https://example.org/Segundo ", 1);

    // The reverse direction: the project has no URL, so it is filled from the first repository.
    Project* mirrorless = project("Sem espelho", nullptr, 4);
    repository(mirrorless, "https://example.org/espelho", 0);

    EXPECT_TRUE(PSC::materializeLegacyStructure(projects, repositories, tasks, store.context(),
                                                structureEdited));

    const QList<ProjectRepository*> made = bare->repositories();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->name(), "legado");
    EXPECT_EQ(made[0]->remoteURL(), "https://github.com/orv/legado.git");
    EXPECT_EQ(made[0]->sortOrder(), 0);
    EXPECT_EQ(made[0]->createdAt(), bare->createdAt());
    EXPECT_EQ(made[0]->updatedAt(), structureEdited);
    EXPECT_EQ(bare->repositoryURL(), "https://github.com/orv/legado.git");
    EXPECT_EQ(unlinked->repository(), made[0]);
    EXPECT_EQ(unlinked->updatedAt(), structureCreated) << "the link is not stamped";
    EXPECT_EQ(otherProject->repository(), nullptr);

    ASSERT_EQ(shifted->repositories().size(), 2);
    EXPECT_EQ(existing->sortOrder(), 1);
    EXPECT_EQ(shiftedTask->repository(), nullptr) << "two repositories: no automatic link";

    EXPECT_EQ(orders({two, one}), (QList<qint64>{0, 1}));
    EXPECT_EQ(reordered->repositories().size(), 2) << "a matching URL makes no new record";

    EXPECT_EQ(mirrorless->repositoryURL(), "https://example.org/espelho");

    const qsizetype count = storedRepositories();
    // The run created records for two projects, which the fixture's list does not hold. The second
    // run needs a list with them, so it is read again from the store.
    const QList<ProjectRepository*> all = store.context().fetch<ProjectRepository>();
    EXPECT_FALSE(
        PSC::materializeLegacyStructure(projects, all, tasks, store.context(), structureEdited));
    EXPECT_EQ(storedRepositories(), count);
}

// Creation time breaks the tie between two orders of 0. The newer repository is made first, so
// keeping the list order would give the opposite result.
TEST_F(ProjectStructureCommandsTest, MigrationRenumbersRepeatedRepositoryOrders)
{
    Project* p = project("App");
    ProjectRepository* later = repository(p, "https://example.org/b", 0);
    later->setCreatedAt(structureCreated.addSecs(10));
    ProjectRepository* earlier = repository(p, "https://example.org/a", 0);
    // Makes the URL agree with the repository that will come first, so the reported change comes
    // from the renumbering alone.
    p->setRepositoryURL(earlier->remoteURL());
    EXPECT_TRUE(PSC::materializeLegacyStructure(projects, repositories, {}, store.context(),
                                                structureEdited));
    EXPECT_EQ(orders({earlier, later}), (QList<qint64>{0, 1}));
    EXPECT_EQ(storedRepositories(), 2);
}

// The project takes over the three blanks untrimmed. The second run returns true with the same URL
// and record count, so a caller must not repeat the migration until it returns false.
TEST_F(ProjectStructureCommandsTest, MigrationReportsABlankFirstRepositoryEveryRun)
{
    Project* p = project("App");
    repository(p, "   ");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(PSC::materializeLegacyStructure(projects, repositories, {}, store.context(),
                                                    structureEdited));
        EXPECT_EQ(p->repositoryURL(), "   ");
        EXPECT_EQ(storedRepositories(), 1);
    }
}
