/*
 * Tests SegmentReviewModel with the fixture in the role of the window that carries out its
 * requests. A choice made on the model comes back through the writer overrides, which only record
 * assignments and marks but really split and merge segments in the store. show() is the way a
 * segment reaches the review: it saves, selects the segment on the host and reloads. Tests that
 * change a segment directly call show() before reading the review.
 */
#include "ActivityScreens/SegmentReviewModel.h"
#include "ActivityScreensTestHost.h"
#include "ActivityScreensTestSegments.h"
#include "Commands/SegmentSplitMerge.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Platform/Core/Result.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

using ActivityScreensTesting::activityClock;
using ActivityScreensTesting::trackedSegment;

namespace {

// What the review asked the host to write.
struct AssignCall {
    // The segment itself is not kept, so the tests compare what was asked for, not which segment
    // it was asked for.
    IssueTask* task;
    Project* project;
    AttributionMethod method;
    double confidence;
    ActivityReviewStatus status;
};

// The window's side of the review: assignments and marks are recorded, splits and merges run
// on the store, a split shows its second piece as the window would, and the merge candidate is
// the one the test names.
class SegmentReviewModelTest : public ::testing::Test, protected ActivitySegmentWriter {
protected:
    // The segment stays as it was. After a choice the review therefore still reads the old values,
    // which the slider test relies on.
    void assignSegment(ActivitySegment*, IssueTask* task, Project* project,
                       AttributionMethod method, double confidence,
                       ActivityReviewStatus status) override
    {
        calls.append({task, project, method, confidence, status});
    }
    // Does nothing and leaves no record. The case with neither project nor task must therefore
    // arrive through assignSegment, or its count of one call fails.
    void clearSegmentAssignment(ActivitySegment*) override {}
    void markSegmentReviewStatus(ActivitySegment*, ActivityReviewStatus status) override
    {
        marked = status;
    }
    // Runs while the review is still inside its own split(). On success show() selects the new
    // piece and reloads the review before control returns there, so the model has to cope with its
    // segment changing during the call. A null piece means the split was refused and leaves the
    // selection alone.
    bool splitSegment(ActivitySegment* segment, const QDateTime& moment) override
    {
        ActivitySegment* piece =
            IssueCommands::splitSegment(*segment, moment, store.context(), activityClock);
        if (piece)
            show(piece);
        return piece != nullptr;
    }
    // Dereferences the candidate, so a merge may be requested only once a test has named one.
    // Unlike a split, it does not show anything afterwards.
    bool mergeSegment(ActivitySegment* segment, ActivitySegment* candidate) override
    {
        return IssueCommands::mergeSegments(*segment, *candidate, store.context(), activityClock);
    }
    ActivitySegment* mergeCandidate(const ActivitySegment&) const override { return candidate; }

    // The window selects `segment`, with what the store holds once saved.
    void show(ActivitySegment* segment)
    {
        // A failed save returns from this helper only: the segment is then not selected, and the
        // calling test carries on with the failure noted.
        ASSERT_TRUE(store.context().save());
        screens.host.setSelectedActivitySegment(segment);
        review.reload();
    }

    // The order of these members matters. The store comes first because the helpers are built on
    // it, and the review comes last because it takes the host, the records and the fixture itself
    // as its writer.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, activityClock};
    ActivityScreensTesting::ScreenRecords screens{store};
    QList<AssignCall> calls;
    // Empty until the review marks a status, which sets "never marked" apart from every real
    // status.
    std::optional<ActivityReviewStatus> marked;
    ActivitySegment* candidate = nullptr;
    SegmentReviewModel review{screens.host, screens.records, *this};
};

TEST_F(SegmentReviewModelTest, EachChoiceAsksForOneAssignmentWithItsRules)
{
    // Different from the project already on the segment, so the first case shows that the task's
    // own project wins.
    Project* taskProject = records.project(QStringLiteral("Do contrato"));
    Project* kept = records.project(QStringLiteral("Atual"));
    IssueTask* withProject = records.task(QStringLiteral("Contrato"), taskProject);
    IssueTask* bare = records.task(QStringLiteral("Solta"));
    // Choosing a task, or none, always expects confidence 1.0, the manual method and acceptance.
    // Choosing a project raises the confidence to at least 0.85: 0.4 becomes 0.85, while 0.95
    // stays. It replaces the method only when that was "unassigned", so an AI inference keeps its
    // own. With neither project nor task the confidence drops to 0.0 and the status is pending. A
    // change of method alone leaves the confidence at 0.3.
    const struct {
        const char* label;
        IssueTask* segmentTask;
        Project* segmentProject;
        const char* method;
        double confidence;
        // Applied to the fixture's review once the segment is shown. The null string passed by
        // some rows is the choice of no task or no project.
        std::function<void(SegmentReviewModel&)> choose;
        AssignCall expected;
    } cases[] = {
        {"task with a project",
         nullptr,
         kept,
         "unassigned",
         0.2,
         [&](auto& r) { r.chooseTask(withProject->stableID()); },
         {withProject, taskProject, AttributionMethod::manualTimer, 1.0,
          ActivityReviewStatus::accepted}},
        {"task without one keeps the project",
         nullptr,
         kept,
         "unassigned",
         0.2,
         [&](auto& r) { r.chooseTask(bare->stableID()); },
         {bare, kept, AttributionMethod::manualTimer, 1.0, ActivityReviewStatus::accepted}},
        {"no task",
         withProject,
         kept,
         "deterministic_rule",
         0.9,
         [](auto& r) { r.chooseTask(QString()); },
         {nullptr, kept, AttributionMethod::manualTimer, 1.0, ActivityReviewStatus::accepted}},
        {"project raises the confidence",
         nullptr,
         nullptr,
         "unassigned",
         0.4,
         [&](auto& r) { r.chooseProject(kept->stableID()); },
         {nullptr, kept, AttributionMethod::manualTimer, 0.85, ActivityReviewStatus::accepted}},
        {"project keeps a higher one",
         bare,
         nullptr,
         "ai_inference",
         0.95,
         [&](auto& r) { r.chooseProject(kept->stableID()); },
         {bare, kept, AttributionMethod::aiInference, 0.95, ActivityReviewStatus::accepted}},
        {"no project and no task",
         nullptr,
         kept,
         "unassigned",
         0.6,
         [](auto& r) { r.chooseProject(QString()); },
         {nullptr, nullptr, AttributionMethod::manualTimer, 0.0, ActivityReviewStatus::pending}},
        {"method only",
         bare,
         kept,
         "unassigned",
         0.3,
         [](auto& r) { r.chooseMethod(AttributionMethod::calendarMatch); },
         {bare, kept, AttributionMethod::calendarMatch, 0.3, ActivityReviewStatus::pending}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new segment for each case, so values set by one row cannot leak into the next.
        ActivitySegment* segment = trackedSegment(store, {"", "Editor", 30, 10, c.segmentTask});
        segment->setProject(c.segmentProject);
        segment->setAttributionMethodRawValue(QString::fromUtf8(c.method));
        segment->setConfidence(c.confidence);
        show(segment);
        // Emptied after show() so that the count below covers the choice alone.
        calls.clear();
        c.choose(review);
        // Fatal on purpose, since the checks below read the first entry.
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].task, c.expected.task);
        EXPECT_EQ(calls[0].project, c.expected.project);
        EXPECT_EQ(calls[0].method, c.expected.method);
        EXPECT_DOUBLE_EQ(calls[0].confidence, c.expected.confidence);
        EXPECT_EQ(calls[0].status, c.expected.status);
    }
}

TEST_F(SegmentReviewModelTest, TheSliderRecordsOnlyOnRelease)
{
    ActivitySegment* segment = trackedSegment(store, {"", "Editor", 30, 10});
    segment->setConfidence(0.5);
    show(segment);
    // A release without a drag before it must not record anything, not even the unchanged value.
    review.endConfidenceDrag();
    EXPECT_TRUE(calls.isEmpty());
    review.dragConfidence(0.7);
    // While dragging, the shown confidence runs ahead of the segment, and no assignment is
    // requested yet.
    EXPECT_EQ(review.shownConfidence(), 0.7);
    EXPECT_TRUE(calls.isEmpty());
    review.endConfidenceDrag();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].confidence, 0.7);
    // The release ends the drag, so the segment's own value shows again. It is still 0.5 because
    // the fixture only recorded the request for 0.7.
    EXPECT_EQ(review.shownConfidence(), 0.5);
    review.chooseReviewStatus(ActivityReviewStatus::rejected);
    EXPECT_EQ(marked, ActivityReviewStatus::rejected);
}

TEST_F(SegmentReviewModelTest, RowsAndCorrectionsReadWhatWasRecorded)
{
    ActivitySegment* open = trackedSegment(store, {"com.x", "X", 30});
    show(open);
    QStringList labels;
    for (const auto& row : review.segmentRows())
        labels << row.first;
    // An open segment has no row for its end, and its missing window title reads as a placeholder
    // in the last row.
    EXPECT_EQ(labels, (QStringList{"App", "Identificador do app", "Início", "Duração", "Janela"}));
    EXPECT_EQ(review.segmentRows().last().second, "Sem título");

    open->setEndedAt(activityClock);
    // Set, but to a null string. Together with the end and the path it takes the rows from 5 to 8.
    open->setDomain(QString());
    open->setPathSanitized(QStringLiteral("/a"));
    show(open);
    EXPECT_EQ(review.segmentRows().size(), 8);

    IssueTask* task = records.task(QStringLiteral("Contrato"));
    QList<AttributionCorrection*> corrections;
    // Two more than the review shows, so the check below proves the list is cut to five.
    for (int i = 0; i < 7; ++i)
        corrections << store.insert<AttributionCorrection>(AttributionCorrection::Fields{
            .segment = open, .newTask = task, .reason = QStringLiteral("manual_assignment")});
    show(open);
    EXPECT_EQ(review.shownCorrectionList().size(), 5);
    // Neither the old task nor any project was given, so the left side reads as unassigned.
    EXPECT_EQ(SegmentReviewModel::correctionSummary(*corrections[0]),
              "Atribuição manual: Não atribuído → Contrato");
    store.context().remove(task);
    EXPECT_EQ(SegmentReviewModel::correctionSummary(*corrections[0]),
              "Atribuição manual: Não atribuído → Não atribuído")
        << "a deleted task counts as none";
}

TEST_F(SegmentReviewModelTest, ASplitShowsTheSecondPieceWithItsOwnMidpoint)
{
    ActivitySegment* open = trackedSegment(store, {"", "Editor", 30});
    show(open);
    EXPECT_EQ(review.splitRangeDescription(), "Segmento aberto");
    EXPECT_EQ(review.splitFraction(), std::nullopt);
    // Without an end there is no midpoint, so the split date falls back to the start, where a
    // split is not allowed.
    EXPECT_EQ(review.splitDate(), open->startedAt());
    EXPECT_FALSE(review.canSplit());

    ActivitySegment* closed = trackedSegment(store, {"", "Editor", 10, 1});
    // The segment is 60 seconds long, so the proposed split is its midpoint: 30 seconds in, at
    // fraction 0.5.
    closed->setDurationMilliseconds(60'000);
    show(closed);
    EXPECT_EQ(review.splitDate(), closed->startedAt().addSecs(30));
    EXPECT_EQ(review.splitFraction(), 0.5);
    // Both ends are excluded, because a split there would leave a piece without any length.
    for (const QDateTime& outside :
         {closed->startedAt(), *closed->endedAt(), closed->startedAt().addSecs(-5)}) {
        review.setSplitDate(outside);
        EXPECT_FALSE(review.canSplit());
    }
    // The last date tried lies 5 seconds before the start. The fraction is held at 0.0 instead of
    // going negative.
    EXPECT_EQ(review.splitFraction(), 0.0);
    review.setSplitDate(closed->startedAt().addSecs(30));
    review.split();
    EXPECT_EQ(review.operationMessage(), "Segmento dividido.");
    ASSERT_NE(&review.segment(), closed);
    // The second piece runs from 30 to 60 seconds, so it lasts 30,000 ms and its own midpoint is
    // 45 seconds after the original start.
    EXPECT_EQ(review.segment().durationMilliseconds(), 30'000);
    EXPECT_EQ(review.splitDate(), closed->startedAt().addSecs(45));

    // Taken before show(closed), which makes the review's segment the first piece again.
    candidate = &review.segment();
    show(closed);
    ASSERT_TRUE(review.mergeCandidateStart());
    review.merge();
    EXPECT_EQ(review.operationMessage(), "Segmentos mesclados.");
    // The two halves of 30,000 ms are added back together in the first piece.
    EXPECT_EQ(closed->durationMilliseconds(), 60'000);

    // Starts and ends at the same moment, so there is no length to divide by: the fraction is
    // absent, not zero.
    ActivitySegment* same = trackedSegment(store, {"", "Editor", 5, 0});
    show(same);
    EXPECT_EQ(review.splitFraction(), std::nullopt);
    EXPECT_FALSE(review.canSplit());
}

} // namespace
