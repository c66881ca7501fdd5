/*
 * Tests how importDocument brings a document into a store that may already hold some of its
 * records. Each test builds snapshots by hand, runs them through the fixture's import() and checks
 * the counts in the ImportSummary, the records and the links between them. import() fetches the
 * existing records anew on each call, so a second import in a test is matched against the result
 * of the first. It does not save; tests that care about what reaches the disk save and reopen the
 * store themselves. Merge is the default mode, and the last test covers restore.
 */
#include "Sync/LocalDataImport.h"
#include "Commands/ProjectStructureCommands.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Sync/LocalDataExport.h"
#include "SyncTestTimes.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace LocalDataTransfer;

namespace {

// The snapshot is filled by position, so a change to the order of its fields must be repeated
// here. Without an ID the project can only be matched by name; without a parent it is a root. The
// legacy repository URL is left empty, so no repository is created from it.
ProjectSnapshot project(std::optional<QString> id, const QString& name,
                        std::optional<QString> parent = std::nullopt)
{
    return {id,     name,         QString(),    QStringLiteral("blue"), std::nullopt,
            parent, std::nullopt, std::nullopt, recordsCreated,         recordsCreated};
}

// Fields not set here keep the defaults of TaskSnapshot, so the task has no project, repository,
// blocker or completion time unless the test adds one.
TaskSnapshot task(std::optional<QString> id, const QString& title)
{
    TaskSnapshot t;
    t.stableID = id;
    t.title = title;
    t.priorityRawValue = QStringLiteral("Media");
    t.statusRawValue = QStringLiteral("Inbox");
    t.createdAt = recordsCreated;
    t.updatedAt = recordsCreated;
    return t;
}

// taskID always fills the optional, even when it is an empty string. A test that needs an item
// with no task ID at all has to call reset() on taskStableID afterwards.
ChecklistSnapshot item(const QString& title, const QString& taskID, const QString& taskTitle)
{
    return {title,          false,        0,           taskID, taskTitle, recordsCreated,
            recordsCreated, std::nullopt, std::nullopt};
}

class LocalDataImportTest : public ::testing::Test {
protected:
    // transferTime is the moment of the import, distinct from the recordsCreated that the
    // snapshots carry, so a test can tell a time taken from the document from one stamped by the
    // import. Changes stay in the context, unsaved, when this returns.
    ImportSummary import(const LocalDataDocument& document, ImportMode mode = ImportMode::merge)
    {
        auto existing = LocalDataRecords::fetch(store.context());
        EXPECT_TRUE(existing.ok());
        return importDocument(document, existing.value(), store.context(), transferTime, mode);
    }
    template <class T> QList<T*> all() { return store.context().fetch<T>(); }
    // Compares the ID exactly and returns null if there is no such task. It fetches again on each
    // call, so it also works after the store was reopened.
    IssueTask* taskWithID(const QString& id)
    {
        for (IssueTask* t : all<IssueTask>()) {
            if (t->stableID() == id)
                return t;
        }
        return nullptr;
    }
    Project* projectWithID(const QString& id)
    {
        for (Project* p : all<Project>()) {
            if (p->stableID() == id)
                return p;
        }
        return nullptr;
    }

    // The order matters: the store's path comes from the folder and the record helper needs the
    // store. Destruction runs in reverse, so the store is gone before its folder.
    TestSupport::TempFolder folder;
    TestSupport::TestStore store{folder.file(QStringLiteral("store.sqlite"))};
    TestSupport::TestRecords records{store, recordsCreated};
};

} // namespace

TEST_F(LocalDataImportTest, sameNamedProjectsAndRepeatedTitlesWithTheirOwnIDsAllArrive)
{
    LocalDataDocument d;
    d.projects = {project(QStringLiteral("A"), QStringLiteral("Cliente A")),
                  project(QStringLiteral("B"), QStringLiteral("Cliente B")),
                  project(QStringLiteral("A-DOCS"), QStringLiteral("Docs"), QStringLiteral("A")),
                  project(QStringLiteral("B-DOCS"), QStringLiteral("docs"), QStringLiteral("B"))};
    // The tasks are listed crosswise: the first belongs to the second "docs" project. Since both
    // the project names and the task titles are equal apart from letter case, a match by name
    // could put T-1 under A-DOCS or drop T-2 as a repetition.
    TaskSnapshot first = task(QStringLiteral("T-1"), QStringLiteral("Revisar"));
    first.projectStableID = QStringLiteral("B-DOCS");
    first.projectName = QStringLiteral("docs");
    TaskSnapshot second = task(QStringLiteral("T-2"), QStringLiteral("revisar"));
    second.projectStableID = QStringLiteral("A-DOCS");
    second.projectName = QStringLiteral("Docs");
    d.tasks = {first, second};

    const ImportSummary summary = import(d);
    EXPECT_EQ(summary.projectsCreated, 4);
    EXPECT_EQ(summary.tasksCreated, 2);
    EXPECT_EQ(projectWithID(QStringLiteral("B-DOCS"))->parent(),
              projectWithID(QStringLiteral("B")));
    EXPECT_EQ(taskWithID(QStringLiteral("T-1"))->project(),
              projectWithID(QStringLiteral("B-DOCS")));
    EXPECT_EQ(taskWithID(QStringLiteral("T-2"))->project(),
              projectWithID(QStringLiteral("A-DOCS")));
}

TEST_F(LocalDataImportTest, recordsWithoutAStableIDAreMatchedByTrimmedNameIgnoringLetterCase)
{
    records.project(QStringLiteral("Casa"));
    records.task(QStringLiteral("Comprar pão"));
    LocalDataDocument d;
    // The first matches the stored "Casa"; " Ação " is created with its name trimmed; "AÇÃO" then
    // matches the project just created, so matching must see records made earlier in the same
    // import and fold accented letters too; the blank name is unusable. That gives 1 created and 3
    // skipped.
    d.projects = {project(std::nullopt, QStringLiteral("  casa ")),
                  project(std::nullopt, QStringLiteral(" Ação ")),
                  project(std::nullopt, QStringLiteral("AÇÃO")),
                  project(std::nullopt, QStringLiteral("  "))};
    // The same rules for tasks: the first matches a stored title, " Nova " is created and "nova"
    // matches it, so 1 is created and 2 are skipped.
    d.tasks = {task(std::nullopt, QStringLiteral("COMPRAR PÃO")),
               task(std::nullopt, QStringLiteral(" Nova ")),
               task(std::nullopt, QStringLiteral("nova"))};

    const ImportSummary summary = import(d);
    EXPECT_EQ(summary.projectsCreated, 1);
    EXPECT_EQ(summary.projectsSkipped, 3);
    EXPECT_EQ(summary.tasksCreated, 1);
    EXPECT_EQ(summary.tasksSkipped, 2);
    const QList<Project*> projects = all<Project>();
    EXPECT_TRUE(std::any_of(projects.cbegin(), projects.cend(),
                            [](const Project* p) { return p->name() == QStringLiteral("Ação"); }));
}

TEST_F(LocalDataImportTest, anUnknownProjectIDWithASiblingsNameJoinsThatProject)
{
    Project* work = records.project(QStringLiteral("Obra"));
    Project* phase = records.project(QStringLiteral("Fase 1"), work);
    ASSERT_TRUE(store.context().save().ok());
    // The IDs are copied as strings because the comparison happens after reopen(), on records
    // fetched anew.
    const QString workID = work->stableID();
    const QString phaseID = phase->stableID();
    LocalDataDocument d;
    // None of these IDs is in the store, so names decide, but only among projects with the same
    // parent. D-OBRA joins "Obra", and D-FASE, though listed before its parent, then joins "Fase
    // 1" under it. D-NOVA has no namesake there and is created. D-SOLTA shares the name "Fase 1"
    // but is a root, so it is created as well: 2 created, 2 skipped.
    d.projects = {
        project(QStringLiteral("D-FASE"), QStringLiteral("fase 1 "), QStringLiteral("D-OBRA")),
        project(QStringLiteral("D-OBRA"), QStringLiteral(" OBRA")),
        project(QStringLiteral("D-NOVA"), QStringLiteral("Fase 2"), QStringLiteral("D-OBRA")),
        project(QStringLiteral("D-SOLTA"), QStringLiteral("Fase 1"))};
    // The tasks name the document's project IDs, which never reach the store for joined projects.
    // They must be led to the projects that were joined instead.
    TaskSnapshot inWork = task(QStringLiteral("T-1"), QStringLiteral("Orçamento"));
    inWork.projectStableID = QStringLiteral("D-OBRA");
    TaskSnapshot inPhase = task(QStringLiteral("T-2"), QStringLiteral("Fundação"));
    inPhase.projectStableID = QStringLiteral("D-FASE");
    d.tasks = {inWork, inPhase};
    const ImportSummary summary = import(d);
    EXPECT_EQ(summary.projectsCreated, 2);
    EXPECT_EQ(summary.projectsSkipped, 2);
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();

    QHash<QString, QStringList> idsByPlace; // parent's ID (none for a root) / lower-cased name
    // Groups the IDs by place and not just by name, so that a duplicate created beside an existing
    // project shows up as a second ID in the same list.
    for (Project* p : all<Project>()) {
        const QString parentID = p->parent() ? p->parent()->stableID() : QStringLiteral("-");
        idsByPlace[parentID + u'/' + p->name().toLower()].append(p->stableID());
    }
    const struct {
        QString place;
        QStringList ids;
    } cases[] = {
        {QStringLiteral("-/obra"), {workID}},
        {workID + QStringLiteral("/fase 1"), {phaseID}},
        {workID + QStringLiteral("/fase 2"), {QStringLiteral("D-NOVA")}},
        {QStringLiteral("-/fase 1"), {QStringLiteral("D-SOLTA")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.toStdString());
        EXPECT_EQ(idsByPlace.value(c.place), c.ids);
    }
    ASSERT_NE(taskWithID(QStringLiteral("T-1"))->project(), nullptr);
    EXPECT_EQ(taskWithID(QStringLiteral("T-1"))->project()->stableID(), workID);
    ASSERT_NE(taskWithID(QStringLiteral("T-2"))->project(), nullptr);
    EXPECT_EQ(taskWithID(QStringLiteral("T-2"))->project()->stableID(), phaseID);
}

TEST_F(LocalDataImportTest, parentsAreLinkedAfterEveryProjectExistsWithinFourLevels)
{
    Project* existing = records.project(QStringLiteral("Existente"));
    LocalDataDocument d;
    // C is listed before its parent P, so links can't be made while the projects are being
    // created. P, C, L2 and L3 fill the four levels; L4 would be a fifth, so it is still created,
    // but as a root.
    d.projects = {project(QStringLiteral("C"), QStringLiteral("Filho"), QStringLiteral("P")),
                  project(QStringLiteral("P"), QStringLiteral("Pai")),
                  project(existing->stableID(), QStringLiteral("Existente"), QStringLiteral("P")),
                  project(QStringLiteral("L2"), QStringLiteral("N2"), QStringLiteral("C")),
                  project(QStringLiteral("L3"), QStringLiteral("N3"), QStringLiteral("L2")),
                  project(QStringLiteral("L4"), QStringLiteral("N4"), QStringLiteral("L3"))};
    import(d);
    EXPECT_EQ(projectWithID(QStringLiteral("C"))->parent(), projectWithID(QStringLiteral("P")));
    EXPECT_EQ(projectWithID(QStringLiteral("L3"))->parent(), projectWithID(QStringLiteral("L2")));
    EXPECT_EQ(projectWithID(QStringLiteral("L4"))->parent(), nullptr) << "a fifth level";
    EXPECT_EQ(existing->parent(), nullptr) << "a project that was here keeps its parent";
}

TEST_F(LocalDataImportTest, aLongParentChainListedChildFirstIsPlacedWithinFourLevels)
{
    // P0 <- P1 <- ... <- P49999, each child listed before its parent: placing parents first
    // must not recurse down the whole chain.
    constexpr int length = 50'000;
    LocalDataDocument d;
    // Counts down, so P49999 comes first and P0, the only one without a parent, comes last.
    for (int i = length - 1; i >= 0; --i) {
        d.projects.append(
            project(QStringLiteral("P%1").arg(i), QStringLiteral("N%1").arg(i),
                    i > 0 ? std::optional(QStringLiteral("P%1").arg(i - 1)) : std::nullopt));
    }
    // A link that would go too deep costs the project its parent, not its existence, so all 50,000
    // must still be created.
    EXPECT_EQ(import(d).projectsCreated, length);
    ASSERT_TRUE(store.context().save().ok());
    // An ASSERT ends the test at the first project that is too deep, where an EXPECT could report
    // thousands of them.
    for (Project* p : store.reopen().fetch<Project>())
        ASSERT_LT(ProjectStructurePolicy::depth(*p), ProjectStructurePolicy::maximumLevels);
}

TEST_F(LocalDataImportTest, repositoriesAttachByProjectStableIDAndSetTheLegacyURL)
{
    LocalDataDocument d;
    d.projects = {project(QStringLiteral("P"), QStringLiteral("App"))};
    // R1 is created with its URL trimmed and its letter case kept. R2 is the same URL apart from
    // letter case, within the same project, so it counts as a repetition. R3 names a project that
    // does not exist, and R4 has a blank URL. That gives 1 created and 3 skipped.
    d.repositories = QList<ProjectRepositorySnapshot>{
        {QStringLiteral("R1"), QStringLiteral("app"), QStringLiteral(" https://x/App.git "), 3,
         QStringLiteral("P"), recordsCreated, recordsCreated},
        {QStringLiteral("R2"), QString(), QStringLiteral("https://x/app.git"), 0,
         QStringLiteral("P"), recordsCreated, recordsCreated},
        {QStringLiteral("R3"), QString(), QStringLiteral("https://x/lib.git"), 1,
         QStringLiteral("NONE"), recordsCreated, recordsCreated},
        {QStringLiteral("R4"), QString(), QStringLiteral("  "), 1, QStringLiteral("P"),
         recordsCreated, recordsCreated}};

    const ImportSummary summary = import(d);
    EXPECT_EQ(summary.repositoriesCreated, 1);
    EXPECT_EQ(summary.repositoriesSkipped, 3);
    // The project arrived with an empty legacy URL; attaching R1 filled it in.
    EXPECT_EQ(projectWithID(QStringLiteral("P"))->repositoryURL(),
              QStringLiteral("https://x/App.git"));
}

TEST_F(LocalDataImportTest, aLegacyURLGivesANewProjectARepositoryOnceAndIsNotBroughtBack)
{
    LocalDataDocument d;
    ProjectSnapshot legacy = project(QStringLiteral("P"), QStringLiteral("Legado"));
    // An old-style project carries its only repository as this string, and the document has no
    // repository list entry for it.
    legacy.repositoryURL = QStringLiteral("https://x/old.git");
    d.projects = {legacy};
    EXPECT_EQ(import(d).repositoriesCreated, 1);
    ASSERT_TRUE(store.context().save().ok());

    QList<ProjectRepository*> repositories = all<ProjectRepository>();
    ASSERT_EQ(repositories.size(), 1);
    EXPECT_EQ(repositories[0]->remoteURL(), QStringLiteral("https://x/old.git"));
    // The legacy field has no date of its own, so the repository is stamped with the time of the
    // import and not with the project's recordsCreated.
    EXPECT_EQ(repositories[0]->createdAt(), transferTime);
    ASSERT_TRUE(ProjectStructureCommands::deleteRepository(*repositories[0], repositories,
                                                           store.context(), transferTime));
    ASSERT_TRUE(store.context().save().ok());

    // The project is now found by its ID and is no longer new, so its legacy URL is not turned
    // into a repository again. Without that condition each import would undo the deletion.
    EXPECT_EQ(import(d).repositoriesCreated, 0);
    EXPECT_TRUE(all<ProjectRepository>().isEmpty()) << "the owner removed it; it stays removed";
}

TEST_F(LocalDataImportTest, tasksResolveRepositoriesByStableIDAndOldDocumentsByTheOnlyOne)
{
    Project* app = records.project(QStringLiteral("App"));
    Project* other = records.project(QStringLiteral("Outro"));
    ProjectRepository* repository = records.repository(app, QStringLiteral("https://x/app.git"));
    ProjectRepository* foreign = records.repository(other, QStringLiteral("https://x/o.git"));
    // Uses the ID as the title too, so that no two tasks here share a title.
    auto inApp = [&](const QString& id, std::optional<QString> repositoryID) {
        TaskSnapshot t = task(id, id);
        t.projectStableID = app->stableID();
        t.repositoryStableID = repositoryID;
        return t;
    };
    // In version 5 a task without a repository ID gets its project's only repository; in version 7
    // the missing ID means that the task has none. A repository of another project is refused in
    // both.
    for (qint64 version : {5, 7}) {
        SCOPED_TRACE(version);
        // The version is appended to the IDs so that the second round creates its own tasks; with
        // equal IDs it would meet those of the first round, which already exist.
        const QString v = QString::number(version);
        LocalDataDocument d;
        d.version = version;
        d.tasks = {inApp(QStringLiteral("implied") + v, std::nullopt),
                   inApp(QStringLiteral("named") + v, repository->stableID()),
                   inApp(QStringLiteral("foreign") + v, foreign->stableID())};
        import(d);
        EXPECT_EQ(taskWithID(QStringLiteral("implied") + v)->repository(),
                  version == 5 ? repository : nullptr);
        EXPECT_EQ(taskWithID(QStringLiteral("named") + v)->repository(), repository);
        EXPECT_EQ(taskWithID(QStringLiteral("foreign") + v)->repository(), nullptr);
    }
}

TEST_F(LocalDataImportTest, createdTasksTakeTheirFieldsFromTheSnapshotWithStatusFallbacks)
{
    // The title is trimmed and the unknown priority becomes "Media", while the known status "Hoje"
    // stays. The snapshot sets no execution status, and the task ends up with "A fazer".
    TaskSnapshot s = task(QStringLiteral("T"), QStringLiteral("  Título  "));
    s.priorityRawValue = QStringLiteral("Altíssima");
    s.statusRawValue = QStringLiteral("Hoje");
    s.scheduledDayKey = QStringLiteral("2026-03-09");
    s.completedAt = recordsCreated.addDays(1);
    LocalDataDocument d;
    d.tasks = {s};
    import(d);
    IssueTask* made = taskWithID(QStringLiteral("T"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->title(), QStringLiteral("Título"));
    EXPECT_EQ(made->priorityRawValue(), QStringLiteral("Media"));
    EXPECT_EQ(made->statusRawValue(), QStringLiteral("Hoje"));
    EXPECT_EQ(made->executionStatusRawValue(), QStringLiteral("A fazer"));
    EXPECT_EQ(made->scheduledDayKey(), QStringLiteral("2026-03-09"));
    // The completion time is copied even though the status is not a completed one.
    EXPECT_EQ(made->completedAt(), recordsCreated.addDays(1));
}

TEST_F(LocalDataImportTest, dependenciesLinkCreatedTasksAndNeverCloseACycle)
{
    // A and B block each other. The link from A to B is made first, following the order of the
    // document; the one from B to A would then close a circle and is left out, without undoing the
    // first.
    TaskSnapshot a = task(QStringLiteral("A"), QStringLiteral("a"));
    a.blockedByStableID = QStringLiteral("B");
    TaskSnapshot b = task(QStringLiteral("B"), QStringLiteral("b"));
    b.blockedByStableID = QStringLiteral("A");
    // An unknown ID with no title to fall back on leaves the task without a blocker, but the task
    // itself is still created.
    TaskSnapshot c = task(QStringLiteral("C"), QStringLiteral("c"));
    c.blockedByStableID = QStringLiteral("MISSING");
    // Has neither its own ID nor one for its blocker. The title "C" finds the task called "c", so
    // letter case is ignored here as well.
    TaskSnapshot e = task(std::nullopt, QStringLiteral("e"));
    e.blockedByTitle = QStringLiteral("C");
    LocalDataDocument d;
    d.tasks = {a, b, c, e};
    import(d);
    EXPECT_EQ(taskWithID(QStringLiteral("A"))->blockedBy(), taskWithID(QStringLiteral("B")));
    EXPECT_EQ(taskWithID(QStringLiteral("B"))->blockedBy(), nullptr);
    EXPECT_EQ(taskWithID(QStringLiteral("C"))->blockedBy(), nullptr);
    IssueTask* byTitle = all<IssueTask>().first();
    // The document gave this task no ID, so it has to be found by its title.
    for (IssueTask* t : all<IssueTask>()) {
        if (t->title() == QStringLiteral("e"))
            byTitle = t;
    }
    EXPECT_EQ(byTitle->blockedBy(), taskWithID(QStringLiteral("C")));
    // Linking a newly created task must not touch its update time. This differs from a dependency
    // changed on a task that was already stored, which is stamped with transferTime.
    EXPECT_EQ(taskWithID(QStringLiteral("A"))->updatedAt(), recordsCreated)
        << "restored as it was recorded";
}

TEST_F(LocalDataImportTest, aBlockerWhoseStableIDIsUnknownIsFoundByItsTitle)
{
    IssueTask* foundation = records.task(QStringLiteral("Fundação"));
    ASSERT_TRUE(store.context().save().ok());
    // The blocker's ID is unknown, but its title matches the stored "Fundação" apart from letter
    // case.
    TaskSnapshot slab = task(QStringLiteral("L"), QStringLiteral("laje"));
    slab.blockedByStableID = QStringLiteral("GONE");
    slab.blockedByTitle = QStringLiteral("fundação");
    // Here the title leads to "parede", a task of the same document that is listed after this one,
    // so blockers can only be resolved once all the tasks have been created.
    TaskSnapshot roof = task(QStringLiteral("T"), QStringLiteral("telhado"));
    roof.blockedByStableID = QStringLiteral("OTHER-STORE");
    roof.blockedByTitle = QStringLiteral("PAREDE");
    // An unknown ID and no title: no blocker.
    TaskSnapshot plaster = task(QStringLiteral("R"), QStringLiteral("reboco"));
    plaster.blockedByStableID = QStringLiteral("GONE");
    LocalDataDocument d;
    d.tasks = {slab, roof, task(QStringLiteral("P"), QStringLiteral("parede")), plaster};
    import(d);
    ASSERT_TRUE(store.context().save().ok());
    const QString foundationID = foundation->stableID();
    store.reopen();

    // The third row checks that the task found by title as a blocker did not receive a blocker
    // itself.
    const struct {
        const char* id;
        QString blockerID; // empty: none
    } cases[] = {{"L", foundationID}, {"T", QStringLiteral("P")}, {"P", {}}, {"R", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        IssueTask* t = taskWithID(QLatin1String(c.id));
        ASSERT_NE(t, nullptr);
        // A missing blocker is turned into an empty string, so both kinds of row go through one
        // comparison.
        EXPECT_EQ(t->blockedBy() ? t->blockedBy()->stableID() : QString(), c.blockerID);
    }
}

TEST_F(LocalDataImportTest, anOlderDocumentLeavesANewerDependencyAlone)
{
    IssueTask* blocked = records.task(QStringLiteral("Bloqueada"));
    IssueTask* oldBlocker = records.task(QStringLiteral("Antiga"));
    IssueTask* newBlocker = records.task(QStringLiteral("Nova"));
    blocked->setBlockedBy(newBlocker);
    // The stored task was last changed on day 2. The snapshots below are dated day 1 and later day
    // 3, on either side of it.
    blocked->setUpdatedAt(recordsCreated.addDays(2));
    TaskSnapshot older = task(blocked->stableID(), blocked->title());
    older.blockedByStableID = oldBlocker->stableID();
    older.updatedAt = recordsCreated.addDays(1);
    // Copied while older still carries day 1: it tests that an older document can't clear the
    // dependency either, not only that it can't replace it.
    TaskSnapshot unblocked = older;
    unblocked.blockedByStableID.reset();
    LocalDataDocument d;

    for (const TaskSnapshot& s : {older, unblocked}) {
        d.tasks = {s};
        import(d);
        EXPECT_EQ(blocked->blockedBy(), newBlocker);
        EXPECT_EQ(blocked->updatedAt(), recordsCreated.addDays(2));
    }

    // Day 3 is later than the stored day 2, so the document's blocker is taken. The task is then
    // stamped with the time of the import, not with day 3, since it was changed here.
    older.updatedAt = recordsCreated.addDays(3);
    d.tasks = {older};
    import(d);
    EXPECT_EQ(blocked->blockedBy(), oldBlocker) << "a newer document wins";
    EXPECT_EQ(blocked->updatedAt(), transferTime);
}

TEST_F(LocalDataImportTest, importingTheSameDocumentTwiceAddsChecklistItemsOnce)
{
    LocalDataDocument d;
    d.tasks = {task(QStringLiteral("T"), QStringLiteral("Tarefa"))};
    // The title is trimmed, and the negative estimate is stored as 0.
    ChecklistSnapshot negative = item(QStringLiteral(" Passo "), QStringLiteral("T"), QString());
    negative.originalEstimateSeconds = -5;
    ChecklistSnapshot byTitle = item(QStringLiteral("Outro"), QString(), QStringLiteral("TAREFA"));
    // Without an ID the item falls back on the task's title, ignoring letter case. The helper has
    // set an empty but present ID, hence the reset.
    byTitle.taskStableID.reset();
    // The first two are created. The blank title is skipped, and so is the last item: it names a
    // task ID that does not exist, and the matching title "Tarefa" does not rescue it. This is
    // stricter than the rule for blockers, where an unknown ID does fall back on the title.
    d.checklistItems = {
        negative, byTitle, item(QStringLiteral("  "), QStringLiteral("T"), {}),
        item(QStringLiteral("Órfão"), QStringLiteral("NONE"), QStringLiteral("Tarefa"))};

    const ImportSummary first = import(d);
    EXPECT_EQ(first.checklistItemsCreated, 2);
    EXPECT_EQ(first.checklistItemsSkipped, 2);
    ASSERT_TRUE(store.context().save().ok());
    const ImportSummary second = import(d);
    EXPECT_EQ(second.checklistItemsCreated, 0);
    EXPECT_EQ(all<TaskChecklistItem>().size(), 2);
    for (TaskChecklistItem* i : all<TaskChecklistItem>()) {
        EXPECT_EQ(i->task(), taskWithID(QStringLiteral("T")));
        // Holds for both items: one had -5 and the other no estimate at all.
        EXPECT_EQ(i->originalEstimateSeconds(), 0);
    }
}

TEST_F(LocalDataImportTest, repeatedItemsOfOneTaskAllArriveAndEachExistingOneStandsForOne)
{
    LocalDataDocument d;
    d.tasks = {task(QStringLiteral("T"), QStringLiteral("Tarefa"))};
    const ChecklistSnapshot twin = item(QStringLiteral("Revisar"), QStringLiteral("T"), {});
    // Three identical items are three records, not one with two repetitions. Each stored item can
    // account for just one snapshot: with 0 stored 3 are created, with 3 stored none, and with 2
    // stored 1.
    d.checklistItems = {twin, twin, twin};
    // The rows depend on their order: the second starts from the three items that the first one
    // saved.
    const struct {
        const char* name;
        int itemsBefore;
        int created;
        int skipped;
    } cases[] = {
        {"a backup restored into an empty store", 0, 3, 0},
        {"the same backup again", 3, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(store.context().fetch<TaskChecklistItem>().size(), c.itemsBefore);
        const ImportSummary summary = import(d);
        EXPECT_EQ(summary.checklistItemsCreated, c.created);
        EXPECT_EQ(summary.checklistItemsSkipped, c.skipped);
        ASSERT_TRUE(store.context().save().ok());
        // Reopening makes the count come from the saved file and not from objects still in the
        // context. The next round then continues on the reopened store.
        const QList<TaskChecklistItem*> onDisk = store.reopen().fetch<TaskChecklistItem>();
        EXPECT_EQ(onDisk.size(), 3);
    }

    // One of the three removed: the next import brings that one back and no other.
    store.context().remove(store.context().fetch<TaskChecklistItem>().first());
    ASSERT_TRUE(store.context().save().ok());
    // Two stored items cover two of the three snapshots, which leaves one to create.
    EXPECT_EQ(import(d).checklistItemsCreated, 1);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(store.reopen().fetch<TaskChecklistItem>().size(), 3);
}

TEST_F(LocalDataImportTest, tagsAreNormalisedAndGetAPaletteColour)
{
    records.tag(QStringLiteral("Casa"), QStringLiteral("red"));
    LocalDataDocument d;
    // The leading # signs and spaces are removed, so the first tag becomes "Trabalho", and its
    // unknown colour becomes blue. "casa" matches the stored "Casa" despite its different ID. "# #
    // " has nothing left after the cleaning and is skipped.
    d.tags = QList<TagSnapshot>{{QStringLiteral("1"), QStringLiteral("## Trabalho"),
                                 QStringLiteral("magenta"), recordsCreated, recordsCreated},
                                {QStringLiteral("2"), QStringLiteral("casa"),
                                 QStringLiteral("green"), recordsCreated, recordsCreated},
                                {QStringLiteral("3"), QStringLiteral("# # "),
                                 QStringLiteral("green"), recordsCreated, recordsCreated}};
    const ImportSummary summary = import(d);
    EXPECT_EQ(summary.tagsCreated, 1);
    EXPECT_EQ(summary.tagsSkipped, 2);
    for (TagDefinition* tag : all<TagDefinition>()) {
        if (tag->stableID() == QStringLiteral("1")) {
            EXPECT_EQ(tag->name(), QStringLiteral("Trabalho"));
            EXPECT_EQ(tag->colorName(), QStringLiteral("blue"));
        }
    }
}

TEST_F(LocalDataImportTest, notesAndHighlightsAreMatchedByIdentifierAndVerse)
{
    store.insert<BibleVerseHighlight>(QStringLiteral("GEN.1.1"), BibleHighlightColor::gold,
                                      recordsCreated);
    const QUuid id = QUuid::createUuid();
    LocalDataDocument d;
    // The first note is created with its reference trimmed and the empty one dropped. The second
    // repeats the ID of the first and is skipped, although its contents differ. The third has only
    // a blank reference, which leaves it with none, so it is skipped too.
    d.bibleStudyNotes = QList<BibleStudyNoteSnapshot>{{id,
                                                       {QStringLiteral(" JHN.3.16 "), QString()},
                                                       QStringLiteral("n"),
                                                       QStringLiteral("análise"),
                                                       std::nullopt,
                                                       QStringLiteral("lilac"),
                                                       recordsCreated,
                                                       recordsCreated},
                                                      {id,
                                                       {QStringLiteral("JHN.3.17")},
                                                       QStringLiteral("repetida"),
                                                       std::nullopt,
                                                       std::nullopt,
                                                       QStringLiteral("gold"),
                                                       recordsCreated,
                                                       recordsCreated},
                                                      {QUuid::createUuid(),
                                                       {QStringLiteral("  ")},
                                                       QStringLiteral("vazia"),
                                                       std::nullopt,
                                                       std::nullopt,
                                                       QStringLiteral("gold"),
                                                       recordsCreated,
                                                       recordsCreated}};
    // GEN.1.1 is already highlighted, and its stored colour is not replaced. GEN.1.2 has the
    // colour "none", which is nothing to highlight. Only GEN.1.3 is created.
    d.bibleVerseHighlights = QList<BibleVerseHighlightSnapshot>{
        {QStringLiteral("GEN.1.1"), QStringLiteral("blue"), recordsCreated},
        {QStringLiteral("GEN.1.2"), QStringLiteral("none"), recordsCreated},
        {QStringLiteral("GEN.1.3"), QStringLiteral("blue"), recordsCreated}};

    const ImportSummary summary = import(d);
    EXPECT_EQ(summary.bibleStudyNotesCreated, 1);
    EXPECT_EQ(summary.bibleStudyNotesSkipped, 2);
    EXPECT_EQ(summary.bibleVerseHighlightsCreated, 1);
    EXPECT_EQ(summary.bibleVerseHighlightsSkipped, 2);
    const BibleStudyNote* note = all<BibleStudyNote>().first();
    EXPECT_EQ(note->referenceIDs(), QStringList{QStringLiteral("JHN.3.16")});
    // The snapshot has an analysis but names no author, and the note is attributed to velmo. The
    // unknown highlight "lilac" becomes "none".
    EXPECT_EQ(note->author(), BibleStudyNote::Author::velmo);
    EXPECT_EQ(note->highlightRawValue(), QStringLiteral("none"));
}

TEST_F(LocalDataImportTest, importingTheStoresOwnExportCreatesNothing)
{
    Project* p = records.project(QStringLiteral("P"));
    ProjectRepository* r = records.repository(p, QStringLiteral("https://x/p.git"));
    // The legacy URL already agrees with the repository, so the import has nothing to fill in on
    // the project.
    p->setRepositoryURL(r->remoteURL());
    IssueTask* t = records.task(records.taskFields(QStringLiteral("T"), p, r));
    store.insert<TaskChecklistItem>(TaskChecklistItem::Fields{
        QStringLiteral("i"), false, 0, t, recordsCreated, recordsCreated, std::nullopt, 0});
    records.tag(QStringLiteral("tag"), QStringLiteral("blue"));
    // Saved first, so that hasChanges() at the end can only be reporting what the import did.
    ASSERT_TRUE(store.context().save().ok());
    auto existing = LocalDataRecords::fetch(store.context());
    const LocalDataDocument own =
        makeDocument(existing.value(), std::nullopt, std::nullopt, transferTime);

    const ImportSummary summary = import(own);
    // The summary is compared by position. The five 1s are the skipped project, repository, task,
    // checklist item and tag, and the closing 5 is their total.
    EXPECT_EQ(summary, (ImportSummary{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 5}))
        << "each ignored because the store has it";
    // Equal counts would not reveal a record that was rewritten with the same values or a new
    // time; a clean context does.
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(LocalDataImportTest, ImportedRecordsKeepTheDocumentsInstantsWhateverTheStoresClock)
{
    // Set a hundred days past transferTime, so a time stamped by the store's clock can't be
    // mistaken for one from the document or from the import.
    const Platform::ManualClock clock(transferTime.addDays(100));
    store.context().setClock(clock);
    LocalDataDocument d;
    d.projects = {project(QStringLiteral("P"), QStringLiteral("Cliente"))};
    d.tags = QList<TagSnapshot>{{QStringLiteral("TAG"), QStringLiteral("casa"),
                                 QStringLiteral("green"), recordsCreated, recordsCreated}};
    TaskSnapshot edited = task(QStringLiteral("T"), QStringLiteral("Tarefa"));
    // Differs from the creation time, which shows that the two are restored separately.
    edited.updatedAt = recordsCreated.addDays(2);
    d.tasks = {edited};
    d.checklistItems = {item(QStringLiteral("Passo"), QStringLiteral("T"), QString())};
    import(d);

    ASSERT_NE(projectWithID(QStringLiteral("P")), nullptr);
    EXPECT_EQ(projectWithID(QStringLiteral("P"))->createdAt(), recordsCreated);
    ASSERT_EQ(all<TagDefinition>().size(), 1);
    EXPECT_EQ(all<TagDefinition>().first()->updatedAt(), recordsCreated);
    ASSERT_NE(taskWithID(QStringLiteral("T")), nullptr);
    EXPECT_EQ(taskWithID(QStringLiteral("T"))->createdAt(), recordsCreated);
    EXPECT_EQ(taskWithID(QStringLiteral("T"))->updatedAt(), recordsCreated.addDays(2));
    ASSERT_EQ(all<TaskChecklistItem>().size(), 1);
    EXPECT_EQ(all<TaskChecklistItem>().first()->createdAt(), recordsCreated);
}

// The merge leaves a task it has as it is; the restore sets it to the document's values, once
// however often the document names it, and tells apart what it kept and what it could not use.
TEST_F(LocalDataImportTest, aRestoreSetsTheTasksItNamesToTheDocumentsValues)
{
    Project* home = records.project(QStringLiteral("Casa"));
    IssueTask::Fields fields = records.taskFields(QStringLiteral("Pagar o aluguel"));
    fields.stableID = QStringLiteral("T-1");
    IssueTask* rent = records.task(fields);
    ASSERT_TRUE(store.context().save().ok());

    LocalDataDocument d;
    d.projects = {project(home->stableID(), QStringLiteral("Casa"))};
    TaskSnapshot done = task(QStringLiteral("T-1"), QStringLiteral("  Pagar o aluguel de março "));
    // Same ID as the stored task but a different title with spaces around it, so the match must be
    // by ID and the new title must be trimmed.
    done.statusRawValue = QStringLiteral("Concluidos");
    done.executionStatusRawValue = QStringLiteral("done");
    done.completedAt = recordsCreated.addDays(2);
    done.scheduledDayKey = QStringLiteral("2026-03-05");
    done.projectStableID = home->stableID();
    done.updatedAt = recordsCreated.addDays(2);
    // The repeated snapshot must not count as a second update, and the task with the blank title
    // can't be used at all.
    d.tasks = {done, done, task(QStringLiteral("T-2"), QStringLiteral("  "))};

    // Runs the same document in merge mode first, to show that the mode alone makes the
    // difference. It also leaves the task unchanged for the restore that follows.
    EXPECT_EQ(import(d).tasksUpdated, 0);
    EXPECT_EQ(rent->title(), QStringLiteral("Pagar o aluguel")) << "the merge keeps it";

    const ImportSummary restored = import(d, ImportMode::restore);
    EXPECT_EQ(restored.tasksUpdated, 1);
    // The repeated snapshot and the blank title. With the project, 3 records are skipped in total;
    // 2 of them were already present, which leaves the 1 that the message reports as unusable. The
    // merge ahead of this created nothing that would change these numbers.
    EXPECT_EQ(restored.tasksSkipped, 2);
    EXPECT_EQ(restored.alreadyPresent, 2) << "the project and the second snapshot";
    // Only the end of the message is compared, so the wording before it can change freely.
    EXPECT_TRUE(restored.restoreMessage().endsWith(
        QStringLiteral("Mantidos como estão, por já existirem: 2. Ignorados por falta de nome, "
                       "título ou do registro a que pertencem: 1.")))
        << restored.restoreMessage().toStdString();
    EXPECT_EQ(rent->title(), QStringLiteral("Pagar o aluguel de março"));
    // Follows from the status "Concluidos" in the snapshot.
    EXPECT_TRUE(rent->isCompleted());
    EXPECT_EQ(rent->executionStatus(), ExecutionStatus::done);
    EXPECT_EQ(rent->completedAt(), recordsCreated.addDays(2));
    EXPECT_EQ(rent->scheduledDayKey(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(rent->project(), home);
    // Restored from the document, unlike a dependency changed by a merge, which is stamped with
    // transferTime.
    EXPECT_EQ(rent->updatedAt(), recordsCreated.addDays(2));
    // The blank T-2 was not created in either mode, and the repeated snapshot added no second
    // task.
    EXPECT_EQ(all<IssueTask>().size(), 1);
}
