/*
 * Exercises making, renaming and deleting projects, in memory and on a store file. makeProject
 * returns an object that the caller still has to insert, updateProjectName edits in place, and
 * deleteProject works on the context and moves children up before the project goes. The first two
 * see only the projects in the list they are given, and deleteProject is given the tasks, so the
 * fixture keeps such lists beside the store. Edits carry a time two days after creation, which
 * makes a stamped record easy to tell from an untouched one.
 */
#include "Commands/ProjectCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

const QDateTime projectCreated = QDateTime(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC);
const QDateTime projectEdited = projectCreated.addDays(2);

// The helpers project and task insert a record and also add it to the matching list. What make
// returns is neither inserted nor listed, so a test that wants it to count as an existing project
// has to do both.
class ProjectCommandsTest : public ::testing::Test {
protected:
    // The stable ID can be set because it breaks ties between children with equal sort orders;
    // otherwise each project gets a new one.
    Project* project(const QString& name, Project* parent = nullptr, qint64 sortOrder = 0,
                     const QString& stableID = newStableID())
    {
        Project::Fields fields = records.projectFields(name, parent, sortOrder);
        fields.stableID = stableID;
        Project* made = records.project(fields);
        projects << made;
        return made;
    }
    ProjectRepository* repository(Project* owner, const QString& url)
    {
        return records.repository(owner, url);
    }
    IssueTask* task(Project* owner = nullptr, ProjectRepository* linked = nullptr)
    {
        IssueTask* made = records.task(QStringLiteral("tarefa"), owner, linked);
        tasks << made;
        return made;
    }
    std::unique_ptr<Project> make(const QString& name, Project* parent = nullptr,
                                  const QString& colorName = QStringLiteral("green"))
    {
        return makeProject(name, projects, {}, colorName, {}, parent,
                           ProjectRepositoryInheritance::inheritFromAncestors);
    }

    // The store must be declared before records, which is constructed with it, since members are
    // initialised in the order of declaration.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, projectCreated};
    QList<Project*> projects;
    QList<IssueTask*> tasks;
};

} // namespace

TEST_F(ProjectCommandsTest, MakeTrimsAndPlacesAfterTheParentsLastChild)
{
    Project* parent = project("Pai");
    project("primeiro", parent, 0);
    // The orders 0 and 6 leave a gap, so the expected 7 can come only from the largest order plus
    // one, not from the number of children, which would give 2.
    project("terceiro", parent, 6);
    const Platform::ManualClock clock(projectEdited);
    // The clock has to be set before the insert below, because it supplies the creation time. It
    // does not move by itself, so createdAt and updatedAt come out equal.
    store.context().setClock(clock);
    const QDateTime before = clock.now();

    auto made =
        makeProject(" \n Novo projeto\t", projects, "  detalhe \n", "purple",
                    "  git@github.com:orv/app.git ", parent, ProjectRepositoryInheritance::ownOnly);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Novo projeto");
    EXPECT_EQ(made->detail(), "detalhe");
    EXPECT_EQ(made->repositoryURL(), "git@github.com:orv/app.git");
    EXPECT_EQ(made->colorName(), "purple");
    EXPECT_EQ(made->repositoryInheritanceRawValue(), "ownOnly");
    EXPECT_EQ(made->sortOrder(), 7);
    EXPECT_EQ(made->parent(), parent);
    EXPECT_FALSE(made->isPinned());
    EXPECT_EQ(made->stableID().size(), 36);
    EXPECT_EQ(made->modelContext(), nullptr) << "the caller inserts it";
    const Project* inserted = store.context().insert(std::move(made));
    EXPECT_GE(inserted->createdAt(), before) << "stamped as it joins the store";
    EXPECT_EQ(inserted->createdAt(), inserted->updatedAt());

    auto root = make("Raiz nova");
    ASSERT_NE(root, nullptr);
    // The parent made first, with order 0, is the only root in the list, so the new root gets 1.
    // The orders 0 and 6 further down belong to another level and do not count.
    EXPECT_EQ(root->sortOrder(), 1);
    EXPECT_EQ(root->repositoryInheritanceRawValue(), "inheritFromAncestors");
    store.context().insert(std::move(root));
}

TEST_F(ProjectCommandsTest, MakeRefusesBlankAndRepeatedNamesAnywhereInTheTree)
{
    Project* root = project("Trabalho");
    project("Relatórios", root);

    // Names must be unique across the whole tree when a project is made: "RELATÓRIOS" is refused
    // as a root although the existing one is a child. Renaming is less strict and looks at
    // siblings only.
    struct Case {
        QString name;
        bool made;
    };
    const QList<Case> cases{
        {" \n\t ", false},       {"RELATÓRIOS", false}, // a subproject elsewhere in the tree
        {"  trabalho  ", false}, {"Relatorios", true},  // an accent makes it another name
        {"Casa", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        auto made = make(c.name);
        EXPECT_EQ(made != nullptr, c.made);
        if (made)
            store.context().insert(std::move(made));
    }
}

TEST_F(ProjectCommandsTest, MakeRefusesAParentAtTheDeepestLevel)
{
    Project* depth0 = project("0");
    Project* depth1 = project("1", depth0);
    Project* depth2 = project("2", depth1);
    auto atDepth3 = make("3", depth2);
    ASSERT_NE(atDepth3, nullptr);
    Project* depth3 = store.context().insert(std::move(atDepth3));
    // Added by hand because make does not do it; the list should describe the tree as it stands
    // before the next attempt.
    projects << depth3;
    // Depths run from 0 to 3. A parent at depth 2 may still take a child, while one at depth 3 may
    // not, so a tree has at most four levels.
    EXPECT_EQ(make("4", depth3), nullptr);
}

TEST_F(ProjectCommandsTest, ColoursOutsideThePaletteBecomeBlue)
{
    // The palette is matched with letter case counted, so "Teal" falls back to blue like an
    // unknown or empty name. A bad colour never makes the creation fail.
    const QList<std::pair<QString, QString>> cases{
        {"teal", "teal"}, {"gray", "gray"}, {"Teal", "blue"}, {"magenta", "blue"}, {"", "blue"}};
    int i = 0;
    for (const auto& [requested, stored] : cases) {
        SCOPED_TRACE(requested.toStdString());
        auto made = make(QStringLiteral("p%1").arg(i++), nullptr, requested);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->colorName(), stored);
        store.context().insert(std::move(made));
    }
}

TEST_F(ProjectCommandsTest, RenameChecksOnlySiblings)
{
    Project* home = project("Casa");
    Project* work = project("Trabalho");
    Project* homeReports = project("Relatórios", home);
    Project* workNotes = project("Notas", work);
    project("Ideias", work);

    // Accepted and stamped are separate: a name that equals the current one after trimming is
    // accepted, but nothing changed, so updatedAt stays.
    struct Case {
        const char* what;
        Project* target;
        QString name;
        bool accepted;
        QString nameAfter;
        bool stamped;
    };
    // The cases run in order on the same projects, so a row sees the names earlier rows left
    // behind: workNotes is still "Notas" for the first two and becomes "Relatórios" in the fourth.
    const QList<Case> cases{
        {"blank", workNotes, "  \n", false, "Notas", false},
        {"a sibling's name in other case", workNotes, " ideias ", false, "Notas", false},
        {"a root's name among the roots", home, "TRABALHO", false, "Casa", false},
        {"a name under another parent", workNotes, "Relatórios", true, "Relatórios", true},
        {"its own name", homeReports, " Relatórios ", true, "Relatórios", false},
        {"its own name in other case", homeReports, "relatórios", true, "relatórios", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the old stamp back, since an earlier case may have moved it on the same project.
        c.target->setUpdatedAt(projectCreated);
        EXPECT_EQ(updateProjectName(*c.target, c.name, projects, projectEdited), c.accepted);
        EXPECT_EQ(c.target->name(), c.nameAfter);
        EXPECT_EQ(c.target->updatedAt(), c.stamped ? projectEdited : projectCreated);
    }
}

TEST_F(ProjectCommandsTest, DeleteMovesChildrenUpAfterTheirNewSiblings)
{
    Project* grandparent = project("Avô");
    project("tio 0", grandparent, 0);
    Project* doomed = project("Pai", grandparent, 1);
    project("tio 3", grandparent, 3);
    // Created in the reverse of the order expected after the move. Sort order comes first, and the
    // stable IDs "A" and "B" settle the tie between the two zeros, so creation order must play no
    // part.
    Project* two = project("dois", doomed, 2, "C");
    Project* zeroB = project("zero b", doomed, 0, "B");
    Project* zeroA = project("zero a", doomed, 0, "A");
    Project* grandchild = project("neto", zeroA);

    ASSERT_TRUE(deleteProject(*doomed, tasks, store.context(), projectEdited));
    // The remaining siblings have the orders 0 and 3, so the children follow from 4 on: "zero a",
    // "zero b", then "dois". Their old orders 0, 0 and 2 serve for ranking only.
    for (const auto& [child, order] :
         QList<std::pair<Project*, qint64>>{{zeroA, 4}, {zeroB, 5}, {two, 6}}) {
        SCOPED_TRACE(child->name().toStdString());
        EXPECT_EQ(child->parent(), grandparent);
        EXPECT_EQ(child->sortOrder(), order);
        EXPECT_EQ(child->updatedAt(), projectEdited);
    }
    // Only direct children move. The grandchild stays under its parent and is not stamped, because
    // nothing about it changed.
    EXPECT_EQ(grandchild->parent(), zeroA);
    EXPECT_EQ(grandchild->updatedAt(), projectCreated);
    // Eight projects were made and one deleted; the fetch leaves it out even before the save.
    EXPECT_EQ(store.context().fetch<Project>().size(), 7);
    EXPECT_TRUE(store.context().save().ok());
}

TEST_F(ProjectCommandsTest, DeletingARootMakesItsChildrenRootsAfterTheOthers)
{
    Project* doomed = project("Raiz", nullptr, 0);
    project("outra", nullptr, 2);
    Project* child = project("filho", doomed, 0);
    ASSERT_TRUE(deleteProject(*doomed, tasks, store.context(), projectEdited));
    EXPECT_EQ(child->parent(), nullptr);
    // The other root has order 2, so the child that becomes a root gets 3.
    EXPECT_EQ(child->sortOrder(), 3);
}

TEST_F(ProjectCommandsTest, DeletingOnAParentCycleNeverMakesAProjectItsOwnParent)
{
    Project* a = project("A");
    Project* b = project("B", a);
    // Closes the loop: a is the parent of b and b the parent of a. Moving b up to the parent of
    // the deleted project would make b its own parent.
    a->setParent(b);
    ASSERT_TRUE(deleteProject(*a, tasks, store.context(), projectEdited));
    // The child becomes a root instead, and with no other root left it starts at 0.
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->sortOrder(), 0);
    EXPECT_TRUE(store.context().save().ok());
}

TEST_F(ProjectCommandsTest, DeleteClearsEveryReferenceAndKeepsTheTasks)
{
    Project* doomed = project("Pai");
    ProjectRepository* shared = repository(doomed, "https://example.org/pai");
    repository(doomed, "https://example.org/outro");
    Project* sub = project("Sub", doomed);
    ProjectRepository* subOwn = repository(sub, "https://example.org/sub");
    Project* bystander = project("Vizinho");

    IssueTask* inProject = task(doomed, shared);
    IssueTask* inProjectNoRepository = task(doomed);
    // A task in the subproject that uses a repository of its parent. It must lose the repository
    // when the parent goes but keep its own project, and that change alone is enough to stamp it.
    IssueTask* inheriting = task(sub, shared);
    IssueTask* subOwnRepository = task(sub, subOwn);
    IssueTask* elsewhere = task(bystander);

    // Rule actions are not passed to deleteProject, so it has to find them through the context.
    auto* action = store.insert<RuleAction>();
    action->setProject(doomed);
    auto* otherAction = store.insert<RuleAction>();
    otherAction->setProject(bystander);

    ASSERT_TRUE(deleteProject(*doomed, tasks, store.context(), projectEdited));

    for (IssueTask* t : {inProject, inProjectNoRepository}) {
        EXPECT_EQ(t->project(), nullptr);
        EXPECT_EQ(t->repository(), nullptr);
        EXPECT_EQ(t->updatedAt(), projectEdited);
    }
    EXPECT_EQ(inheriting->project(), sub);
    EXPECT_EQ(inheriting->repository(), nullptr);
    EXPECT_EQ(inheriting->updatedAt(), projectEdited);
    EXPECT_EQ(subOwnRepository->repository(), subOwn);
    // This task refers to nothing that is deleted, so its stamp must not move even though its
    // project gets a new parent.
    EXPECT_EQ(subOwnRepository->updatedAt(), projectCreated);
    EXPECT_EQ(elsewhere->updatedAt(), projectCreated);
    EXPECT_EQ(action->project(), nullptr);
    EXPECT_EQ(otherAction->project(), bystander);
    EXPECT_EQ(sub->parent(), nullptr);

    EXPECT_EQ(store.context().fetch<IssueTask>().size(), 5);
    const QList<ProjectRepository*> left = store.context().fetch<ProjectRepository>();
    // Both repositories of the deleted project are gone, while the one owned by the subproject
    // survives.
    ASSERT_EQ(left.size(), 1) << "the project's repositories go with it";
    EXPECT_EQ(left.first(), subOwn);
    // The save must accept the cleared references; two projects are left, the former child and the
    // bystander.
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(store.context().fetch<Project>().size(), 2);
}

// Uses a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one
// suite.
TEST(ProjectCommandsDelete, ActivityRecordsLoseTheProjectAndAFailedFetchChangesNothing)
{
    TestSupport::TestStore store;
    auto* project = store.insert<Project>();
    auto* other = store.insert<Project>();
    auto* segment = store.insert<ActivitySegment>();
    segment->setProject(project);
    // Taken after the project is set, so the comparison below covers the deletion alone.
    const QDateTime stamp = segment->updatedAt();
    auto* session = store.insert<ActiveTaskSession>();
    session->setProject(project);
    auto* correction = store.insert<AttributionCorrection>();
    correction->setPreviousProject(project);
    correction->setNewProject(other);

    // The failure is armed for one fetch. The first deletion must return false with the project
    // and its references intact, so the caller can simply try again, as the second call does.
    store.context().failNextFetch(QStringLiteral("disk error"));
    // A minute ahead of the store's clock, so that a segment stamped by mistake would show a
    // different time.
    const QDateTime projectEdited = store.context().clock().now().addSecs(60);
    EXPECT_FALSE(IssueCommands::deleteProject(*project, {}, store.context(), projectEdited));
    EXPECT_FALSE(project->isDeleted());
    EXPECT_EQ(segment->project(), project);

    EXPECT_TRUE(IssueCommands::deleteProject(*project, {}, store.context(), projectEdited));
    EXPECT_EQ(segment->project(), nullptr);
    EXPECT_EQ(segment->updatedAt(), stamp) << "segments are not stamped";
    EXPECT_EQ(session->project(), nullptr);
    EXPECT_FALSE(session->isDeleted()) << "the timer keeps running";
    EXPECT_EQ(correction->previousProject(), nullptr);
    // A correction names two projects and each is cleared separately: only the side that pointed
    // at the deleted project becomes null.
    EXPECT_EQ(correction->newProject(), other);
}

// Does the deletion on records loaded from a file and reads the file again afterwards, so it
// covers what was stored and not just the state of the objects in memory.
TEST(ProjectCommandsOnFile, DeletingAStoredProjectClearsEveryReferenceInTheFile)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("default.store")));
    TestSupport::TestRecords records(store, projectCreated);
    Project* parent = records.project(QStringLiteral("Pai"));
    records.project(QStringLiteral("Tio"), parent, 4);
    Project* doomed = records.project(QStringLiteral("Condenado"), parent, 1);
    // The second child is inserted before the first, so the expected orders can come only from
    // sort order and not from the order of insertion.
    records.project(QStringLiteral("Segundo"), doomed, 1);
    records.project(QStringLiteral("Primeiro"), doomed, 0);
    Project* bystander = records.project(QStringLiteral("Vizinho"));
    ProjectRepository* own = records.repository(doomed, QStringLiteral("https://example.org/c"));
    records.task(QStringLiteral("na condenada"), doomed, own);
    // The window titles serve as labels: after reopening, they tell which segment belonged to
    // which project.
    records.segment(nullptr, doomed)->setWindowTitleSanitized(QStringLiteral("condenado"));
    records.segment(nullptr, bystander)->setWindowTitleSanitized(QStringLiteral("vizinho"));
    records.session(nullptr, projectCreated, doomed);
    AttributionCorrection::Fields correction;
    correction.previousProject = doomed;
    correction.newProject = bystander;
    store.insert<AttributionCorrection>(correction);
    RuleAction::Fields action;
    action.project = doomed;
    store.insert<RuleAction>(action);
    ASSERT_TRUE(store.context().save().ok());

    Store::ModelContext& context = store.reopen();
    Store::FetchDescriptor<Project> named;
    // The project is looked up by name because the deletion must run on the object loaded by the
    // reopened context, not on the one created above.
    named.conditions << Store::Condition::is(QStringLiteral("name"), QStringLiteral("Condenado"));
    const QList<Project*> found = context.fetch<Project>(named);
    ASSERT_EQ(found.size(), 1);
    ASSERT_TRUE(deleteProject(*found.first(), context.fetch<IssueTask>(), context, projectEdited));
    const auto saved = context.save();
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();

    Store::ModelContext& reread = store.reopen();
    QStringList underParent;
    for (const Project* project : reread.fetch<Project>()) {
        if (project->parent() && project->parent()->name() == "Pai")
            underParent << QStringLiteral("%1 %2").arg(project->name()).arg(project->sortOrder());
    }
    // Sorted as text so that the result does not depend on the order of the fetch. The sibling has
    // order 4, so the children with 0 and 1 arrive as 5 and 6.
    underParent.sort();
    EXPECT_EQ(underParent, (QStringList{"Primeiro 5", "Segundo 6", "Tio 4"}));
    EXPECT_TRUE(reread.fetch<ProjectRepository>().isEmpty()) << "the repositories go with it";
    const QList<IssueTask*> tasks = reread.fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first()->project(), nullptr);
    EXPECT_EQ(tasks.first()->repository(), nullptr);
    EXPECT_EQ(tasks.first()->updatedAt(), projectEdited);
    for (const ActivitySegment* segment : reread.fetch<ActivitySegment>()) {
        SCOPED_TRACE(segment->windowTitleSanitized().toStdString());
        const bool kept = segment->windowTitleSanitized() == "vizinho";
        // Only the segment of the bystander keeps its project. The other is still there, without a
        // project and with its old stamp.
        EXPECT_EQ(segment->project() != nullptr, kept);
        EXPECT_EQ(segment->updatedAt(), projectCreated) << "segments are not stamped";
    }
    const QList<ActiveTaskSession*> sessions = reread.fetch<ActiveTaskSession>();
    // The session is kept with its project cleared, not deleted.
    ASSERT_EQ(sessions.size(), 1) << "the timer keeps running";
    EXPECT_EQ(sessions.first()->project(), nullptr);
    const QList<AttributionCorrection*> corrections = reread.fetch<AttributionCorrection>();
    ASSERT_EQ(corrections.size(), 1);
    EXPECT_EQ(corrections.first()->previousProject(), nullptr);
    // Checked before the name is read, as a null here would crash the test rather than fail it.
    ASSERT_NE(corrections.first()->newProject(), nullptr);
    EXPECT_EQ(corrections.first()->newProject()->name(), "Vizinho");
    const QList<RuleAction*> actions = reread.fetch<RuleAction>();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first()->project(), nullptr);
}
