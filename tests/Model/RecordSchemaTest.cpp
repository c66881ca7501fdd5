// The stored names are the file format: a renamed or reordered field loses data, so each
// record's names are checked against the fixed list.
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Routines/WellnessCheckIn.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "RecordStore.h"

#include <QStringList>

namespace {

// One row of the expected schema. The entity is only pointed to, not copied, so the comparison
// runs against the description the record itself uses.
struct EntityCase {
    const Store::EntityDescription* entity;
    QStringList attributes;
    // "name>Target.inverse", with a trailing "!" for cascade.
    QStringList relationships;
};

// Names are collected in declaration order and not sorted, because the order is part of what is
// being checked.
QStringList attributeNames(const Store::EntityDescription& e)
{
    QStringList names;
    for (const auto& a : e.attributes)
        names << a.name;
    return names;
}

QStringList relationshipSummaries(const Store::EntityDescription& e)
{
    QStringList summaries;
    // A relationship without an inverse ends in a bare dot, as in "task>IssueTask.", while an
    // owning one reads "triggers>RuleTrigger.rule!". Only cascade gets a mark, so a change between
    // two other delete rules does not show up in this text.
    for (const auto& r : e.relationships)
        summaries << r.name + '>' + r.targetName + '.' + r.inverseName +
                         (r.deleteRule == Store::DeleteRule::cascade ? "!" : "");
    return summaries;
}

} // namespace

TEST(RecordSchema, RecordsStoreTheirFieldsUnderTheFixedNamesInOrder)
{
    // The expected names are written out by hand and not derived from the records, since a derived
    // list would follow a rename and hide it. Two-way links appear in both rows:
    // "rule>AttributionRule.triggers" on the trigger answers "triggers>RuleTrigger.rule!" on the
    // rule. The cascade mark stands on the rule's side alone, so deleting a rule takes its
    // triggers and actions along, but deleting a trigger leaves the rule.
    const QList<EntityCase> cases{
        {&ActivitySegment::entity(),
         {"startedAt", "endedAt", "durationMilliseconds", "appBundleId", "appName",
          "windowTitleSanitized", "browserProfileName", "domain", "pathSanitized", "idleState",
          "attributionMethodRawValue", "confidence", "reviewStatus", "sourceRawValue",
          "usageProfileID", "appliedAttributionRuleIDsRawValue", "userGroupingID", "createdAt",
          "updatedAt"},
         {"task>IssueTask.", "project>Project."}},
        {&ActiveTaskSession::entity(),
         {"startedAt", "createdAt", "updatedAt"},
         {"task>IssueTask.", "project>Project."}},
        {&ActivityAppUsageAggregate::entity(),
         {"appIdentity", "appBundleId", "appName", "durationMilliseconds", "sessionCount",
          "taskStableIDsRawValue", "firstUsedAt", "lastUsedAt", "updatedAt"},
         {}},
        {&ActivityTrackingEvent::entity(),
         {"occurredAt", "kindRawValue", "detail", "createdAt"},
         {}},
        {&RuleTrigger::entity(),
         {"fieldRawValue", "operatorRawValue", "value", "startHour", "endHour", "sortOrder"},
         {"rule>AttributionRule.triggers"}},
        {&RuleAction::entity(),
         {"kindRawValue", "confidence", "reviewStatusRawValue", "tagValue", "sortOrder"},
         {"task>IssueTask.ruleActions", "project>Project.ruleActions",
          "rule>AttributionRule.actions"}},
        {&RuleExecutionEvent::entity(),
         {"stableID", "executionID", "ruleStableID", "occurredAt", "stageRawValue",
          "outcomeRawValue", "title", "detail", "appName", "appBundleID", "actionKindRawValue",
          "sortOrder"},
         {}},
        {&AttributionRule::entity(),
         {"stableID", "name", "isEnabled", "logicRawValue", "matchCount", "lastAppliedAt",
          "failureCount", "createdAt", "updatedAt"},
         {"triggers>RuleTrigger.rule!", "actions>RuleAction.rule!"}},
        {&AttributionCorrection::entity(),
         {"previousMethodRawValue", "previousReviewStatus", "previousConfidence",
          "newMethodRawValue", "newReviewStatus", "newConfidence", "reason", "createdAt"},
         {"segment>ActivitySegment.", "previousTask>IssueTask.", "previousProject>Project.",
          "newTask>IssueTask.", "newProject>Project."}},
        {&WellnessCheckIn::entity(),
         {"kindRawValue", "happenedAt", "note", "createdAt", "updatedAt"},
         {}},
        {&BibleStudyNote::entity(),
         {"id", "referenceIDsRawValue", "body", "velmoAnalysis", "authorRawValue",
          "highlightRawValue", "createdAt", "updatedAt"},
         {}},
        {&BibleVerseHighlight::entity(), {"referenceID", "colorRawValue", "updatedAt"}, {}},
        {&AppNotification::entity(), {"title", "body", "sourceRawValue", "createdAt", "read"}, {}},
    };
    for (const auto& c : cases) {
        // All entities share one test, so the trace adds the entity's name to a failure. The
        // checks below do not stop the loop, and one run reports every record that differs.
        SCOPED_TRACE(c.entity->name.toStdString());
        // List equality covers length, spelling and position, so an added, removed, renamed or
        // moved attribute fails here until the table above is changed with it.
        EXPECT_EQ(attributeNames(*c.entity), c.attributes);
        EXPECT_EQ(relationshipSummaries(*c.entity), c.relationships);
    }
}

TEST(RecordSchema, EveryRelationshipMeetsItsInverse)
{
    // The summaries above only compare names as text, one entity at a time. Here the assembled
    // schema validates itself, which takes both ends of a link into account, and an empty error
    // text means that it found nothing to report.
    EXPECT_EQ(RecordStore::schema().validationError(), QString());
}
