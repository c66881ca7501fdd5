/*
 * Assembles the ordered list of entity descriptions the store is opened with. The lists form a
 * chain: V4 appends to V1, V7 appends to V4, and the current schema appends one more model to V7.
 * The version functions build a fresh list on each call, but its pointers refer to descriptions
 * owned by the model classes, while the schema itself is built once and shared.
 */
#include "Model/Schema/StoreSchema.h"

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
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"

namespace OrvVelmoSchemaV1 {
QList<const Store::EntityDescription*> models()
{
    // These sixteen models take positions 0 to 15. Inserting or reordering one here shifts the
    // models of every later list. RuleAction names IssueTask, Project and AttributionRule as
    // relationship targets, and all three are in this list.
    return {&Project::entity(),
            &IssueTask::entity(),
            &ActivitySegment::entity(),
            &AppSettings::entity(),
            &SavedTaskFilter::entity(),
            &TaskChecklistItem::entity(),
            &ActiveTaskSession::entity(),
            &AttributionRule::entity(),
            &RuleTrigger::entity(),
            &RuleAction::entity(),
            &AttributionCorrection::entity(),
            &WellnessCheckIn::entity(),
            &ActivityTrackingEvent::entity(),
            &IssueEventLog::entity(),
            &TaskComment::entity(),
            &AppNotification::entity()};
}
} // namespace OrvVelmoSchemaV1

namespace OrvVelmoSchemaV4 {
QList<const Store::EntityDescription*> models()
{
    // The earlier list comes first in the sum, which puts BibleStudyNote at position 16 and
    // TagDefinition at 18.
    return OrvVelmoSchemaV1::models() +
           QList<const Store::EntityDescription*>{
               &BibleStudyNote::entity(), &BibleVerseHighlight::entity(), &TagDefinition::entity()};
}
} // namespace OrvVelmoSchemaV4

namespace OrvVelmoSchemaV7 {
QList<const Store::EntityDescription*> models()
{
    return OrvVelmoSchemaV4::models() +
           QList<const Store::EntityDescription*>{&ActivityAppUsageAggregate::entity(),
                                                  &RuleExecutionEvent::entity()};
}
} // namespace OrvVelmoSchemaV7

namespace StoreSchema {

const Store::Schema& current()
{
    // Built on the first call; later calls return the same object, so callers may keep the
    // reference. ProjectRepository lands at position 21, after the 21 models of V7, and a further
    // model keeps the others in place only if it is added after it.
    static const Store::Schema schema(
        OrvVelmoSchemaV7::models() +
            QList<const Store::EntityDescription*>{&ProjectRepository::entity()},
        QStringLiteral("1.0.0"));
    return schema;
}

} // namespace StoreSchema
