/*
 * Drives the model of a project's page, and the editor card it offers for a subproject, against a
 * test store and a fake host. The page works on lists handed to it by setInputs(), so tests call
 * refresh() after changing the store and before reading the page's lists. failNextSave() makes one
 * save fail, which shows that the page undoes its own change, reports the reason and leaves other
 * pending edits alone. Description and colour edits on the page wait for a later save, while
 * names, subprojects, repositories and moves are saved at once.
 */
#include "Tasks/Projects/ProjectDetailPageModel.h"
#include "FakeProjectScreenHost.h"
#include "Model/Projects/ProjectRepositoryInheritance.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Tasks/Projects/SubprojectEditorModel.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

// The store's reason for a failed save. The page appends it to its own prefix, so the expected
// messages are built the same way.
const QString projectSaveFailure = QStringLiteral("disco cheio");

class ProjectDetailPageModelTest : public ::testing::Test {
protected:
    // Both projects are saved before the page is built, so later checks of hasChanges() see just
    // what the test did. EXPECT is used because ASSERT returns from the function, which a
    // constructor does not allow.
    ProjectDetailPageModelTest()
    {
        // Lets the tests compare updatedAt with clock.now() exactly.
        store.context().setClock(clock);
        site = records.project(QStringLiteral("Site"));
        other = records.project(QStringLiteral("Outro"));
        EXPECT_TRUE(store.context().save().ok());
        page = std::make_unique<ProjectDetailPageModel>(host, *site);
        refresh();
    }
    // Hands the page the store's present records. Fetching also finds records that are inserted
    // but not saved, so several tests refresh without saving first.
    void refresh()
    {
        Store::ModelContext& context = store.context();
        page->setInputs({ProjectStructurePolicy::orderedProjects(context.fetch<Project>()),
                         context.fetch<IssueTask>(), context.fetch<ProjectRepository>()});
    }
    QStringList names(const QList<Project*>& projects)
    {
        QStringList list;
        for (const Project* project : projects)
            list << project->name();
        return list;
    }
    QStringList urls(const QList<ProjectRepository*>& repositories)
    {
        QStringList list;
        for (const ProjectRepository* repository : repositories)
            list << repository->remoteURL();
        return list;
    }
    // Goes through the page's own form, then looks for the child by its trimmed name. Returns null
    // when no direct subproject has that exact name, which is how a refusal shows.
    Project* createSubproject(const QString& name, const QString& url = {})
    {
        page->beginSubprojectCreation();
        page->setNewSubprojectName(name);
        page->setNewSubprojectRepositoryURL(url);
        page->createSubproject();
        refresh();
        for (Project* child : page->directSubprojects())
            if (child->name() == name.trimmed())
                return child;
        return nullptr;
    }

    // Order matters here: the host needs the store's context, and the page, declared last, is
    // destroyed before the host and the store it works on.
    Platform::ManualClock clock{TestSupport::utc(2026, 3, 11, 8)};
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    FakeProjectScreenHost host{store.context()};
    Project* site = nullptr;
    Project* other = nullptr;
    std::unique_ptr<ProjectDetailPageModel> page;
};

TEST_F(ProjectDetailPageModelTest, TheNameCommitsTrimmedOrSaysWhyNot)
{
    records.project(QStringLiteral("Blog"));
    Project* child = records.project(QStringLiteral("Loja"), other);
    Q_UNUSED(child);
    refresh();
    struct Case {
        QString typed;
        std::optional<QString> message;
        QString stored;
    };
    // The rows run on the same page, one after the other, so stored is the name carried along: it
    // stays "Site" through two refusals, then becomes "Loja" and "Portal". The second row shows
    // that "blog" collides with "Blog", as case does not count.
    const Case cases[] = {
        {"   ", ProjectDetailPageModel::emptyNameMessage, "Site"},
        {"blog", ProjectDetailPageModel::takenNameMessage, "Site"},
        {"Loja", std::nullopt, "Loja"}, // a name under another parent is free
        {"  Portal  ", std::nullopt, "Portal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        page->setProjectNameDraft(c.typed);
        page->commitProjectName();
        EXPECT_EQ(page->projectNameMessage(), c.message);
        EXPECT_EQ(site->name(), c.stored);
        // A refused name stays in the field as typed; an accepted one is replaced by the trimmed,
        // stored name.
        EXPECT_EQ(page->nameFieldText(), c.message ? c.typed : c.stored);
    }
}

TEST_F(ProjectDetailPageModelTest, AFailedRenamePutsBackOnlyTheNameAndKeepsOtherEdits)
{
    const QDateTime before = site->updatedAt();
    // Moves the clock on so that the stamp of the description edit differs from the one taken
    // above.
    clock.advance(60);
    page->setDetail(QStringLiteral("descrição nova"));
    other->setColorName(QStringLiteral("red"));
    // The rename is the change whose save fails. The two edits before it are pending in the same
    // context and must survive.
    store.context().failNextSave(projectSaveFailure);
    page->setProjectNameDraft(QStringLiteral("Portal"));
    page->commitProjectName();

    EXPECT_EQ(site->name(), "Site");
    EXPECT_EQ(page->projectNameMessage(),
              ProjectDetailPageModel::nameSaveFailedPrefix + projectSaveFailure);
    EXPECT_EQ(page->nameFieldText(), "Portal") << "the typed name stays";
    EXPECT_EQ(site->detail(), "descrição nova");
    EXPECT_NE(site->updatedAt(), before) << "the description's own stamp stays";
    EXPECT_EQ(other->colorName(), "red") << "another screen's pending edit stays";
}

TEST_F(ProjectDetailPageModelTest, DescriptionAndColourEditsStampWithoutSaving)
{
    clock.advance(120);
    page->setDetail(QStringLiteral("texto"));
    EXPECT_EQ(site->updatedAt(), clock.now());
    clock.advance(60);
    page->setColorName(QStringLiteral("green"));
    EXPECT_EQ(site->colorName(), "green");
    EXPECT_EQ(site->updatedAt(), clock.now());
    // Both edits are stamped, yet no save has gone through the host.
    EXPECT_EQ(host.gate.saves, 0);
}

TEST_F(ProjectDetailPageModelTest, ANewSubprojectStartsFirstUsingOnlyItsOwnRepositories)
{
    // Outer spaces are dropped from both values. With no name given, the repository takes the last
    // part of the address without its ending: ".../equipe/b.git" becomes "b".
    Project* made = createSubproject(QStringLiteral("  Blog "),
                                     QStringLiteral(" https://example.com/equipe/b.git "));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sortOrder(), 0);
    EXPECT_EQ(made->repositoryInheritance(), ProjectRepositoryInheritance::ownOnly);
    EXPECT_FALSE(made->isPinned());
    EXPECT_EQ(made->detail(), "");
    EXPECT_EQ(made->colorName(), "blue");
    ASSERT_EQ(made->repositories().size(), 1);
    EXPECT_EQ(made->repositories()[0]->name(), "b");
    EXPECT_EQ(made->repositories()[0]->remoteURL(), "https://example.com/equipe/b.git");
    EXPECT_FALSE(page->isCreatingSubproject());
    EXPECT_EQ(page->newSubprojectColor(), "blue");
    EXPECT_FALSE(store.context().hasChanges()) << "saved at once";
}

TEST_F(ProjectDetailPageModelTest, ASiblingsNameInOtherCaseKeepsTheFormOpen)
{
    createSubproject(QStringLiteral("Café"));
    page->beginSubprojectCreation();
    // Differs from the sibling in case alone, accented letter included, and is refused. "Cafe"
    // below differs by the accent and is accepted.
    page->setNewSubprojectName(QStringLiteral("CAFÉ"));
    page->setNewSubprojectColor(QStringLiteral("red"));
    page->createSubproject();
    EXPECT_EQ(page->structureMessage(), ProjectDetailPageModel::subprojectTakenMessage);
    EXPECT_TRUE(page->isCreatingSubproject());
    EXPECT_EQ(page->newSubprojectColor(), "red");
    EXPECT_NE(createSubproject(QStringLiteral("Cafe")), nullptr) << "accents count";

    page->beginSubprojectCreation();
    page->setNewSubprojectName(QStringLiteral("x"));
    page->setNewSubprojectColor(QStringLiteral("red"));
    // Cancelling empties the form and puts the default colour back, so the next one does not start
    // with leftovers.
    page->cancelSubprojectCreation();
    EXPECT_EQ(page->newSubprojectName(), "");
    EXPECT_EQ(page->newSubprojectColor(), "blue");
}

// The page made a fifth level before: the project rules allow four.
TEST_F(ProjectDetailPageModelTest, NoSubprojectIsMadeBelowTheFourthLevel)
{
    // The fixture's project is level one, so these three are levels two, three and four.
    Project* second = records.project(QStringLiteral("Dois"), site);
    Project* third = records.project(QStringLiteral("Três"), second);
    Project* fourth = records.project(QStringLiteral("Quatro"), third);
    // Saved first, so that hasChanges() below would reveal anything the refused creation left
    // behind.
    ASSERT_TRUE(store.context().save().ok());
    ProjectDetailPageModel deepest(host, *fourth);
    deepest.setInputs({store.context().fetch<Project>(), {}, {}});
    deepest.beginSubprojectCreation();
    deepest.setNewSubprojectName(QStringLiteral("Cinco"));
    deepest.createSubproject();

    EXPECT_EQ(deepest.structureMessage(), ProjectStructurePolicy::depthLimitMessage);
    EXPECT_TRUE(fourth->children().isEmpty());
    EXPECT_FALSE(store.context().hasChanges());

    // The same attempt one level higher: the new project becomes a sibling of "Quatro" at level
    // four, which gives the parent two children.
    ProjectDetailPageModel third_(host, *third);
    third_.setInputs({store.context().fetch<Project>(), {}, {}});
    third_.beginSubprojectCreation();
    third_.setNewSubprojectName(QStringLiteral("Irmão"));
    third_.createSubproject();
    EXPECT_EQ(third_.structureMessage(), std::nullopt) << "the fourth level itself is allowed";
    EXPECT_EQ(third->children().size(), 2);
}

// The page rolled the whole context back before, losing every other pending edit.
TEST_F(ProjectDetailPageModelTest, AFailedStructureSaveUndoesOnlyThatChange)
{
    // Three pending edits, two on this project and one on another, which the failed creation must
    // not take back.
    page->setDetail(QStringLiteral("descrição ainda não salva"));
    page->setColorName(QStringLiteral("purple"));
    other->setName(QStringLiteral("Outro, renomeado noutra tela"));
    store.context().failNextSave(projectSaveFailure);
    page->beginSubprojectCreation();
    page->setNewSubprojectName(QStringLiteral("Blog"));
    page->setNewSubprojectRepositoryURL(QStringLiteral("https://example.com/blog.git"));
    // Creating makes a project and a repository before the save fails, so both have to be removed
    // again.
    page->createSubproject();
    refresh();

    EXPECT_EQ(page->structureMessage(),
              ProjectDetailPageModel::structureSaveFailedPrefix + projectSaveFailure);
    EXPECT_TRUE(page->directSubprojects().isEmpty()) << "the new subproject is undone";
    EXPECT_TRUE(store.context().fetch<ProjectRepository>().isEmpty());
    EXPECT_FALSE(page->isCreatingSubproject()) << "the form closes all the same";
    EXPECT_EQ(site->detail(), "descrição ainda não salva");
    EXPECT_EQ(site->colorName(), "purple");
    EXPECT_EQ(other->name(), "Outro, renomeado noutra tela");

    // The failure was set for one save, so this one goes through. Two projects remain, the
    // fixture's own, which shows that the undone one was not saved along with the edits.
    ASSERT_TRUE(store.context().save().ok()) << "what stayed pending saves later";
    EXPECT_TRUE(store.context().fetch<Project>().size() == 2);
}

TEST_F(ProjectDetailPageModelTest, AFailedMoveOrAddPutsTheRepositoriesBack)
{
    ProjectRepository* first = records.repository(site, QStringLiteral("https://e.com/a.git"), 0);
    ProjectRepository* second = records.repository(site, QStringLiteral("https://e.com/b.git"), 1);
    // The project's repositoryURL repeats the address of its first repository. These records are
    // inserted directly, without the page's commands, so the test sets it by hand.
    site->setRepositoryURL(first->remoteURL());
    ASSERT_TRUE(store.context().save().ok());
    refresh();

    store.context().failNextSave(projectSaveFailure);
    // Minus one moves the repository one place up, from 1 to 0. When the save fails, the order and
    // the project's own address must both go back.
    page->moveRepository(second, -1);
    refresh();
    EXPECT_EQ(urls(page->ownedRepositories()),
              (QStringList{first->remoteURL(), second->remoteURL()}));
    EXPECT_EQ(site->repositoryURL(), first->remoteURL());

    // Set again, because the failure before was used up by the move.
    store.context().failNextSave(projectSaveFailure);
    page->setNewRepositoryURL(QStringLiteral("https://e.com/c.git"));
    page->addRepository();
    refresh();
    EXPECT_EQ(page->ownedRepositories().size(), 2);
    EXPECT_EQ(page->structureMessage(),
              ProjectDetailPageModel::structureSaveFailedPrefix + projectSaveFailure);

    page->moveRepository(second, -1);
    refresh();
    EXPECT_EQ(urls(page->ownedRepositories()),
              (QStringList{second->remoteURL(), first->remoteURL()}));
    // The address follows the repository that is now first.
    EXPECT_EQ(site->repositoryURL(), second->remoteURL());
    EXPECT_EQ(page->structureMessage(), std::nullopt) << "a good save clears the message";
}

TEST_F(ProjectDetailPageModelTest, RepositoriesAreAddedOnceAndRemovedThroughTheirCommands)
{
    // The address already exists on another project, which must not stop this page from adding it.
    records.repository(other, QStringLiteral("https://e.com/a.git"));
    ASSERT_TRUE(store.context().save().ok());
    refresh();
    page->setNewRepositoryURL(QStringLiteral("https://e.com/a.git"));
    page->addRepository();
    refresh();
    EXPECT_EQ(page->newRepositoryURL(), "") << "the same URL on another project is accepted";
    ASSERT_EQ(page->ownedRepositories().size(), 1);
    EXPECT_EQ(page->ownedRepositories()[0]->name(), "a");

    page->setNewRepositoryName(QStringLiteral("nome"));
    // Spaces and case are ignored when addresses are compared within a project, so this counts as
    // the one already there. The refusal keeps the typed name.
    page->setNewRepositoryURL(QStringLiteral("  HTTPS://E.COM/A.GIT "));
    page->addRepository();
    EXPECT_EQ(page->structureMessage(), ProjectDetailPageModel::repositoryRefusedMessage);
    EXPECT_EQ(page->newRepositoryName(), "nome");

    ProjectRepository* owned = page->ownedRepositories()[0];
    // Gives the removal a task to unlink: it must lose its repository and nothing else needs to
    // go.
    IssueTask* linked = records.task(QStringLiteral("ligada"), site, owned);
    ASSERT_TRUE(store.context().save().ok());
    refresh();
    page->requestRepositoryRemoval(owned);
    // The second "a" is the repository's name, taken from a.git, placed in the sentence.
    EXPECT_EQ(page->repositoryRemovalMessage(),
              "As tarefas ligadas a a manterão branch, pull request e commit, mas ficarão sem "
              "repositório selecionado.");
    page->confirmRepositoryRemoval();
    refresh();
    EXPECT_TRUE(page->ownedRepositories().isEmpty());
    EXPECT_EQ(linked->repository(), nullptr);
    // With the last repository gone, the project's own address is emptied as well.
    EXPECT_EQ(site->repositoryURL(), "");
    EXPECT_EQ(page->repositoryPendingDeletion(), nullptr);
}

TEST_F(ProjectDetailPageModelTest, DeletingASubprojectMovesItsChildrenUpAndKeepsItsTasks)
{
    Project* middle = records.project(QStringLiteral("Meio"), site);
    records.project(QStringLiteral("zeta"), middle);
    records.project(QStringLiteral("Alfa"), site);
    IssueTask* task = records.task(QStringLiteral("do meio"), middle);
    ASSERT_TRUE(store.context().save().ok());
    refresh();
    // "Meio" was created first, yet "Alfa" is listed before it.
    EXPECT_EQ(names(page->directSubprojects()), (QStringList{"Alfa", "Meio"}));

    page->requestSubprojectDeletion(middle);
    EXPECT_EQ(page->subprojectDeletionMessage(),
              "O subprojeto “Meio” e seus repositórios serão removidos. As tarefas permanecem no "
              "Orv-Velmo sem esse projeto.");
    page->confirmSubprojectDeletion();
    refresh();
    // "zeta" has taken its place directly under the page's project, while the task of the deleted
    // subproject is left without a project instead of moving up.
    EXPECT_EQ(names(page->directSubprojects()), (QStringList{"Alfa", "zeta"}));
    EXPECT_EQ(task->project(), nullptr);
    EXPECT_FALSE(task->isDeleted());
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(ProjectDetailPageModelTest, TasksListOpenNewestFirstAndTheSummarySkipsCalendarMirrors)
{
    Project* child = records.project(QStringLiteral("Filho"), site);
    Project* grandchild = records.project(QStringLiteral("Neto"), child);
    IssueTask::Fields done = records.taskFields(QStringLiteral("feita, a mais nova"), site);
    // This stored status counts as completed, so the task sorts after the open ones although it is
    // the newest of the three listed.
    done.statusRawValue = QStringLiteral("Concluidos");
    done.createdAt = TestSupport::utc(2026, 3, 10, 11);
    done.actualSeconds = 3660;
    records.task(done);
    IssueTask::Fields old = records.taskFields(QStringLiteral("antiga"), grandchild);
    old.createdAt = TestSupport::utc(2026, 3, 1, 9);
    old.actualSeconds = 60;
    records.task(old);
    IssueTask::Fields recent = records.taskFields(QStringLiteral("recente"), site);
    recent.createdAt = TestSupport::utc(2026, 3, 9, 9);
    records.task(recent);
    IssueTask::Fields mirror = records.taskFields(QStringLiteral("reunião"), site);
    // The link marks the task as a calendar mirror. It appears neither in the list of titles nor
    // in the count of open tasks.
    mirror.sourceLink = QStringLiteral("ovvelmo://calendar/x");
    records.task(mirror);
    records.task(QStringLiteral("de outro projeto"), other);
    refresh();

    QStringList titles;
    for (const IssueTask* task : page->sortedTasks())
        titles << task->title();
    // Open tasks come first, 9 March before 1 March, then the completed one of 10 March. The task
    // two levels down is included, so the page covers its subprojects too.
    EXPECT_EQ(titles, (QStringList{"recente", "antiga", "feita, a mais nova"}));
    EXPECT_EQ(page->taskPath(*page->sortedTasks()[1]), "Site / Filho / Neto");
    // A task directly in the page's project has no path to show.
    EXPECT_EQ(page->taskPath(*page->sortedTasks()[0]), "");
    const ProjectDetailPageModel::Summary summary = page->summary();
    EXPECT_EQ(summary.openCount, 2);
    EXPECT_EQ(summary.completedCount, 1);
    // Time from the whole tree is added up, completed task included: 3660 + 60 = 3720 seconds,
    // which is 1 hour and 2 minutes.
    EXPECT_EQ(summary.trackedTime, "1h 2m");
}

TEST_F(ProjectDetailPageModelTest, AnEmptyProjectSumsUpToZero)
{
    const ProjectDetailPageModel::Summary summary = page->summary();
    EXPECT_EQ(summary.openCount, 0);
    EXPECT_EQ(summary.completedCount, 0);
    EXPECT_EQ(summary.trackedTime, "0s");
}

TEST_F(ProjectDetailPageModelTest, ATaskIsDeletedByTheWindowOnceConfirmed)
{
    IssueTask* task = records.task(QStringLiteral("apagar"), site);
    refresh();
    page->requestTaskDeletion(task);
    // Dismissing drops the request, so nothing reaches the host until the deletion is asked for
    // again and confirmed.
    page->dismissConfirmation();
    EXPECT_TRUE(host.deletedTasks.isEmpty());
    page->requestTaskDeletion(task);
    page->confirmTaskDeletion();
    EXPECT_EQ(host.deletedTasks, QList<IssueTask*>{task});
    EXPECT_EQ(page->taskPendingDeletion(), nullptr);
}

// Adds two subprojects to the base fixture, whose constructor has already built the page. The
// refresh at the end is needed for the page to know them.
class SubprojectEditorModelTest : public ProjectDetailPageModelTest {
protected:
    SubprojectEditorModelTest()
    {
        blog = records.project(QStringLiteral("Blog"), site);
        records.project(QStringLiteral("Loja"), site);
        EXPECT_TRUE(store.context().save().ok());
        refresh();
    }
    // Asks the page for the card on every use. A draft set through one call is committed through
    // the next, so the page has to keep the card's state between calls.
    SubprojectEditorModel& card() { return page->card(*blog); }

    Project* blog = nullptr;
};

TEST_F(SubprojectEditorModelTest, RenamesAreUniqueAmongSiblingsOnly)
{
    records.project(QStringLiteral("Wiki"), other);
    refresh();
    struct Case {
        QString typed;
        std::optional<QString> message;
        QString stored;
    };
    // Rows build on each other here too. A subproject may change the case of its own name, "loja"
    // collides with its sibling "Loja", and "Wiki" is free because the existing one has another
    // parent.
    const Case cases[] = {
        {"BLOG", std::nullopt, "BLOG"},
        {"loja", SubprojectEditorModel::takenNameMessage, "BLOG"},
        {"  ", SubprojectEditorModel::emptyNameMessage, "BLOG"},
        {" Wiki ", std::nullopt, "Wiki"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        card().setNameDraft(c.typed);
        card().commitName();
        EXPECT_EQ(card().nameMessage(), c.message);
        EXPECT_EQ(blog->name(), c.stored);
    }
    EXPECT_EQ(site->name(), "Site") << "the page's own name is untouched";
}

TEST_F(SubprojectEditorModelTest, AFailedRenameRestoresTheNameAndKeepsTheTypedOne)
{
    store.context().failNextSave(projectSaveFailure);
    card().setNameDraft(QStringLiteral("Diário"));
    card().commitName();
    EXPECT_EQ(blog->name(), "Blog");
    EXPECT_EQ(card().nameMessage(),
              SubprojectEditorModel::nameSaveFailedPrefix + projectSaveFailure);
    EXPECT_EQ(card().nameFieldText(), "Diário");
}

// "Excluir URL" deleted the record directly, so the mirrored repositoryURL kept the address.
TEST_F(SubprojectEditorModelTest, RemovingAURLKeepsTheMirroredAddressInStep)
{
    card().setNewRepositoryURL(QStringLiteral(" https://e.com/x/b.git "));
    card().addRepository();
    refresh();
    card().setNewRepositoryURL(QStringLiteral("https://e.com/x/c.git"));
    card().addRepository();
    refresh();
    // Repositories keep the order in which they were added, and the first one supplies the address
    // stored on the subproject.
    ASSERT_EQ(urls(card().repositories()),
              (QStringList{"https://e.com/x/b.git", "https://e.com/x/c.git"}));
    EXPECT_EQ(card().repositories()[0]->name(), "b");
    EXPECT_EQ(blog->repositoryURL(), "https://e.com/x/b.git");
    card().setNewRepositoryURL(QStringLiteral("HTTPS://E.COM/X/B.GIT"));
    card().addRepository();
    EXPECT_EQ(card().newRepositoryURL(), "HTTPS://E.COM/X/B.GIT") << "refused, the text stays";

    ProjectRepository* first = card().repositories()[0];
    IssueTask* linked = records.task(QStringLiteral("ligada"), blog, first);
    ASSERT_TRUE(store.context().save().ok());
    card().requestRepositoryRemoval(first);
    card().confirmRepositoryRemoval();
    refresh();
    EXPECT_EQ(urls(card().repositories()), QStringList{"https://e.com/x/c.git"});
    EXPECT_EQ(blog->repositoryURL(), "https://e.com/x/c.git");
    EXPECT_EQ(linked->repository(), nullptr);
    // The one left over is renumbered to the first place, in step with the address that the
    // subproject now carries.
    EXPECT_EQ(card().repositories()[0]->sortOrder(), 0);
    EXPECT_FALSE(store.context().hasChanges());

    card().requestRepositoryRemoval(card().repositories()[0]);
    card().confirmRepositoryRemoval();
    EXPECT_EQ(blog->repositoryURL(), "");
}

TEST_F(SubprojectEditorModelTest, AMoveUnderAnotherTopLevelProjectClearsUnusableRepositories)
{
    ProjectRepository* parentRepository =
        records.repository(site, QStringLiteral("https://e.com/s"));
    // Inheriting lets a task of "Blog" use a repository that belongs to the parent, which is the
    // link the move has to deal with.
    blog->setRepositoryInheritanceRawValue(QStringLiteral("inheritFromAncestors"));
    IssueTask* task = records.task(QStringLiteral("no blog"), blog, parentRepository);
    ASSERT_TRUE(store.context().save().ok());
    refresh();
    // Neither the present parent "Site" nor the sibling "Loja" is offered as a target.
    EXPECT_EQ(names(card().transferTargets()), QStringList{"Outro"});

    store.context().failNextSave(projectSaveFailure);
    card().moveTo(other);
    EXPECT_EQ(blog->parent(), site) << "a failed save puts the move back";
    // The move had to undo two things: the parent and the task's repository.
    EXPECT_EQ(task->repository(), parentRepository);

    card().moveTo(other);
    refresh();
    EXPECT_EQ(blog->parent(), other);
    // "Site" is no longer above "Blog", so its repository is out of reach there and the task's
    // link is cleared.
    EXPECT_EQ(task->repository(), nullptr);
    EXPECT_EQ(names(page->directSubprojects()), QStringList{"Loja"});
}

TEST_F(SubprojectEditorModelTest, TheColourIsSavedAtOnce)
{
    clock.advance(30);
    // Unlike the page's own colour, the card's is saved straight away, with a new stamp.
    card().chooseColor(QStringLiteral("teal"));
    EXPECT_EQ(blog->colorName(), "teal");
    EXPECT_EQ(blog->updatedAt(), clock.now());
    EXPECT_FALSE(store.context().hasChanges());
    // The card does not delete anything itself: it hands the request to the page, where it waits
    // for confirmation.
    card().requestDelete();
    EXPECT_EQ(page->subprojectPendingDeletion(), blog);
}

} // namespace
