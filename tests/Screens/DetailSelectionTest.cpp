#include "Screens/DetailSelection.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

using K = DetailContent;

const QList<K> everyKind = {K::task,          K::project,      K::tag,
                            K::projectCreation, K::tagCreation,  K::activityApp,
                            K::activitySegment, K::rule,         K::calendarEvent,
                            K::inboxSummary,    K::inboxMessage};

class DetailSelectionTest : public ::testing::Test {
protected:
    DetailSelection::Item itemOf(K kind)
    {
        switch (kind) {
        case K::task:
            return DetailSelection::of(kind, task);
        case K::project:
            return DetailSelection::of(kind, project);
        case K::tag:
            return DetailSelection::of(kind, tag);
        case K::activitySegment:
            return DetailSelection::of(kind, segment);
        case K::rule:
            return DetailSelection::of(kind, rule);
        case K::activityApp:
            return DetailSelection::app(QStringLiteral("org.mozilla.firefox"));
        case K::calendarEvent:
            return DetailSelection::calendarEvent(QStringLiteral("google:e1"));
        case K::inboxSummary:
            return DetailSelection::inboxSummary(QStringLiteral("actions"));
        case K::inboxMessage:
            return DetailSelection::inboxMessage(QStringLiteral("google:ana@x.com:m1"));
        case K::projectCreation:
        case K::tagCreation:
        case K::none:
            break;
        }
        return DetailSelection::creation(kind);
    }

    TestSupport::TestStore store;
    IssueTask* task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Pagar")});
    Project* project = store.insert<Project>(Project::Fields{.name = QStringLiteral("Obra")});
    TagDefinition* tag =
        store.insert<TagDefinition>(TagDefinition::Fields{.name = QStringLiteral("casa")});
    ActivitySegment* segment = store.insert<ActivitySegment>(ActivitySegment::Fields{});
    AttributionRule* rule =
        store.insert<AttributionRule>(AttributionRule::Fields{.name = QStringLiteral("Git")});
};

} // namespace

// What stays beside each new selection, from a selection that holds every kind it can.
TEST_F(DetailSelectionTest, EachKindClearsOnlyTheKindsItExcludes)
{
    const struct {
        K selected;
        QList<K> clears;
    } cases[] = {
        {K::task,
         {K::tag, K::activityApp, K::rule, K::projectCreation, K::tagCreation, K::calendarEvent,
          K::inboxSummary, K::inboxMessage}},
        {K::project,
         {K::tag, K::activityApp, K::rule, K::projectCreation, K::tagCreation, K::calendarEvent,
          K::inboxSummary, K::inboxMessage}},
        {K::tag,
         {K::task, K::project, K::activitySegment, K::activityApp, K::rule, K::projectCreation,
          K::tagCreation, K::calendarEvent, K::inboxSummary, K::inboxMessage}},
        {K::activitySegment,
         {K::activityApp, K::rule, K::calendarEvent, K::inboxSummary, K::inboxMessage}},
        {K::activityApp,
         {K::task, K::project, K::tag, K::activitySegment, K::rule, K::projectCreation,
          K::tagCreation, K::calendarEvent, K::inboxSummary, K::inboxMessage}},
        {K::rule,
         {K::task, K::project, K::activitySegment, K::activityApp, K::calendarEvent,
          K::inboxSummary, K::inboxMessage}},
        {K::calendarEvent,
         {K::task, K::project, K::tag, K::activitySegment, K::activityApp, K::rule,
          K::projectCreation, K::tagCreation, K::inboxSummary, K::inboxMessage}},
        {K::inboxSummary,
         {K::task, K::project, K::tag, K::activitySegment, K::activityApp, K::rule,
          K::projectCreation, K::tagCreation, K::calendarEvent, K::inboxMessage}},
        {K::inboxMessage,
         {K::task, K::project, K::tag, K::activitySegment, K::activityApp, K::rule,
          K::projectCreation, K::tagCreation, K::calendarEvent, K::inboxSummary}},
        {K::projectCreation, {}},
        {K::tagCreation, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.selected));
        // What the selected kind keeps stays; each of the others present goes.
        DetailSelection selection;
        for (const K other : everyKind)
            if (other != c.selected && !c.clears.contains(other))
                selection.select(itemOf(other));
        QList<K> kept;
        for (const K other : everyKind)
            if (selection.contains(other))
                kept.append(other);
        ASSERT_TRUE(selection.select(itemOf(c.selected)));
        for (const K other : kept)
            EXPECT_TRUE(selection.contains(other)) << "keeps " << int(other);
        for (const K other : c.clears) {
            DetailSelection pair;
            pair.select(itemOf(other));
            pair.select(itemOf(c.selected));
            EXPECT_FALSE(pair.contains(other)) << "clears " << int(other);
        }
        EXPECT_TRUE(selection.contains(c.selected));
    }
}

TEST_F(DetailSelectionTest, TheColumnShowsTheFirstKindByPrecedenceAndDeletedRecordsLeave)
{
    DetailSelection selection;
    EXPECT_EQ(selection.shown(), K::none);
    EXPECT_TRUE(selection.isEmpty());
    selection.select(itemOf(K::activitySegment));
    selection.select(itemOf(K::project));
    selection.select(itemOf(K::task));
    EXPECT_EQ(selection.shown(), K::task);
    EXPECT_FALSE(selection.select(itemOf(K::task))) << "the same item again changes nothing";

    store.context().remove(task);
    ASSERT_TRUE(store.context().save());
    EXPECT_TRUE(selection.dropDeletedRecords());
    EXPECT_EQ(selection.shown(), K::project);
    EXPECT_FALSE(selection.dropDeletedRecords());

    EXPECT_TRUE(selection.clear(K::project));
    EXPECT_EQ(selection.shown(), K::activitySegment);
    EXPECT_TRUE(selection.clearAll());
    EXPECT_FALSE(selection.clearAll());
}
