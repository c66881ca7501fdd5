// Every instant a record is stamped with comes from the clock of the context it belongs to:
// the creation instants it joins without, and the updatedAt its typed mutators write. The
// clock stands still in these tests, so a stamp from the wall clock shows as a mismatch.
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Routines/WellnessCheckIn.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Platform/Core/Clock.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

// The two instants lie one hour apart, so a setter that leaves updatedAt at 08:15 and one that
// writes 09:15 can't be confused. Neither instant can come from a wall clock except by chance.
const QDateTime insertedAt = TestSupport::utc(2031, 7, 1, 8, 15);
const QDateTime changedAt = insertedAt.addSecs(3600);

template <class T> class RecordInsertionStamps : public ::testing::Test {
};

using StampedRecords =
    ::testing::Types<ActiveTaskSession, ActivityAppUsageAggregate, ActivitySegment,
                     ActivityTrackingEvent, AppNotification, AppSettings, AttributionCorrection,
                     AttributionRule, BibleStudyNote, BibleVerseHighlight, IssueEventLog, IssueTask,
                     Project, ProjectRepository, RuleExecutionEvent, SavedTaskFilter, TagDefinition,
                     TaskChecklistItem, TaskComment, WellnessCheckIn>;

// Googletest calls GetName once for each type in the list and puts the result in the test's name,
// so a failure reads as the entity's stored name and not as an index. Two entities with the same
// name would give two suites one name.
class StampedRecordName {
public:
    template <class T> static std::string GetName(int) { return T::entity().name.toStdString(); }
};

} // namespace

TYPED_TEST_SUITE(RecordInsertionStamps, StampedRecords, StampedRecordName);

TYPED_TEST(RecordInsertionStamps, ARecordMadeWithoutInstantsGetsTheContextsInstantForEach)
{
    // Each type gets a store of its own, and the clock must be set before the insert because
    // joining the context is what stamps the record.
    TestSupport::TestStore store;
    const Platform::ManualClock clock(insertedAt);
    store.context().setClock(clock);
    // This record never joins a context, so it shows what the instants hold before anyone supplies
    // a clock.
    const TypeParam made;
    auto* record = store.insert<TypeParam>();

    int instants = 0;
    for (const auto& attribute : TypeParam::entity().attributes) {
        // Only attributes whose default is made per record and stored as an INTEGER are taken for
        // instants here. A per-record default of another SQL type is passed over, as it can't be
        // compared with insertedAt.
        if (!attribute.perRecordDefault || attribute.sqlType != QLatin1String("INTEGER"))
            continue;
        SCOPED_TRACE(attribute.name.toStdString());
        EXPECT_TRUE(attribute.value(made).isNull()) << "a record out of any store has no instant";
        EXPECT_EQ(attribute.value(*record).toDateTime(), insertedAt);
        ++instants;
    }
    // Without this count the test would pass for an entity in which the filter finds nothing, such
    // as after a change of the instants' SQL type.
    EXPECT_GT(instants, 0);
}

namespace {

// One typed change of a record inserted from `fields`, and the record's updatedAt.
struct MutatorCase {
    const char* name;
    // The three functions hide the record's type, so that changes to different models fit in one
    // list and run through one loop.
    std::function<Store::PersistentModel*(TestSupport::TestStore&)> insert;
    std::function<void(Store::PersistentModel&)> change;
    std::function<QDateTime(const Store::PersistentModel&)> updatedAt;
};

template <class T>
MutatorCase mutatorCase(const char* name, std::function<void(T&)> change,
                        typename T::Fields fields = {})
{
    // The fields and the change are captured by value because the case outlives this call. The
    // casts to T hold only because the same case's insert made the record as a T.
    return {name, [fields](TestSupport::TestStore& s) { return s.insert<T>(fields); },
            [change](Store::PersistentModel& r) { change(static_cast<T&>(r)); },
            [](const Store::PersistentModel& r) { return static_cast<const T&>(r).updatedAt(); }};
}

} // namespace

TEST(RecordMutatorStamps, TypedChangesStampUpdatedAtByTheContextsClock)
{
    // Each change must really alter the record. The settings case therefore starts with "casa"
    // pinned: removing a tag that isn't pinned leaves updatedAt as it was.
    const QList<MutatorCase> cases{
        mutatorCase<IssueTask>("task priority",
                               [](IssueTask& t) { t.setPriority(TaskPriority::urgent); }),
        mutatorCase<IssueTask>("task execution status",
                               [](IssueTask& t) { t.setExecutionStatus(ExecutionStatus::doing); }),
        mutatorCase<ActivitySegment>(
            "segment attribution method",
            [](ActivitySegment& s) { s.setAttributionMethod(AttributionMethod::manualTimer); }),
        mutatorCase<ActivitySegment>(
            "segment review status",
            [](ActivitySegment& s) { s.setTypedReviewStatus(ActivityReviewStatus::accepted); }),
        mutatorCase<AttributionRule>("rule logic",
                                     [](AttributionRule& r) { r.setLogic(RuleLogic::any); }),
        mutatorCase<AttributionRule>("rule switch",
                                     [](AttributionRule& r) { r.switchEnabled(false); }),
        mutatorCase<AppSettings>(
            "pinned tag removed", [](AppSettings& a) { a.removePinnedTag(QStringLiteral("casa")); },
            AppSettings::Fields{.pinnedTagsRaw = QStringLiteral("casa")}),
        mutatorCase<BibleVerseHighlight>(
            "highlight colour",
            [](BibleVerseHighlight& h) { h.setColor(BibleHighlightColor::blue); }),
        mutatorCase<BibleStudyNote>(
            "note references",
            [](BibleStudyNote& n) { n.setReferenceIDs({QStringLiteral("GEN.1.1")}); }),
        mutatorCase<BibleStudyNote>(
            "note highlight", [](BibleStudyNote& n) { n.setHighlight(BibleHighlightColor::blue); }),
    };
    for (const MutatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store and clock for each case keep one change from stamping the record of the
        // next.
        TestSupport::TestStore store;
        Platform::ManualClock clock(insertedAt);
        store.context().setClock(clock);
        Store::PersistentModel* record = c.insert(store);
        // The start value is asserted first, since a record already off insertedAt would make the
        // later comparison say nothing about the change.
        ASSERT_EQ(c.updatedAt(*record), insertedAt);
        // The context follows the clock it was given, so moving the clock after the insert is
        // enough and setClock isn't called again.
        clock.set(changedAt);
        c.change(*record);
        EXPECT_EQ(c.updatedAt(*record), changedAt);
    }
}

TEST(RecordMutatorStamps, CompletingATaskStampsItsCompletionByTheContextsClock)
{
    TestSupport::TestStore store;
    Platform::ManualClock clock(insertedAt);
    store.context().setClock(clock);
    auto* task = store.insert<IssueTask>();
    // The hour between insert and completion separates the stamps: completedAt and updatedAt must
    // both be 09:15 while createdAt stays at 08:15.
    clock.set(changedAt);
    task->setExecutionStatus(ExecutionStatus::done);
    EXPECT_EQ(task->completedAt(), changedAt);
    EXPECT_EQ(task->updatedAt(), changedAt);
    EXPECT_EQ(task->createdAt(), insertedAt) << "the creation stays";
}
