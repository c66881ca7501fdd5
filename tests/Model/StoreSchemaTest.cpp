/*
 * Pins the entity names of three schema versions and their order, then checks that the current
 * schema is valid and opens. Each later version must begin with the whole list of the earlier one,
 * so a renamed, moved or removed entity fails here.
 */
#include "Model/Schema/StoreSchema.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContainer.h"

#include <gtest/gtest.h>

namespace {
// Keeps the order of the models, since the test compares by position.
QStringList modelNames(const QList<const Store::EntityDescription*>& models)
{
    QStringList result;
    for (const auto* model : models)
        result << model->name;
    return result;
}
} // namespace

TEST(StoreSchema, VersionsExtendEachOtherAndTheOpenedSchemaEndsWithRepositories)
{
    const QStringList v1 = modelNames(OrvVelmoSchemaV1::models());
    const QStringList v4 = modelNames(OrvVelmoSchemaV4::models());
    const QStringList v7 = modelNames(OrvVelmoSchemaV7::models());
    EXPECT_EQ(v1, (QStringList{"Project", "IssueTask", "ActivitySegment", "AppSettings",
                               "SavedTaskFilter", "TaskChecklistItem", "ActiveTaskSession",
                               "AttributionRule", "RuleTrigger", "RuleAction",
                               "AttributionCorrection", "WellnessCheckIn", "ActivityTrackingEvent",
                               "IssueEventLog", "TaskComment", "AppNotification"}));
    EXPECT_EQ(v4.mid(0, 16), v1);
    // The 16 of V1 and three more, so index 18 is the last.
    EXPECT_EQ(v4.size(), 19);
    EXPECT_EQ(v4[18], "TagDefinition");
    EXPECT_EQ(v7.mid(0, 19), v4);
    // Runs to the end of the list, so V7 has exactly 21 entities.
    EXPECT_EQ(v7.mid(19), (QStringList{"ActivityAppUsageAggregate", "RuleExecutionEvent"}));

    const auto& schema = StoreSchema::current();
    // One more than V7 has.
    EXPECT_EQ(schema.entities().size(), 22);
    EXPECT_EQ(schema.entities().last()->name, "ProjectRepository");
    EXPECT_EQ(schema.version(), "1.0.0");
    EXPECT_TRUE(schema.validationError().isEmpty()) << schema.validationError().toStdString();

    Store::StoreConfiguration memory;
    memory.inMemory = true;
    // Goes beyond the schema's own validation: the container has to accept it too.
    EXPECT_TRUE(Store::ModelContainer::open(schema, memory).ok());
}
