/*
 * Checks the demo bundle as a container: which task it names as primary, and whether a whole
 * sample survives being inserted, saved and read back. The first test uses small bundles built
 * from status texts alone. The second moves a full sample into a store on disk, reopens it and
 * follows the relationships from both ends.
 */
#include "Model/Demo/DemoDataFactory.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

const QDateTime bundleNow = TestSupport::utc(2026, 3, 10, 9, 0);

// Each status goes in as raw text, with its case and spaces untouched, and list order becomes task
// order.
DemoDataBundle bundleWithStatuses(const QStringList& statuses)
{
    DemoDataBundle bundle;
    for (const QString& status : statuses) {
        IssueTask::Fields fields;
        fields.title = status;
        fields.statusRawValue = status;
        bundle.tasks.push_back(std::make_unique<IssueTask>(fields));
    }
    return bundle;
}

} // namespace

TEST(DemoDataBundle, ThePrimaryTaskIsTheFirstListedForToday)
{
    // In the last row the expected index is 0, so a lower-case status counts as today's too; with
    // two matches, as in the third row, the earlier one wins.
    const struct {
        QStringList statuses;
        int primary; // -1: none
    } cases[] = {
        {{}, -1},
        {{"Inbox", "Proximos"}, 0},
        {{"Inbox", "Hoje", "Hoje"}, 1},
        {{"hoje", " Hoje", "Hoje "}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statuses.join(',').toStdString());
        const DemoDataBundle bundle = bundleWithStatuses(c.statuses);
        EXPECT_EQ(bundle.primaryTask(),
                  c.primary < 0 ? nullptr : bundle.tasks[size_t(c.primary)].get());
    }
}

TEST(DemoDataBundle, ASavedSampleReadsBackWithEveryRelationship)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("demo.store")));
    DemoDataBundle bundle =
        DemoDataFactory::makeFoundationSample(bundleNow, store.context().clock());
    // Copied before the bundle is moved from below, and later used to recognise the same task in
    // the reopened store.
    const QString primaryID = bundle.primaryTask()->stableID();
    const QList<Store::PersistentModel*> inserted = std::move(bundle).insertInto(store.context());
    // 31 records: the rule's two triggers and two actions are inserted as records of their own.
    EXPECT_EQ(inserted.size(), 3 + 5 + 4 + 1 + 2 + 2 + 9 + 2 + 3);
    ASSERT_TRUE(store.context().save().ok());

    Store::ModelContext& reopened = store.reopen();
    EXPECT_EQ(reopened.fetchCount<Project>(), 3);
    EXPECT_EQ(reopened.fetchCount<IssueTask>(), 5);
    EXPECT_EQ(reopened.fetchCount<TaskChecklistItem>(), 4);
    EXPECT_EQ(reopened.fetchCount<ActivitySegment>(), 9);
    EXPECT_EQ(reopened.fetchCount<AttributionRule>(), 1);
    EXPECT_EQ(reopened.fetchCount<RuleTrigger>(), 2);
    EXPECT_EQ(reopened.fetchCount<RuleAction>(), 2);
    EXPECT_EQ(reopened.fetchCount<AttributionCorrection>(), 2);
    EXPECT_EQ(reopened.fetchCount<WellnessCheckIn>(), 3);

    // Gives the first task with that title, or null. The cast gives both returns the same type,
    // which the lambda's deduced return type needs.
    auto taskTitled = [&](const QString& title) {
        for (IssueTask* task : reopened.fetch<IssueTask>()) {
            if (task->title() == title)
                return task;
        }
        return static_cast<IssueTask*>(nullptr);
    };
    IssueTask* planning = taskTitled(DemoDataFactory::planningTaskTitle);
    IssueTask* privacy = taskTitled(QStringLiteral("Modelar regras de privacidade por domínio"));
    // Stops the test here if either task is missing, since both are dereferenced below.
    ASSERT_TRUE(planning && privacy);
    EXPECT_EQ(planning->stableID(), primaryID);
    EXPECT_EQ(planning->project()->name(), "Horavist");
    EXPECT_EQ(planning->project()->tasks().size(), 3);
    EXPECT_EQ(planning->checklistItems().size(), 2);
    EXPECT_EQ(planning->dependents(), QList<IssueTask*>{privacy});
    EXPECT_EQ(privacy->blockedBy(), planning);
    EXPECT_EQ(privacy->executionStatus(), ExecutionStatus::blocked);

    const AttributionRule* rule = reopened.fetch<AttributionRule>().first();
    EXPECT_EQ(rule->triggers().size(), 2);
    ASSERT_EQ(rule->actions().size(), 2);
    // Only the assigning action points at a task, which is why the privacy task lists one rule
    // action below although the rule has two.
    for (RuleAction* action : rule->actions())
        EXPECT_EQ(action->task(), action->kind() == RuleActionKind::assign ? privacy : nullptr);
    EXPECT_EQ(privacy->ruleActions().size(), 1);

    int attributedToPlanning = 0;
    // The comparison adds 1 for each segment linked to the planning task and 0 for the rest.
    for (ActivitySegment* segment : reopened.fetch<ActivitySegment>())
        attributedToPlanning += segment->task() == planning;
    EXPECT_EQ(attributedToPlanning, 3);
    for (AttributionCorrection* correction : reopened.fetch<AttributionCorrection>()) {
        ASSERT_NE(correction->segment(), nullptr);
        // A prefix, because one corrected segment's title goes on with "reviews".
        EXPECT_TRUE(correction->segment()->windowTitleSanitized().startsWith("GitHub - orv-velmo"));
        EXPECT_EQ(correction->newTask(), planning);
    }
}
