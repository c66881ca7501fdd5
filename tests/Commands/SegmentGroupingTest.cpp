/*
 * Checks that segments can be grouped by hand under a given identifier, ungrouped again, or
 * grouped automatically by the task they share. Both ways of grouping need at least two segments,
 * and those left out keep the grouping they had.
 */
#include "Commands/SegmentGrouping.h"
#include "AttributionWorkbench.h"
#include "Model/Tasks/IssueTask.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {
const QDateTime groupedAt = TestSupport::utc(2026, 3, 9, 21);
} // namespace

TEST(SegmentGrouping, GroupsAreMadeByHandOrByTask)
{
    TestSupport::AttributionWorkbench bench;
    ActivitySegment* lone = bench.segment();
    EXPECT_FALSE(groupActivitySegments({lone}, QStringLiteral("G"), groupedAt));
    EXPECT_EQ(lone->userGroupingID(), std::nullopt);

    const QList<ActivitySegment*> three{bench.segment(), bench.segment(), bench.segment()};
    EXPECT_TRUE(groupActivitySegments(three, QStringLiteral("G"), groupedAt));
    for (const ActivitySegment* s : three) {
        EXPECT_EQ(s->userGroupingID(), "G");
        EXPECT_EQ(s->updatedAt(), groupedAt);
    }
    ungroupActivitySegments(three, groupedAt.addSecs(1));
    for (const ActivitySegment* s : three)
        EXPECT_EQ(s->userGroupingID(), std::nullopt);

    IssueTask* a = bench.records.task(QStringLiteral("A"));
    IssueTask* b = bench.records.task(QStringLiteral("B"));
    IssueTask* deleted = bench.records.task(QStringLiteral("Apagada"));
    QList<ActivitySegment*> mixed;
    // The cast is needed because a braced list in a range-for must have a single element type.
    // Only task a has several segments and still exists.
    for (IssueTask* task : {a, b, a, static_cast<IssueTask*>(nullptr), a, deleted, deleted}) {
        ActivitySegment::Fields fields = bench.segmentFields();
        fields.task = task;
        fields.userGroupingID = QStringLiteral("antes");
        mixed.append(bench.segment(fields));
    }
    bench.store.context().remove(deleted);
    // Counts regrouped segments, not groups: a's three. The pair on the removed task does not
    // qualify.
    EXPECT_EQ(groupActivitySegmentsByTask(mixed, groupedAt), 3);
    const QString taskGroup = "task:" + a->stableID();
    // The old "antes" is overwritten for a's segments and kept for the others.
    const QList<std::optional<QString>> groups{taskGroup, "antes", taskGroup, "antes",
                                               taskGroup, "antes", "antes"};
    for (int i = 0; i < mixed.size(); ++i)
        EXPECT_EQ(mixed[i]->userGroupingID(), groups[i]) << i;
    EXPECT_EQ(groupActivitySegmentsByTask({mixed[1]}, groupedAt), 0);
}
