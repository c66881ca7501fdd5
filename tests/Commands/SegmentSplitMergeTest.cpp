/*
 * Decides which neighbouring activity segments may merge, what a merge or a split writes, and when
 * either is refused. The tests build closed spans on one day, insert them through the bench where
 * a store is needed, run one command with a fixed edit time and read the same records back. A
 * merge keeps the earlier record and removes the later one; a split does the reverse, shortening
 * the given record and returning a new one for the rest. Refusals are checked by what stays
 * unchanged as well as by the answer.
 */
#include "Commands/SegmentSplitMerge.h"
#include "AttributionWorkbench.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

// Lies after the start and end of each span built below, so a stamp equal to it can only come from
// the command's edit time.
const QDateTime reshapedAt = TestSupport::utc(2026, 3, 9, 20);

class SegmentReshapeTest : public ::testing::Test {
protected:
    // Closed, from `start` to `end`, with the duration of that span.
    ActivitySegment::Fields span(const QDateTime& start, const QDateTime& end)
    {
        // The length is stored beside the two ends and is not derived from them on reading, so all
        // three are set together here; a test that wants them to disagree overwrites the duration
        // afterwards.
        ActivitySegment::Fields fields = bench.segmentFields(start);
        fields.endedAt = end;
        fields.durationMilliseconds = start.msecsTo(end);
        return fields;
    }
    // Fixes the day so that a test names only the time: at(10, 30, 3) is three seconds past half
    // past ten.
    QDateTime at(int hour, int minute, int second = 0, int msec = 0)
    {
        return TestSupport::utc(2026, 3, 9, hour, minute, second, msec);
    }

    TestSupport::AttributionWorkbench bench;
};

} // namespace

TEST_F(SegmentReshapeTest, NeighboursOfOneActivityMergeAcrossAShortGap)
{
    const QUuid profile = QUuid::createUuid();
    // The gap moves only the start of the second span, whose end stays at 11:00. A gap of -1
    // starts it at 10:29:59.999, one millisecond inside the first. `change` runs last and may
    // alter either side.
    const auto pair = [&](qint64 gapMilliseconds, auto change) {
        ActivitySegment::Fields first = span(at(10, 0), at(10, 30));
        ActivitySegment::Fields second = span(at(10, 30).addMSecs(gapMilliseconds), at(11, 0));
        change(first, second);
        return std::pair{first, second};
    };
    const auto same = [](ActivitySegment::Fields&, ActivitySegment::Fields&) {};
    // Without a profile a gap of 5000 ms still merges and 5001 does not. With a profile 500 ms is
    // already too much and only the touching pair passes, so the tolerance depends on the profile.
    const struct {
        const char* what;
        std::pair<ActivitySegment::Fields, ActivitySegment::Fields> segments;
        std::optional<QUuid> profile;
        bool mergeable;
    } cases[] = {
        {"five seconds apart", pair(5000, same), std::nullopt, true},
        {"just over five seconds", pair(5001, same), std::nullopt, false},
        {"overlapping", pair(-1, same), std::nullopt, false},
        {"with a profile, half a second", pair(500, same), profile, false},
        {"with a profile, touching", pair(0, same), profile, true},
        {"other path and confidence",
         pair(0,
              [](auto&, auto& second) {
                  // Path and confidence may differ without blocking a merge, unlike the domain and
                  // the review status in the cases below.
                  second.pathSanitized = QStringLiteral("/outro");
                  second.confidence = 0.3;
              }),
         std::nullopt, true},
        {"one without a domain", pair(0, [](auto&, auto& second) { second.domain = std::nullopt; }),
         std::nullopt, false},
        {"other review status",
         pair(0, [](auto&, auto& second) { second.reviewStatus = QStringLiteral("accepted"); }),
         std::nullopt, false},
        {"second still open", pair(0, [](auto&, auto& second) { second.endedAt = std::nullopt; }),
         std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither segment enters a store: the decision rests on the fields of the two records
        // alone.
        ActivitySegment first(c.segments.first);
        ActivitySegment second(c.segments.second);
        // Both get the same value, so a refusal in a profile case comes from the gap and not from
        // two differing profiles.
        first.setUsageProfileID(c.profile);
        second.setUsageProfileID(c.profile);
        EXPECT_EQ(canMergeSegments(first, second), c.mergeable);
    }
}

TEST_F(SegmentReshapeTest, MergingKeepsTheFirstWithBothDurationsRulesAndCorrections)
{
    ActivitySegment::Fields firstFields = span(at(10, 0), at(10, 30));
    firstFields.appliedAttributionRuleIDsRawValue = QStringLiteral(R"(["A"])");
    // Starts three seconds after the first ends. The stored lengths add up to 1,800,000 +
    // 1,797,000 = 3,597,000 ms, while 10:00 to 11:00 would be 3,600,000.
    ActivitySegment::Fields secondFields = span(at(10, 30, 3), at(11, 0));
    secondFields.appliedAttributionRuleIDsRawValue = QStringLiteral(R"(["B"])");
    ActivitySegment* first = bench.segment(firstFields);
    ActivitySegment* second = bench.segment(secondFields);
    // Points at the segment that the merge removes, so it has to be moved to the surviving one to
    // keep its link.
    auto* moved =
        bench.store.insert<AttributionCorrection>(AttributionCorrection::Fields{.segment = second});

    EXPECT_TRUE(mergeSegments(*first, *second, bench.store.context(), reshapedAt));
    EXPECT_EQ(first->startedAt(), at(10, 0));
    EXPECT_EQ(first->endedAt(), at(11, 0));
    EXPECT_EQ(first->durationMilliseconds(), 3'597'000) << "the gap is not counted";
    EXPECT_EQ(first->appliedAttributionRuleIDs(), (QSet<QString>{"A", "B"}));
    EXPECT_EQ(first->updatedAt(), reshapedAt);
    EXPECT_EQ(moved->segment(), first);
    ASSERT_TRUE(bench.store.context().save().ok());
    EXPECT_EQ(bench.store.context().fetch<ActivitySegment>(), QList<ActivitySegment*>{first});
}

TEST_F(SegmentReshapeTest, AMergeThatCannotReadTheCorrectionsChangesNothing)
{
    ActivitySegment* first = bench.segment(span(at(10, 0), at(10, 30)));
    ActivitySegment* second = bench.segment(span(at(10, 30), at(11, 0)));
    // Starts 90 minutes after the first ends. mergeSegments applies the merge rule itself and does
    // not rely on the caller having asked first.
    ActivitySegment* apart = bench.segment(span(at(12, 0), at(12, 30)));
    EXPECT_FALSE(mergeSegments(*first, *apart, bench.store.context(), reshapedAt));
    // Set only after the refused merge, so the failure meets a pair that touches and would
    // otherwise merge.
    bench.store.context().failNextFetch(QStringLiteral("disco"));
    EXPECT_FALSE(mergeSegments(*first, *second, bench.store.context(), reshapedAt));
    // A merge that wrote before reading would already have moved this end to 11:00.
    EXPECT_EQ(first->endedAt(), at(10, 30));
    EXPECT_FALSE(second->isDeleted());
}

TEST_F(SegmentReshapeTest, SplittingCutsAtTheMomentAndCopiesTheRest)
{
    IssueTask* task = bench.records.task();
    ActivitySegment::Fields fields = span(at(10, 0), at(11, 0));
    fields.durationMilliseconds = 1000; // the stored length plays no part
    fields.task = task;
    fields.reviewStatus = QStringLiteral("accepted");
    // A raw text that the typed method does not know. The copy goes through the typed value, so
    // the second half gets the fallback and not this text.
    fields.attributionMethodRawValue = QStringLiteral("estranho");
    fields.userGroupingID = QStringLiteral("grupo");
    fields.appliedAttributionRuleIDsRawValue = QStringLiteral(R"(["A"])");
    ActivitySegment* segment = bench.segment(fields);
    segment->setUsageProfileID(QUuid::createUuid());

    // The given segment becomes the earlier half in place; the returned one is the later half. The
    // lengths come from the cut: 20 minutes are 1,200,000 ms and 40 minutes are 2,400,000.
    ActivitySegment* second = splitSegment(*segment, at(10, 20), bench.store.context(), reshapedAt);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(segment->endedAt(), at(10, 20));
    EXPECT_EQ(segment->durationMilliseconds(), 1'200'000);
    EXPECT_EQ(segment->updatedAt(), reshapedAt);
    EXPECT_EQ(second->startedAt(), at(10, 20));
    EXPECT_EQ(second->endedAt(), at(11, 0));
    EXPECT_EQ(second->durationMilliseconds(), 2'400'000);
    EXPECT_EQ(second->appName(), segment->appName());
    EXPECT_EQ(second->windowTitleSanitized(), segment->windowTitleSanitized());
    EXPECT_EQ(second->pathSanitized(), segment->pathSanitized());
    EXPECT_EQ(second->task(), task);
    EXPECT_EQ(second->reviewStatus(), "accepted");
    EXPECT_EQ(second->attributionMethodRawValue(), "unassigned") << "typed, then stored";
    EXPECT_EQ(second->userGroupingID(), "grupo");
    EXPECT_EQ(second->usageProfileID(), segment->usageProfileID());
    EXPECT_EQ(second->appliedAttributionRuleIDs(), QSet<QString>{"A"});
    EXPECT_EQ(second->createdAt(), reshapedAt);

    ActivitySegment* open = bench.segment(bench.segmentFields(at(12, 0)));
    open->setEndedAt(std::nullopt);
    // The segment now runs from 10:00 to 10:20, so these are its start, its end and a moment
    // before it: a cut must fall strictly inside.
    for (const QDateTime& moment : {at(10, 0), at(10, 20), at(9, 0)})
        EXPECT_EQ(splitSegment(*segment, moment, bench.store.context(), reshapedAt), nullptr);
    // A segment without an end cannot be cut, even at a moment after its start.
    EXPECT_EQ(splitSegment(*open, at(12, 1), bench.store.context(), reshapedAt), nullptr);
    // The two halves and the open segment; the refused cuts inserted nothing.
    EXPECT_EQ(bench.store.context().fetchCount<ActivitySegment>(), 3);
}
