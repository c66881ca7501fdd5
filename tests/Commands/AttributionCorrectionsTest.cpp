#include "Commands/AttributionCorrections.h"
#include "AttributionWorkbench.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Tasks/IssueTask.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

class AttributionCorrectionsTest : public ::testing::Test {
protected:
    // A segment the user assigned by hand: task, project, active task, 0.9, accepted.
    ActivitySegment* assignedSegment()
    {
        ActivitySegment::Fields fields = bench.segmentFields();
        fields.task = task;
        fields.project = project;
        fields.attributionMethodRawValue = rawValue(AttributionMethod::activeTask);
        fields.confidence = 0.9;
        fields.reviewStatus = rawValue(ActivityReviewStatus::accepted);
        return bench.segment(fields);
    }
    QList<AttributionCorrection*> corrections()
    {
        return bench.store.context().fetch<AttributionCorrection>();
    }

    TestSupport::AttributionWorkbench bench;
    Project* project = bench.records.project(QStringLiteral("Horavist"));
    IssueTask* task = bench.records.task(QStringLiteral("Privacidade"), project);
    const QDateTime correctedAt = TestSupport::AttributionWorkbench::workbenchStart.addSecs(900);
};

} // namespace

TEST_F(AttributionCorrectionsTest, AChangeIsRecordedWithBothSidesAndTheSegmentIsLeftAlone)
{
    ActivitySegment* segment = assignedSegment();
    IssueTask* other = bench.records.task(QStringLiteral("Outra"));
    recordAttributionCorrection(*segment, other, nullptr, AttributionMethod::aiInference, 1.5,
                                ActivityReviewStatus::needsReview,
                                QStringLiteral("manual_assignment"), bench.store.context(),
                                correctedAt);
    ASSERT_EQ(corrections().size(), 1);
    const AttributionCorrection* made = corrections().first();
    EXPECT_EQ(made->segment(), segment);
    EXPECT_EQ(made->previousTask(), task);
    EXPECT_EQ(made->previousProject(), project);
    EXPECT_EQ(made->previousMethodRawValue(), "active_task");
    EXPECT_EQ(made->previousReviewStatus(), "accepted");
    EXPECT_DOUBLE_EQ(made->previousConfidence(), 0.9);
    EXPECT_EQ(made->newTask(), other);
    EXPECT_EQ(made->newProject(), nullptr);
    EXPECT_EQ(made->newMethodRawValue(), "ai_inference");
    EXPECT_EQ(made->newReviewStatus(), "needs_review");
    EXPECT_DOUBLE_EQ(made->newConfidence(), 1.0);
    EXPECT_EQ(made->reason(), "manual_assignment");
    EXPECT_EQ(made->createdAt(), correctedAt);
    EXPECT_EQ(segment->task(), task) << "recording does not change the segment";
}

TEST_F(AttributionCorrectionsTest, OnlyARealChangeIsRecorded)
{
    const struct {
        const char* what;
        double confidence;
        bool recorded;
    } cases[] = {
        {"within a ten-thousandth", 0.90005, false},
        {"a thousandth apart", 0.901, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActivitySegment* segment = assignedSegment();
        const qsizetype before = corrections().size();
        recordAttributionCorrection(*segment, task, project, AttributionMethod::activeTask,
                                    c.confidence, ActivityReviewStatus::accepted,
                                    QStringLiteral("review_status_change"), bench.store.context(),
                                    correctedAt);
        EXPECT_EQ(corrections().size() - before, c.recorded ? 1 : 0);
    }

    ActivitySegment::Fields fields = bench.segmentFields();
    fields.attributionMethodRawValue = QStringLiteral("adivinhado");
    fields.confidence = 1.0;
    ActivitySegment* odd = bench.segment(fields);
    recordAttributionCorrection(*odd, nullptr, nullptr, AttributionMethod::unassigned, 1.5,
                                ActivityReviewStatus::pending, QStringLiteral("manual_assignment"),
                                bench.store.context(), correctedAt);
    ASSERT_EQ(corrections().size(), 2) << "1.5 is compared before it is clamped";
    EXPECT_EQ(corrections().last()->previousMethodRawValue(), "unassigned");
}

TEST_F(AttributionCorrectionsTest, ClearingResetsTheSegmentWithoutARecord)
{
    ActivitySegment* segment = assignedSegment();
    clearSegmentAssignment(*segment, correctedAt);
    EXPECT_EQ(segment->task(), nullptr);
    EXPECT_EQ(segment->project(), nullptr);
    EXPECT_EQ(segment->attributionMethodRawValue(), "unassigned");
    EXPECT_DOUBLE_EQ(segment->confidence(), 0);
    EXPECT_EQ(segment->reviewStatus(), "pending");
    EXPECT_EQ(segment->updatedAt(), correctedAt);
    EXPECT_TRUE(corrections().isEmpty());
}
