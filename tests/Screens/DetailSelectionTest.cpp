/*
 * Checks which kinds of detail can stand selected together and which of them the column shows. A
 * fixture holds one record for each kind backed by the store, and a helper turns a kind into an
 * item that the tests pass to `select`, reading the outcome back with `contains` and `shown`. One
 * ordered list of kinds is both the range the tests loop over and the precedence they expect. What
 * a selection clears depends on which kind came last; what the column shows does not.
 */
#include "Screens/DetailSelection.h"
#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Inbox/InboxDetailKinds.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Result.h"
#include "Screens/WorkspaceDetailKinds.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

namespace W = WorkspaceDetailKinds;
using K = DetailKind;

const K calendarEvent = CalendarDetailKinds::event;
const K inboxSummary = InboxDetailKinds::summary;
const K inboxMessage = InboxDetailKinds::message;
// The order matters: it is the expected precedence, so moving an entry changes what the last test
// demands of `shown`.
const QList<K> everyKind = {
    W::task,        W::project,         W::tag,  W::projectCreation, W::tagCreation,
    W::activityApp, W::activitySegment, W::rule, calendarEvent,      inboxSummary,
    inboxMessage};

std::string name(const K& kind)
{
    return std::string(kind.id());
}

class DetailSelectionTest : public ::testing::Test {
protected:
    // Builds the whole table on each call, so it uses all five record pointers whatever the kind
    // asked for. Call it only while every record of the fixture is still in the store.
    DetailSelection::Item itemOf(const K& kind)
    {
        const QList<std::pair<K, DetailSelection::Item>> items = {
            {W::task, DetailSelection::of(W::task, task)},
            {W::project, DetailSelection::of(W::project, project)},
            {W::tag, DetailSelection::of(W::tag, tag)},
            {W::activitySegment, DetailSelection::of(W::activitySegment, segment)},
            {W::rule, DetailSelection::of(W::rule, rule)},
            {W::activityApp, DetailSelection::app(QStringLiteral("org.mozilla.firefox"))},
            {calendarEvent,
             DetailSelection::identified(calendarEvent, QStringLiteral("google:e1"))},
            {inboxSummary, DetailSelection::identified(inboxSummary, QStringLiteral("actions"))},
            {inboxMessage,
             DetailSelection::identified(inboxMessage, QStringLiteral("google:ana@x.com:m1"))},
        };
        for (const auto& [itemKind, item] : items)
            if (itemKind == kind)
                return item;
        // Reached by the two creation kinds, which have no record or id to point to. A kind added
        // to `everyKind` but not to the table would also end up here.
        return DetailSelection::creation(kind);
    }

    // Declared before the records because members are initialised in order and each of them is
    // inserted through it.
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
    // Clearing is not symmetric, so each row holds only for its kind being selected last. Tag then
    // rule leaves both, since the rule row omits the tag; rule then tag leaves the tag alone. The
    // creation kinds clear nothing, yet a task selected after them clears both.
    const struct {
        K selected;
        QList<K> clears;
    } cases[] = {
        {W::task,
         {W::tag, W::activityApp, W::rule, W::projectCreation, W::tagCreation, calendarEvent,
          inboxSummary, inboxMessage}},
        {W::project,
         {W::tag, W::activityApp, W::rule, W::projectCreation, W::tagCreation, calendarEvent,
          inboxSummary, inboxMessage}},
        {W::tag,
         {W::task, W::project, W::activitySegment, W::activityApp, W::rule, W::projectCreation,
          W::tagCreation, calendarEvent, inboxSummary, inboxMessage}},
        {W::activitySegment, {W::activityApp, W::rule, calendarEvent, inboxSummary, inboxMessage}},
        {W::activityApp,
         {W::task, W::project, W::tag, W::activitySegment, W::rule, W::projectCreation,
          W::tagCreation, calendarEvent, inboxSummary, inboxMessage}},
        {W::rule,
         {W::task, W::project, W::activitySegment, W::activityApp, calendarEvent, inboxSummary,
          inboxMessage}},
        {calendarEvent,
         {W::task, W::project, W::tag, W::activitySegment, W::activityApp, W::rule,
          W::projectCreation, W::tagCreation, inboxSummary, inboxMessage}},
        {inboxSummary,
         {W::task, W::project, W::tag, W::activitySegment, W::activityApp, W::rule,
          W::projectCreation, W::tagCreation, calendarEvent, inboxMessage}},
        {inboxMessage,
         {W::task, W::project, W::tag, W::activitySegment, W::activityApp, W::rule,
          W::projectCreation, W::tagCreation, calendarEvent, inboxSummary}},
        {W::projectCreation, {}},
        {W::tagCreation, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.selected));
        // What the selected kind keeps stays; each of the others present goes.
        DetailSelection selection;
        for (const K other : everyKind)
            if (other != c.selected && !c.clears.contains(other))
                selection.select(itemOf(other));
        // Read back rather than assumed, because the selections above can displace one another.
        // For project creation every other kind is selected in turn, and the inbox message, coming
        // last, is the only one left.
        QList<K> kept;
        for (const K other : everyKind)
            if (selection.contains(other))
                kept.append(other);
        ASSERT_TRUE(selection.select(itemOf(c.selected)));
        for (const K other : kept)
            EXPECT_TRUE(selection.contains(other)) << "keeps " << name(other);
        // Each cleared kind gets its own selection, since many of them exclude each other and
        // could not all be present at once.
        for (const K other : c.clears) {
            DetailSelection pair;
            pair.select(itemOf(other));
            pair.select(itemOf(c.selected));
            EXPECT_FALSE(pair.contains(other)) << "clears " << name(other);
        }
        EXPECT_TRUE(selection.contains(c.selected));
    }
}

TEST_F(DetailSelectionTest, TheColumnShowsTheFirstKindByPrecedenceAndDeletedRecordsLeave)
{
    DetailSelection selection;
    EXPECT_EQ(selection.shown(), K());
    EXPECT_TRUE(selection.isEmpty());
    selection.select(itemOf(W::activitySegment));
    selection.select(itemOf(W::project));
    selection.select(itemOf(W::task));
    EXPECT_EQ(selection.shown(), W::task);
    EXPECT_FALSE(selection.select(itemOf(W::task))) << "the same item again changes nothing";

    // The deletion is saved before the selection is asked to drop it. The project then shows,
    // being next in precedence, and a second call finds nothing more to drop.
    store.context().remove(task);
    ASSERT_TRUE(store.context().save());
    EXPECT_TRUE(selection.dropDeletedRecords());
    EXPECT_EQ(selection.shown(), W::project);
    EXPECT_FALSE(selection.dropDeletedRecords());

    EXPECT_TRUE(selection.clear(W::project));
    EXPECT_EQ(selection.shown(), W::activitySegment);
    EXPECT_TRUE(selection.clearAll());
    EXPECT_FALSE(selection.clearAll());
}

// Of any two kinds that can stand together, the column shows the one earlier in `everyKind`.
TEST_F(DetailSelectionTest, OfTwoKindsSelectedTogetherTheColumnShowsTheEarlier)
{
    // Runs every pair in both orders, so recency cannot pass for precedence: a task then project
    // creation must still show the task, positions 0 and 3.
    for (qsizetype first = 0; first < everyKind.size(); ++first) {
        for (qsizetype second = 0; second < everyKind.size(); ++second) {
            DetailSelection selection;
            selection.select(itemOf(everyKind[first]));
            selection.select(itemOf(everyKind[second]));
            // Skips a kind paired with itself and pairs where the second selection cleared the
            // first, as no two kinds are left to compare.
            if (first == second || !selection.contains(everyKind[first]))
                continue;
            SCOPED_TRACE(name(everyKind[first]) + " then " + name(everyKind[second]));
            EXPECT_EQ(selection.shown(), everyKind[std::min(first, second)]);
        }
    }
}
