// A record made empty and one made from empty fields must be the same row: both are written
// to a real store and read back. Values each record draws for itself (a new UUID, the clock)
// only have to be there.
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
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The fixture is empty because a typed suite needs a class template to instantiate. The record
// type reaches the test body as TypeParam, so adding a record to the list below is enough to cover
// it.
template <class T> class RecordDefaults : public ::testing::Test {
};

using Records =
    ::testing::Types<ActiveTaskSession, ActivityAppUsageAggregate, ActivitySegment,
                     ActivityTrackingEvent, AppNotification, AppSettings, AttributionCorrection,
                     AttributionRule, BibleStudyNote, BibleVerseHighlight, IssueEventLog, IssueTask,
                     Project, ProjectRepository, RuleAction, RuleExecutionEvent, RuleTrigger,
                     SavedTaskFilter, TagDefinition, TaskChecklistItem, TaskComment,
                     WellnessCheckIn>;

class RecordName {
public:
    // Google Test calls this for each type to build the suite's name. The entity name replaces the
    // default index, so a failure shows which record it concerns. The int is that index and is not
    // needed.
    template <class T> static std::string GetName(int) { return T::entity().name.toStdString(); }
};

} // namespace

TYPED_TEST_SUITE(RecordDefaults, Records, RecordName);

TYPED_TEST(RecordDefaults, AnEmptyRecordAndOneFromEmptyFieldsStoreTheSameValues)
{
    // Each record type gets its own folder and file, which is why exactly two rows can be expected
    // after reopening.
    TestSupport::TempFolder folder;
    const Store::StoreConfiguration configuration{folder.file(QStringLiteral("defaults.store"))};
    {
        auto opened = Store::ModelContainer::open(StoreSchema::current(), configuration);
        ASSERT_TRUE(opened.ok());
        Store::ModelContext& context = opened.value()->mainContext();
        // The two lines take the two construction paths being compared: the default constructor,
        // and the constructor given a value-initialised Fields.
        context.insert(std::make_unique<TypeParam>());
        context.insert(std::make_unique<TypeParam>(typename TypeParam::Fields{}));
        ASSERT_TRUE(context.save().ok());
    }
    auto reopened = Store::ModelContainer::open(StoreSchema::current(), configuration);
    ASSERT_TRUE(reopened.ok());
    const auto records = reopened.value()->mainContext().template fetch<TypeParam>();
    // This has to be an ASSERT, because the loops below index records 0 and 1 and must not run on
    // a shorter list.
    ASSERT_EQ(records.size(), 2);

    for (const auto& attribute : TypeParam::entity().attributes) {
        SCOPED_TRACE(attribute.name.toStdString());
        const QVariant plain = attribute.value(*records[0]);
        const QVariant fromFields = attribute.value(*records[1]);
        // Values drawn per record, such as a UUID, differ between the two rows, so comparing them
        // would fail; each only has to be non-null and non-empty. Every other attribute must match
        // exactly. Both checks are symmetric, so it does not matter which row the fetch returns
        // first.
        if (attribute.perRecordDefault) {
            EXPECT_FALSE(plain.isNull() || plain.toString().isEmpty());
            EXPECT_FALSE(fromFields.isNull() || fromFields.toString().isEmpty());
        } else {
            EXPECT_EQ(plain, fromFields);
        }
    }
    for (const auto& relationship : TypeParam::entity().relationships) {
        SCOPED_TRACE(relationship.name.toStdString());
        for (auto* record : records) {
            // The flag says which slot accessor applies. A record made without links must come
            // back with no members on a to-many side and with row id 0 on a to-one side.
            if (relationship.toMany)
                EXPECT_TRUE(relationship.toManySlot(*record)->members.isEmpty());
            else
                EXPECT_EQ(relationship.toOneSlot(*record)->faultRowId, 0);
        }
    }
}
