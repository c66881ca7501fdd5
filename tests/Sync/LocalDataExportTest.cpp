/*
 * Checks how the records of a store are turned into a LocalDataDocument. Each test inserts
 * records, calls exported(), which fetches them all and hands them to makeDocument, and then
 * compares the snapshots field by field. The main concerns are which records are left out, the
 * order of the lists, and that links become stable IDs and names while stored strings pass through
 * unvalidated.
 */
#include "Sync/LocalDataExport.h"
#include "Platform/Core/Result.h"

#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "SyncTestTimes.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace LocalDataTransfer;

namespace {

// The store is declared before the record helper because the helper is initialised with it;
// members are also destroyed in reverse, so the helper goes first.
class LocalDataExportTest : public ::testing::Test {
protected:
    // Exports whatever the context holds at the time of the call, with recordsCreated as the
    // export time. The check is an EXPECT because the ASSERT macros only work in functions that
    // return void.
    LocalDataDocument exported()
    {
        auto all = LocalDataRecords::fetch(store.context());
        EXPECT_TRUE(all.ok());
        return makeDocument(all.value(), std::nullopt, std::nullopt, recordsCreated);
    }
    // The task may be null, which gives an item that belongs to nothing.
    TaskChecklistItem* item(IssueTask* task, const QString& title, qint64 sortOrder)
    {
        return store.insert<TaskChecklistItem>(TaskChecklistItem::Fields{
            title, false, sortOrder, task, recordsCreated, recordsCreated, std::nullopt, 0});
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, recordsCreated};
};

} // namespace

TEST_F(LocalDataExportTest, anEmptyStoreGivesVersionSevenWithEmptyListsPresent)
{
    const LocalDataDocument d = exported();
    EXPECT_EQ(d.version, 7);
    EXPECT_EQ(d.exportedAt, recordsCreated);
    EXPECT_TRUE(d.projects.isEmpty());
    EXPECT_TRUE(d.tasks.isEmpty());
    EXPECT_TRUE(d.checklistItems.isEmpty());
    // Only the optional lists need this check: for them an absent list and an empty one are
    // different states, and an export must give the empty one.
    for (bool present : {d.repositories.has_value(), d.tags.has_value(),
                         d.bibleStudyNotes.has_value(), d.bibleVerseHighlights.has_value()})
        EXPECT_TRUE(present);
    EXPECT_TRUE(d.repositories->isEmpty());
}

TEST_F(LocalDataExportTest, repositoriesWithoutAProjectStableIDAndItemsWithoutATaskAreLeftOut)
{
    Project* named = records.project(QStringLiteral("Com ID"));
    Project* unnamed = records.project(QStringLiteral("Sem ID"));
    // An empty stable ID gives the repository below nothing to name as its project, so it is left
    // out just like the one whose project is null.
    unnamed->setStableID(QString());
    records.repository(named, QStringLiteral("https://x/a.git"));
    records.repository(unnamed, QStringLiteral("https://x/b.git"));
    records.repository(nullptr, QStringLiteral("https://x/c.git"));
    IssueTask* task = records.task(QStringLiteral("T"));
    item(task, QStringLiteral("primeiro"), 0);
    item(nullptr, QStringLiteral("solto"), 1);
    item(task, QStringLiteral("terceiro"), 2);

    const LocalDataDocument d = exported();
    ASSERT_EQ(d.repositories->size(), 1);
    EXPECT_EQ(d.repositories->at(0).projectStableID, named->stableID());
    // Of the sort orders 0, 1 and 2, the item with 1 has no task and drops out; the other two keep
    // their order.
    ASSERT_EQ(d.checklistItems.size(), 2);
    EXPECT_EQ(d.checklistItems[0].title, QStringLiteral("primeiro"));
    EXPECT_EQ(d.checklistItems[1].title, QStringLiteral("terceiro"));
    EXPECT_EQ(d.checklistItems[1].taskStableID, task->stableID());
    EXPECT_EQ(d.checklistItems[1].taskTitle, QStringLiteral("T"));
}

TEST_F(LocalDataExportTest, linksAreFollowedOneStepAndStoredStringsAreCopiedAsTheyAre)
{
    Project* parent = records.project(QStringLiteral("Pai"));
    Project* child = records.project(QStringLiteral("Filho"), parent);
    ProjectRepository* repository = records.repository(child, QStringLiteral("https://x/a.git"));
    IssueTask* loose = records.task(QStringLiteral("Solta"));
    // Not a priority the import accepts: there it falls back to "Media". The export must still
    // write it unchanged.
    loose->setPriorityRawValue(QStringLiteral("Altíssima"));
    records.task(records.taskFields(QStringLiteral("No projeto"), child));
    IssueTask* blocked =
        records.task(records.taskFields(QStringLiteral("Bloqueada"), child, repository));
    blocked->setBlockedBy(loose);
    // One second past recordsCreated makes this the newest task, so its place at index 0 is
    // certain.
    blocked->setCreatedAt(recordsCreated.addSecs(1));

    const LocalDataDocument d = exported();
    ASSERT_EQ(d.projects.size(), 2);
    EXPECT_EQ(d.projects[0].name, QStringLiteral("Filho")) << "the projects come by name";
    EXPECT_EQ(d.projects[0].parentStableID, parent->stableID());
    EXPECT_FALSE(d.projects[1].parentStableID);
    EXPECT_EQ(d.projects[1].repositoryURL, QString()) << "an empty legacy URL stays present";

    ASSERT_EQ(d.tasks.size(), 3);
    const TaskSnapshot& first = d.tasks[0];
    EXPECT_EQ(first.title, QStringLiteral("Bloqueada")) << "the newest task comes first";
    EXPECT_EQ(first.repositoryStableID, repository->stableID());
    EXPECT_EQ(first.blockedByStableID, loose->stableID());
    EXPECT_EQ(first.blockedByTitle, QStringLiteral("Solta"));
    // The remaining tasks are looked up by title, so the test does not depend on their order. The
    // result of the search is dereferenced directly, so the title must be one that was inserted
    // above.
    auto byTitle = [&](const QString& title) {
        return *std::find_if(d.tasks.cbegin(), d.tasks.cend(),
                             [&](const TaskSnapshot& t) { return t.title == title; });
    };
    const TaskSnapshot projectOnly = byTitle(QStringLiteral("No projeto"));
    EXPECT_EQ(projectOnly.projectStableID, child->stableID());
    EXPECT_EQ(projectOnly.projectName, QStringLiteral("Filho"));
    // The project has a repository, but the task was not given one, and the export does not infer
    // it.
    EXPECT_FALSE(projectOnly.repositoryStableID);
    const TaskSnapshot alone = byTitle(QStringLiteral("Solta"));
    EXPECT_FALSE(alone.projectStableID);
    EXPECT_FALSE(alone.projectName);
    EXPECT_FALSE(alone.blockedByStableID);
    EXPECT_EQ(alone.priorityRawValue, QStringLiteral("Altíssima"));
    EXPECT_EQ(alone.scheduledDayKey, QString());
    EXPECT_EQ(alone.plannedDurationSeconds, 0);
    EXPECT_EQ(alone.branchName, QString());
    EXPECT_FALSE(alone.dueAt);
}

TEST_F(LocalDataExportTest, bibleNotesAndHighlightsKeepTheirStoredValues)
{
    // The reference IDs are stored as one string separated by line breaks and come out as a list.
    // The unknown author is passed on as it is.
    store.insert<BibleStudyNote>(BibleStudyNote::Fields{
        newStableID(), QStringLiteral("JHN.3.16\nJHN.3.17"), QStringLiteral("Amor"), std::nullopt,
        QStringLiteral("autor?"), QStringLiteral("gold"), recordsCreated, recordsCreated});
    // The export keeps a highlight whose colour is "none", although the import skips such a
    // snapshot.
    store.insert<BibleVerseHighlight>(BibleVerseHighlight::Fields{
        QStringLiteral("GEN.1.1"), QStringLiteral("none"), recordsCreated});

    const LocalDataDocument d = exported();
    ASSERT_EQ(d.bibleStudyNotes->size(), 1);
    EXPECT_EQ(d.bibleStudyNotes->at(0).referenceIDs,
              QStringList({QStringLiteral("JHN.3.16"), QStringLiteral("JHN.3.17")}));
    EXPECT_EQ(d.bibleStudyNotes->at(0).authorRawValue, QStringLiteral("autor?"));
    EXPECT_FALSE(d.bibleStudyNotes->at(0).velmoAnalysis);
    ASSERT_EQ(d.bibleVerseHighlights->size(), 1);
    EXPECT_EQ(d.bibleVerseHighlights->at(0).colorRawValue, QStringLiteral("none"));
}
