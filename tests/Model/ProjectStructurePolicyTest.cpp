/*
 * Exercises the rules that arrange projects into a tree and decide which repositories a project
 * can use. The plain tests compare repositories and parse remotes on records built in place, the
 * ProjectTree tests link records inserted into a test store, and the last test reads a small tree
 * back from disk. Record lists are turned into name lists so that one comparison checks both
 * content and order. Several tests close a parent loop on purpose, because a walk along parents
 * has to end even on broken data.
 */
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Schema/StoreSchema.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "ScopedDefaultLocale.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace PSP = ProjectStructurePolicy;

namespace {

// A fixed UTC moment keeps results independent of the clock and time zone. Repositories made by
// the fixture all share it, so creation time cannot decide their order and only sort order and
// stableID remain.
const QDateTime structureTime = QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC);

QStringList names(const QList<Project*>& projects)
{
    QStringList result;
    for (const Project* project : projects)
        result << project->name();
    return result;
}

QStringList names(const QList<ProjectRepository*>& repositories)
{
    QStringList result;
    for (const ProjectRepository* repository : repositories)
        result << repository->name();
    return result;
}

// Google Test constructs a new fixture for each test, so every test starts with its own store and
// no project, ID or parent loop carries over to another.
class ProjectTree : public ::testing::Test {
protected:
    Project* project(const QString& name, Project* parent = nullptr, qint64 sortOrder = 0)
    {
        return m_records.project(name, parent, sortOrder);
    }
    Project* ownOnly(const QString& name, Project* parent = nullptr)
    {
        Project* p = project(name, parent);
        // The mode is stored as raw text, so this must be the exact spelling the policy
        // recognises. A project marked this way ends the climb for itself and for the projects
        // below it.
        p->setRepositoryInheritanceRawValue("ownOnly");
        return p;
    }
    // The default argument is evaluated on each call, so every repository gets its own stableID
    // unless a test passes one to force a duplicate. A null owner is allowed and gives a
    // repository without a project.
    ProjectRepository* repository(Project* owner, const QString& name, qint64 sortOrder = 0,
                                  const QString& stableID = newStableID())
    {
        return m_store.insert<ProjectRepository>(ProjectRepository::Fields{
            stableID, name, "", sortOrder, owner, structureTime, structureTime});
    }
    // A chain of `length` projects below a root, named by their depth; returns the deepest.
    Project* chain(int length)
    {
        // The root is "0" and the loop adds one project per step, so chain(70) creates 71 projects
        // and returns "70", which has 70 ancestors.
        Project* current = project("0");
        for (int i = 1; i <= length; ++i)
            current = project(QString::number(i), current);
        return current;
    }

    // Members are constructed in this order and destroyed in reverse. The locale is therefore in
    // place before any record exists, which matters because sibling names are compared as text,
    // and m_records must follow m_store because it is built from it.
    TestSupport::ScopedDefaultLocale m_locale{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    TestSupport::TestStore m_store;
    TestSupport::TestRecords m_records{m_store, structureTime};
};

} // namespace

TEST(ProjectStructurePolicy, RepositoryOrderIsSortOrderThenCreationThenStableID)
{
    struct Case {
        const char* name;
        qint64 orderA;
        QDateTime createdA;
        QString idA;
        qint64 orderB;
        QDateTime createdB;
        QString idB;
        bool aFirst;
    };
    // Each row lets one key decide while a later key points the other way or ties. "a" does not
    // precede "B" because upper-case letters have smaller code values. Identical keys must give
    // false, since a sort needs a strict order in which no element comes before its equal.
    const Case cases[] = {
        {"lower order created later", 0, structureTime.addDays(1), "B", 1, structureTime, "A",
         true},
        {"higher order", 2, structureTime, "A", 1, structureTime, "A", false},
        {"earlier creation", 1, structureTime, "B", 1, structureTime.addSecs(1), "A", true},
        {"smaller stableID", 1, structureTime, "A", 1, structureTime, "B", true},
        {"stableID compared by case", 1, structureTime, "a", 1, structureTime, "B", false},
        {"identical", 1, structureTime, "A", 1, structureTime, "A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectRepository a({c.idA, "", "", c.orderA, nullptr, c.createdA, structureTime});
        const ProjectRepository b({c.idB, "", "", c.orderB, nullptr, c.createdB, structureTime});
        EXPECT_EQ(PSP::repositoryOrder(a, b), c.aFirst);
    }
}

TEST(ProjectStructurePolicy, RepositoryNameIsTheLastPathSegmentWithoutQueryOrGitEnding)
{
    const std::pair<QString, QString> cases[] = {
        {"", "Repositório"},
        {" \n\t ", "Repositório"},
        {"  git@github.com:owner/orv-velmo.git \n", "orv-velmo"},
        {"https://github.com/owner/orv-velmo/?tab=readme", "orv-velmo"},
        {"https://github.com/owner/orv-velmo.git?ref=main", "orv-velmo"},
        {"https://example.com/owner/.git", "Repositório"},
        {"https://example.com/owner/Velmo.GIT", "Velmo.GIT"},
        {"https://example.com/owner/velmo#readme", "velmo#readme"},
        {"??velmo?x=1", "velmo"},
        {"???", "???"},
        {"velmo", "velmo"},
        {"///", "///"},
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(PSP::repositoryName(url), expected);
    }
}

TEST(ProjectStructurePolicy, RepositoryMatchesGitHubByHostOwnerAndName)
{
    struct Case {
        QString remote;
        bool matches;
    };
    const Case cases[] = {
        {"git@github.com:Orv-Team/Velmo.git", true},
        {"  https://github.com/orv-team/velmo  ", true},
        {"github.com/orv-team/velmo", true},
        {"https://github.com/orv-team/velmo/tree/main/src", true},
        {"ssh://git@github.com/orv-team/velmo.git", true},
        {"https://GitHub.com/orv-team/velmo", true},
        {"https://github.com/orv%2Dteam/velmo", true},
        {"https://github.com/orv-team", false},
        {"https://www.github.com/orv-team/velmo", false},
        {"https://github.com.example.org/orv-team/velmo", false},
        {"https://gitlab.com/orv-team/velmo", false},
        {"https://github.com/orv-team/velmo.GIT", false},
        {"https://github.com/orv-team/velmo-app", false},
        {"GIT@github.com:orv-team/velmo", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote.toStdString());
        const ProjectRepository repository(
            {"", "", c.remote, 0, nullptr, structureTime, structureTime});
        EXPECT_EQ(PSP::repositoryMatchesGitHub(repository, "orv-team", "velmo"), c.matches);
    }
}

TEST_F(ProjectTree, AnEmptyListHasAnEmptyTreeOrder)
{
    EXPECT_TRUE(PSP::orderedProjects({}).isEmpty());
}

TEST_F(ProjectTree, SiblingsAreOrderedBySortOrderThenNameIgnoringCaseThenStableID)
{
    // "Alpha" and "alpha" tie once case is ignored, so the stableIDs set below decide and "alpha"
    // with "A" comes first. Accents are not ignored: "Eclair" precedes "Éclair" although its
    // stableID "B" is the larger one.
    Project* beta = project("beta");
    Project* upperAlpha = project("Alpha");
    Project* lowerAlpha = project("alpha");
    Project* accented = project("Éclair");
    Project* plain = project("Eclair");
    Project* first = project("zulu", nullptr, -1);
    upperAlpha->setStableID("B");
    lowerAlpha->setStableID("A");
    accented->setStableID("A");
    plain->setStableID("B");

    // "zulu" leads through its sort order of -1 alone, which shows that the name is looked at only
    // when sort orders are equal.
    const QList<Project*> ordered =
        PSP::orderedProjects({beta, upperAlpha, accented, lowerAlpha, plain, first});
    EXPECT_EQ(names(ordered), QStringList({"zulu", "alpha", "Alpha", "beta", "Eclair", "Éclair"}));
}

TEST_F(ProjectTree, TreeOrderListsParentsBeforeDescendantsAndCyclesLast)
{
    Project* second = project("second", nullptr, 1);
    Project* firstRoot = project("first", nullptr, 0);
    Project* late = project("late", firstRoot, 1);
    Project* early = project("early", firstRoot, 0);
    Project* grandchild = project("grandchild", early);
    // This project is deliberately left out of the list passed below. Its child "orphan" is then
    // treated as a root, placed after "first" by name and before "second" by sort order, instead
    // of being lost.
    Project* absentParent = project("absent parent");
    Project* orphan = project("orphan", absentParent, 0);
    Project* cycleA = project("cycle A", nullptr, 0);
    Project* cycleB = project("cycle B", cycleA, 1);
    // The parent can only be set once both projects exist, so the loop is closed here. Neither
    // project is then reachable from a root, and both must still appear in the result, after all
    // the others.
    cycleA->setParent(cycleB);

    // The input is shuffled so that no expected position comes from the given order. Even inside
    // the cycle, "cycle A" with sort order 0 comes before "cycle B" with 1, though B is given
    // first.
    const QList<Project*> ordered =
        PSP::orderedProjects({cycleB, grandchild, late, second, orphan, early, cycleA, firstRoot});
    EXPECT_EQ(names(ordered), QStringList({"first", "early", "grandchild", "late", "orphan",
                                           "second", "cycle A", "cycle B"}));
}

TEST_F(ProjectTree, DepthAndPathStopAtTheHopLimitAndOnCycles)
{
    Project* root = project("root");
    EXPECT_EQ(PSP::depth(*root), 0);
    EXPECT_EQ(PSP::path(*root), QList<const Project*>{root});

    // The chain is longer than the limit of 64. Depth stops counting at 64, and the path keeps the
    // 64 projects nearest the deepest one, "70" back to "7", so its first entry is not the real
    // root.
    Project* deepest = chain(70);
    EXPECT_EQ(PSP::depth(*deepest), 64);
    const QList<const Project*> longPath = PSP::path(*deepest);
    ASSERT_EQ(longPath.size(), 64);
    EXPECT_EQ(longPath.first()->name(), "7");
    EXPECT_EQ(longPath.last(), deepest);

    Project* a = project("a");
    Project* b = project("b", a);
    a->setParent(b);
    // From a the walk reaches b, then meets a again and stops. That makes one hop and a path of
    // two entries, with no project repeated.
    EXPECT_EQ(PSP::depth(*a), 1);
    EXPECT_EQ(PSP::path(*a), (QList<const Project*>{b, a}));
}

TEST_F(ProjectTree, DisplayPathJoinsTheStoredNamesFromTheRoot)
{
    Project* root = project("Cliente");
    // The spaces around the name are intentional: the path uses names as stored, so they add to
    // those of the " / " separator and produce the double spaces expected below.
    Project* child = project(" Site ", root);
    Project* grandchild = project("Blog", child);
    EXPECT_EQ(PSP::displayPath(*root), "Cliente");
    EXPECT_EQ(PSP::displayPath(*grandchild), "Cliente /  Site  / Blog");
}

TEST_F(ProjectTree, ParentMayChangeOnlyWithinFourLevelsAndWithoutCycles)
{
    Project* moved = project("moved");
    Project* movedChild = project("moved child", moved);
    Project* movedGrandchild = project("moved grandchild", movedChild);
    Project* otherRoot = project("other root");
    Project* otherChild = project("other child", otherRoot);
    const QList<Project*> all{moved, movedChild, movedGrandchild, otherRoot, otherChild};

    struct Case {
        const char* name;
        const Project* project;
        const Project* newParent;
        QList<Project*> allProjects;
        bool allowed;
    };
    // Depths run from 0 to 3, and the deepest project of the moved subtree must stay within them.
    // Under a root, "moved" lands at 1 and its grandchild at 3, which fits; under that root's
    // child they land at 2 and 4, which does not. Leaving the grandchild out of the list lowers
    // the subtree to one level, so the same move passes. Moving to no parent is allowed, and
    // moving below oneself or a descendant is refused.
    const Case cases[] = {
        {"two-level subtree under a root", moved, otherRoot, all, true},
        {"two-level subtree under a root's child", moved, otherChild, all, false},
        {"subtree counted within the given list only",
         moved,
         otherChild,
         {moved, movedChild, otherRoot, otherChild},
         true},
        {"to no parent", movedGrandchild, nullptr, all, true},
        {"a whole subtree to no parent", moved, nullptr, all, true},
        {"under its own grandchild", moved, movedGrandchild, all, false},
        {"under itself", moved, moved, all, false},
        {"a leaf to depth three", otherChild, movedGrandchild, all, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PSP::canSetParent(*c.project, c.newParent, c.allProjects), c.allowed);
    }
}

TEST_F(ProjectTree, ParentChangeOnABrokenTreeEnds)
{
    Project* a = project("a");
    Project* b = project("b", a);
    a->setParent(b);
    Project* root = project("root");
    // a's subtree holds b and, through the cycle, a again: two levels below a.
    EXPECT_TRUE(PSP::canSetParent(*a, root, {a, b, root}));
    // With a parent at depth 1, a would sit at 2 and the two levels counted below it would reach
    // 4, one past the limit. Under the root the same count ends at exactly 3.
    EXPECT_FALSE(PSP::canSetParent(*a, project("child", root), {a, b, root}));
}

TEST_F(ProjectTree, AvailableRepositoriesClimbUntilAProjectThatUsesOnlyItsOwn)
{
    Project* root = project("root");
    Project* parent = ownOnly("parent", root);
    Project* grandchild = project("grandchild", parent);
    repository(root, "root repo");
    // The second repository is inserted before the first, so the expected order can only come from
    // the sort order and not from insertion.
    repository(parent, "parent second", 1);
    repository(parent, "parent first", 0);
    repository(grandchild, "grandchild repo");

    // The climb takes the grandchild's own repositories, then the parent's, and ends there because
    // the parent uses only its own. The root's repository is therefore missing both here and for
    // the parent itself.
    EXPECT_EQ(names(PSP::availableRepositories(*grandchild)),
              QStringList({"grandchild repo", "parent first", "parent second"}));
    EXPECT_EQ(names(PSP::availableRepositories(*parent)),
              QStringList({"parent first", "parent second"}));
    EXPECT_EQ(names(PSP::availableRepositories(*root)), QStringList({"root repo"}));
}

TEST_F(ProjectTree, AvailableRepositoriesMergeAStableIDOnlyWhenReadFromTheProjects)
{
    Project* parent = project("parent");
    Project* child = project("child", parent);
    ProjectRepository* parentCopy = repository(parent, "parent copy", 0, "SAME");
    ProjectRepository* childCopy = repository(child, "child copy", 0, "SAME");

    // Read through the projects, a stableID already seen nearer is skipped, so the child's copy
    // hides the parent's. The overload that takes a list keeps both records and only orders them,
    // nearest owner first, so callers needing unique IDs cannot swap one for the other.
    EXPECT_EQ(PSP::availableRepositories(*child), QList<ProjectRepository*>{childCopy});
    EXPECT_EQ(PSP::availableRepositories(*child, {parentCopy, childCopy}),
              (QList<ProjectRepository*>{childCopy, parentCopy}));
}

TEST_F(ProjectTree, AvailableRepositoriesOfAListComeNearestOwnerFirstThenInRepositoryOrder)
{
    Project* root = project("root");
    Project* parent = project("parent", root);
    Project* child = project("child", parent);
    Project* sibling = project("sibling", parent);
    ProjectRepository* rootRepo = repository(root, "root");
    ProjectRepository* parentLate = repository(parent, "parent late", 3);
    ProjectRepository* parentEarly = repository(parent, "parent early", 1);
    // A sort order of 9 would put this last if distance did not outrank it. Sort order is compared
    // only between repositories of the same owner, as with the parent's 1 and 3.
    ProjectRepository* childRepo = repository(child, "child", 9);
    ProjectRepository* siblingRepo = repository(sibling, "sibling");
    ProjectRepository* unowned = repository(nullptr, "unowned");

    // The sibling's repository and the unowned one are filtered out, because neither owner lies on
    // the way from child to root.
    const QList<ProjectRepository*> given{unowned,     rootRepo,    parentLate,
                                          siblingRepo, parentEarly, childRepo};
    EXPECT_EQ(names(PSP::availableRepositories(*child, given)),
              QStringList({"child", "parent early", "parent late", "root"}));
}

TEST_F(ProjectTree, ARepositoryIsAvailableOnlyAlongTheRepositoryWalk)
{
    Project* root = project("root");
    Project* middle = ownOnly("middle", root);
    Project* leaf = project("leaf", middle);
    Project* other = project("other");
    Project* cycleA = project("cycle A");
    Project* cycleB = project("cycle B", cycleA);
    cycleA->setParent(cycleB);

    struct Case {
        const char* name;
        ProjectRepository* repository;
        const Project* project;
        bool available;
    };
    // The walk goes upwards only, so a child's repository is not available to its parent. "middle"
    // still contributes its own repositories to "leaf" but blocks those of "root". In the last row
    // the owner is never found, so the search must notice the loop and return false instead of
    // circling.
    const Case cases[] = {
        {"its own", repository(leaf, "leaf"), leaf, true},
        {"from a parent that uses only its own", repository(middle, "middle"), leaf, true},
        {"beyond that parent", repository(root, "root"), leaf, false},
        {"from a child", repository(leaf, "leaf"), middle, false},
        {"from another tree", repository(other, "other"), leaf, false},
        {"without a project", repository(nullptr, "none"), leaf, false},
        {"around a parent cycle", repository(cycleB, "cycle"), cycleA, true},
        {"missing from a parent cycle", repository(other, "other"), cycleA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PSP::isRepository(*c.repository, *c.project), c.available);
    }
}

TEST(ProjectStructurePolicyStore, TreeAndRepositoriesReadFromAReopenedStore)
{
    // The folder is declared before both containers so that it outlives them, since the store file
    // has to survive from the first to the second.
    TestSupport::TempFolder folder;
    const Store::StoreConfiguration configuration{folder.file("default.store")};
    {
        auto opened = Store::ModelContainer::open(StoreSchema::current(), configuration);
        ASSERT_TRUE(opened.ok());
        Store::ModelContext& context = opened.value()->mainContext();
        // insert takes ownership and returns a plain pointer, which the child and the repositories
        // use as their link. Parents are therefore inserted before the records that refer to them.
        auto* root = context.insert(std::make_unique<Project>(
            Project::Fields{"R", "root", "", "blue", false, 0,
                            rawValue(ProjectRepositoryInheritance::inheritFromAncestors), "",
                            nullptr, structureTime, structureTime}));
        auto* child = context.insert(std::make_unique<Project>(
            Project::Fields{"C", "child", "", "blue", false, 0,
                            rawValue(ProjectRepositoryInheritance::inheritFromAncestors), "", root,
                            structureTime, structureTime}));
        context.insert(std::make_unique<Project>(
            Project::Fields{"A", "another root", "", "blue", false, 1,
                            rawValue(ProjectRepositoryInheritance::inheritFromAncestors), "",
                            nullptr, structureTime, structureTime}));
        context.insert(std::make_unique<ProjectRepository>(ProjectRepository::Fields{
            "1", "root repo", "", 0, root, structureTime, structureTime}));
        context.insert(std::make_unique<ProjectRepository>(ProjectRepository::Fields{
            "2", "child repo", "", 0, child, structureTime, structureTime}));
        ASSERT_TRUE(context.save().ok());
    }
    // The first container went out of scope with the block above, so names, parents and owners
    // seen from here on come from the saved file and not from objects still in memory.
    auto reopened = Store::ModelContainer::open(StoreSchema::current(), configuration);
    ASSERT_TRUE(reopened.ok());
    Store::ModelContext& context = reopened.value()->mainContext();
    const QList<Project*> projects = context.fetch<Project>();
    // The fetch asks for no order, so the tree order is applied before indexing. It puts the child
    // at index 1, right after its root and ahead of "another root", whose sort order is 1.
    const QList<Project*> ordered = PSP::orderedProjects(projects);
    EXPECT_EQ(names(ordered), QStringList({"root", "child", "another root"}));
    EXPECT_EQ(names(PSP::availableRepositories(*ordered[1])),
              QStringList({"child repo", "root repo"}));
    EXPECT_EQ(PSP::displayPath(*ordered[1]), "root / child");
}
