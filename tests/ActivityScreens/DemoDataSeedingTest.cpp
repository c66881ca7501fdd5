/*
 * Drives the demo seeding against a store file in a temporary folder, with the clock held at one
 * instant. A test presses once or more, alters the store between presses to steer the seeding into
 * another branch, then checks both the returned outcome and what reached the file. The branches
 * are a full sample, a history added back, nothing to do, a failed save or fetch, and a refusal
 * during an account reset. Object pointers and hasChanges() are checked before savedCounts(),
 * because that call reopens the store.
 */
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "ActivityScreens/ActivityPages.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

// Fixed, so that the start times and timestamps of seeded segments can be checked exactly.
const QDateTime seedingNow = TestSupport::utc(2026, 3, 10, 13, 0);

struct DemoStoreCounts {
    qsizetype projects = 0;
    qsizetype tasks = 0;
    qsizetype checklistItems = 0;
    qsizetype segments = 0;
    qsizetype rules = 0;
    // Compares all five counts at once, so a single EXPECT_EQ covers the store; a
    // default-constructed value stands for an empty one.
    bool operator==(const DemoStoreCounts&) const = default;
};

class DemoDataSeedingTest : public ::testing::Test {
protected:
    Store::ModelContext& context() { return m_store.context(); }
    DemoSeedingOutcome press()
    {
        // Builds a new seeding object per press, so what a second press knows about the first has
        // to come from the store.
        return DemoDataSeeding(context(), [] { return seedingNow; }).seedDemoData();
    }

    // What the file holds, read through a fresh context.
    DemoStoreCounts savedCounts()
    {
        // Changes still pending in the old context do not show up in these counts, which is what
        // tells saved work from unsaved.
        Store::ModelContext& reopened = m_store.reopen();
        return {reopened.fetchCount<Project>(), reopened.fetchCount<IssueTask>(),
                reopened.fetchCount<TaskChecklistItem>(), reopened.fetchCount<ActivitySegment>(),
                reopened.fetchCount<AttributionRule>()};
    }

    // Gives the first match, or null when no task has the title.
    IssueTask* taskTitled(const QString& title)
    {
        for (IssueTask* task : context().fetch<IssueTask>()) {
            if (task->title() == title)
                return task;
        }
        return nullptr;
    }

    QList<ActivitySegment*> segmentsTitled(const QString& title)
    {
        // Collected into a list of its own, so removeSegmentsTitled() can delete while walking it.
        QList<ActivitySegment*> found;
        for (ActivitySegment* segment : context().fetch<ActivitySegment>()) {
            if (segment->windowTitleSanitized() == title)
                found << segment;
        }
        return found;
    }

    void removeSegmentsTitled(const QString& title)
    {
        for (ActivitySegment* segment : segmentsTitled(title))
            context().remove(segment);
        // Saved at once, so the next press starts without pending changes and its own hasChanges()
        // check means something.
        ASSERT_TRUE(context().save().ok());
    }

    // In field order: projects, tasks, checklist items, segments, rules.
    static constexpr DemoStoreCounts sampleCounts{3, 5, 4, 9, 1};

private:
    // Declared before the store because the store's path comes from it; destruction runs in
    // reverse, so the store goes before its folder.
    TestSupport::TempFolder m_folder;
    TestSupport::TestStore m_store{m_folder.file(QStringLiteral("seeding.store"))};
};

} // namespace

TEST_F(DemoDataSeedingTest, AnEmptyWorkspaceGetsTheWholeSampleOnce)
{
    const DemoSeedingOutcome outcome = press();
    EXPECT_EQ(outcome.demoDataMessage.value_or(""), "Dados de exemplo criados.");
    EXPECT_EQ(outcome.destination, TaskFilter(TaskFilter::Kind::today));
    // Checks the optional and then the pointer inside it, since the next lines dereference both.
    ASSERT_TRUE(outcome.selectedTask && *outcome.selectedTask);
    EXPECT_EQ((*outcome.selectedTask)->title(), "Planejar tarefas do dia");
    EXPECT_EQ((*outcome.selectedTask)->statusRawValue(), "Hoje");
    EXPECT_FALSE(outcome.infoMessage || outcome.saveErrorMessage);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(savedCounts(), sampleCounts);
}

TEST_F(DemoDataSeedingTest, ASecondPressChangesNothingAndShowsTheSampleAgain)
{
    press();
    const DemoSeedingOutcome outcome = press();
    EXPECT_EQ(outcome.demoDataMessage.value_or(""), "Os dados de exemplo já estão carregados.");
    EXPECT_EQ(outcome.destination, TaskFilter(TaskFilter::Kind::today));
    ASSERT_TRUE(outcome.selectedTask.has_value());
    // Pointer equality: the outcome has to hand back the task already in this context, not a
    // look-alike.
    EXPECT_EQ(*outcome.selectedTask, taskTitled("Planejar tarefas do dia"));
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(savedCounts(), sampleCounts);
}

TEST_F(DemoDataSeedingTest, AMissingHistoryIsAddedBackOnce)
{
    press();
    // One segment out of nine goes, and this title is what the seeding looks for, so the history
    // counts as missing although eight segments remain.
    removeSegmentsTitled("Orv-Velmo - Dashboard");

    const DemoSeedingOutcome outcome = press();
    EXPECT_EQ(outcome.demoDataMessage.value_or(""), "Histórico de exemplo adicionado ao baseline.");
    EXPECT_EQ(outcome.destination, TaskFilter(ActivityPages::dashboard));
    EXPECT_FALSE(outcome.selectedTask.has_value());
    EXPECT_FALSE(context().hasChanges());

    const QList<ActivitySegment*> dashboard = segmentsTitled("Orv-Velmo - Dashboard");
    ASSERT_EQ(dashboard.size(), 1);
    const ActivitySegment& added = *dashboard.first();
    EXPECT_EQ(added.task(), taskTitled("Separar modelos de dados por arquivo"));
    EXPECT_EQ(added.project()->name(), "Horavist");
    // 90600 seconds are 25 h 10 min, so the segment starts on 9 March at 11:50 UTC; the sign is
    // negative because the start lies before now.
    EXPECT_EQ(seedingNow.secsTo(added.startedAt()), -90600);
    // 1300000 ms are 21 min 40 s.
    EXPECT_EQ(added.durationMilliseconds(), 1300000);
    EXPECT_EQ(added.createdAt(), seedingNow);
    EXPECT_EQ(added.updatedAt(), seedingNow);
    EXPECT_EQ(added.reviewStatus(), "accepted");
    const QList<ActivitySegment*> codePages = segmentsTitled("GitHub - orv-velmo");
    ASSERT_EQ(codePages.size(), 3); // the recent page, the old one kept and the one added
    for (ActivitySegment* page : codePages) {
        EXPECT_EQ(page->domain().value_or(""), "github.com");
        EXPECT_EQ(page->pathSanitized().value_or(""), "/empresa/orv-velmo");
    }
    // Nine less the removed one leaves 8, and the history returns as a set of three. Segments that
    // survived are not matched up, which is why a code page appears a second time.
    EXPECT_EQ(savedCounts().segments, 8 + 3);

    EXPECT_EQ(press().demoDataMessage.value_or(""), "Os dados de exemplo já estão carregados.");
    EXPECT_EQ(savedCounts().segments, 8 + 3);
}

TEST_F(DemoDataSeedingTest, TheHistoryFallsBackToThePlanningTask)
{
    press();
    removeSegmentsTitled("Orv-Velmo - Dashboard");
    // The history looks its task up by title, so renaming that task forces the fallback.
    taskTitled("Separar modelos de dados por arquivo")->setTitle("Modelos separados");
    ASSERT_TRUE(context().save().ok());

    press();
    const QList<ActivitySegment*> dashboard = segmentsTitled("Orv-Velmo - Dashboard");
    ASSERT_EQ(dashboard.size(), 1);
    EXPECT_EQ(dashboard.first()->task(), taskTitled("Planejar tarefas do dia"));
}

TEST_F(DemoDataSeedingTest, TheEarlierDashboardTitleCountsAsHistory)
{
    press();
    for (ActivitySegment* segment : segmentsTitled("Orv-Velmo - Dashboard"))
        segment->setWindowTitleSanitized("Ov Velmo - Dashboard");
    ASSERT_TRUE(context().save().ok());

    EXPECT_EQ(press().demoDataMessage.value_or(""), "Os dados de exemplo já estão carregados.");
    // Still the original nine: the older title is accepted, so no set of three is added.
    EXPECT_EQ(savedCounts().segments, 9);
}

TEST_F(DemoDataSeedingTest, ARenamedMarkerProjectBringsASecondSample)
{
    press();
    for (Project* project : context().fetch<Project>()) {
        // This project's name marks the sample as present. Without it the seeding starts from the
        // top, and the other records do not hold it back, so each count doubles.
        if (project->name() == "Horavist")
            project->setName("Horavist antigo");
    }
    ASSERT_TRUE(context().save().ok());

    EXPECT_EQ(press().demoDataMessage.value_or(""), "Dados de exemplo criados.");
    EXPECT_EQ(savedCounts(), (DemoStoreCounts{6, 10, 8, 18, 2}));
}

TEST_F(DemoDataSeedingTest, AFailedSampleSaveIsReportedAndLeavesNothingToSaveLater)
{
    context().failNextSave("disco cheio");
    const DemoSeedingOutcome outcome = press();
    EXPECT_EQ(outcome.demoDataMessage.value_or(""),
              "Não foi possível salvar os dados de exemplo: disco cheio");
    EXPECT_FALSE(outcome.destination || outcome.selectedTask);
    EXPECT_FALSE(context().hasChanges());

    // The injected failure is used up, so this save goes through. Had the rejected records stayed
    // in the context, they would reach the file now.
    ASSERT_TRUE(context().save().ok());
    EXPECT_EQ(savedCounts(), DemoStoreCounts{});
    EXPECT_EQ(press().demoDataMessage.value_or(""), "Dados de exemplo criados.");
    EXPECT_EQ(savedCounts(), sampleCounts);
}

TEST_F(DemoDataSeedingTest, AFailedHistorySaveIsReportedAsAFailure)
{
    press();
    removeSegmentsTitled("Orv-Velmo - Dashboard");
    // Armed after removeSegmentsTitled(), whose own save would otherwise consume the failure.
    context().failNextSave("disco cheio");

    const DemoSeedingOutcome outcome = press();
    // This branch reports through saveErrorMessage, whereas a failed full sample uses
    // demoDataMessage.
    EXPECT_EQ(outcome.saveErrorMessage.value_or(""), "Não foi possível salvar: disco cheio");
    EXPECT_FALSE(outcome.demoDataMessage || outcome.destination || outcome.selectedTask);
    EXPECT_FALSE(context().hasChanges());
    ASSERT_TRUE(context().save().ok());
    EXPECT_EQ(savedCounts().segments, 8);
}

TEST_F(DemoDataSeedingTest, AStoreThatCannotBeReadGetsNoSecondSample)
{
    press();
    // A failed fetch must not pass for an empty workspace, or a second sample would be added
    // beside the first.
    context().failNextFetch("arquivo ilegível");
    const DemoSeedingOutcome outcome = press();
    EXPECT_EQ(outcome.demoDataMessage.value_or(""),
              "Não foi possível salvar os dados de exemplo: arquivo ilegível");
    EXPECT_FALSE(outcome.destination || outcome.selectedTask);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(savedCounts(), sampleCounts);
}

TEST_F(DemoDataSeedingTest, ALocalAccountResetRefusesEveryBranch)
{
    auto pressDuringReset = [this] {
        auto lease = LocalAccountLifecycle::beginReset();
        EXPECT_TRUE(lease.has_value());
        const DemoSeedingOutcome outcome = press();
        // Ended before the checks, so that later presses in this test are accepted again.
        LocalAccountLifecycle::finishReset(*lease);
        EXPECT_EQ(outcome.infoMessage.value_or(""),
                  "A exclusão dos dados locais está em andamento. Aguarde a conclusão antes de "
                  "fazer alterações.");
        EXPECT_FALSE(outcome.demoDataMessage || outcome.saveErrorMessage || outcome.destination ||
                     outcome.selectedTask);
        EXPECT_FALSE(context().hasChanges());
    };
    {
        SCOPED_TRACE("empty workspace");
        pressDuringReset();
        EXPECT_EQ(savedCounts(), DemoStoreCounts{});
    }
    {
        SCOPED_TRACE("sample without its history");
        // Runs outside the reset and seeds normally, which leaves the next refusal to meet the
        // history branch.
        press();
        removeSegmentsTitled("Orv-Velmo - Dashboard");
        pressDuringReset();
        EXPECT_EQ(savedCounts().segments, 8);
    }
}
