/*
 * Gathers the entity descriptions of the persistent classes into the one schema the store is
 * opened with. The lists are cumulative: V4 extends V1, V7 extends V4, and current() appends the
 * last entity to V7's list. An entity added to or removed from an earlier list therefore changes
 * each list built on it, and the final schema too.
 */
#include "Model/StoreSchema.h"

#include "Model/ActiveTaskSession.h"
#include "Model/ActivityAppUsageAggregate.h"
#include "Model/ActivitySegment.h"
#include "Model/ActivityTrackingEvent.h"
#include "Model/AppNotification.h"
#include "Model/AppSettings.h"
#include "Model/AttributionCorrection.h"
#include "Model/AttributionRule.h"
#include "Model/BibleStudyNote.h"
#include "Model/BibleVerseHighlight.h"
#include "Model/IssueEventLog.h"
#include "Model/IssueTask.h"
#include "Model/Project.h"
#include "Model/ProjectRepository.h"
#include "Model/RuleAction.h"
#include "Model/RuleExecutionEvent.h"
#include "Model/RuleTrigger.h"
#include "Model/SavedTaskFilter.h"
#include "Model/TagDefinition.h"
#include "Model/TaskChecklistItem.h"
#include "Model/TaskComment.h"
#include "Model/WellnessCheckIn.h"

namespace OrvVelmoSchemaV1 {
QList<const Store::EntityDescription*> models()
{
    return {&Project::entity(),           &IssueTask::entity(),
            &ActivitySegment::entity(),   &AppSettings::entity(),
            &SavedTaskFilter::entity(),   &TaskChecklistItem::entity(),
            &ActiveTaskSession::entity(), &AttributionRule::entity(),
            &RuleTrigger::entity(),       &RuleAction::entity(),
            &AttributionCorrection::entity(), &WellnessCheckIn::entity(),
            &ActivityTrackingEvent::entity(), &IssueEventLog::entity(),
            &TaskComment::entity(),       &AppNotification::entity()};
}
} // namespace OrvVelmoSchemaV1

namespace OrvVelmoSchemaV4 {
// Appends to V1's 16 entities, whose order stays as it is, so this list holds 19 and V7's 21.
QList<const Store::EntityDescription*> models()
{
    return OrvVelmoSchemaV1::models() + QList<const Store::EntityDescription*>{
                                            &BibleStudyNote::entity(), &BibleVerseHighlight::entity(),
                                            &TagDefinition::entity()};
}
} // namespace OrvVelmoSchemaV4

namespace OrvVelmoSchemaV7 {
// An entity already in V1 or V4 must not be named again here, since the lists are joined without
// looking for duplicates.
QList<const Store::EntityDescription*> models()
{
    return OrvVelmoSchemaV4::models() + QList<const Store::EntityDescription*>{
                                            &ActivityAppUsageAggregate::entity(),
                                            &RuleExecutionEvent::entity()};
}
} // namespace OrvVelmoSchemaV7

namespace StoreSchema {

const Store::Schema& current()
{
    // Built on the first call, with 22 entities, and kept until the program ends, so callers can
    // hold the reference. Initialisation of a local static runs once even when threads race to it.
    static const Store::Schema schema(
        OrvVelmoSchemaV7::models() + QList<const Store::EntityDescription*>{&ProjectRepository::entity()},
        QStringLiteral("1.0.0"));
    return schema;
}

} // namespace StoreSchema
