// What the attribution engine's tests stand on: a store in memory, record makers, a
// recording notification centre that may post, in-memory defaults, and makers of segments
// and rules with their triggers and actions. Every time is the workbench's fixed instant.
#pragma once

#include "Commands/RuleNotificationScheduler.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Common/StableIDSetText.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <algorithm>

namespace TestSupport {

class AttributionWorkbench {
public:
    static inline const QDateTime workbenchStart = utc(2026, 3, 9, 13); // 10:00 in São Paulo

    AttributionWorkbench()
    {
        center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
        notifications = std::make_unique<RuleNotificationScheduler>(center, *defaults);
    }

    // A closed browser segment of five minutes from `startedAt`, attributed to nobody.
    ActivitySegment::Fields segmentFields(const QDateTime& startedAt = workbenchStart) const
    {
        ActivitySegment::Fields fields;
        fields.startedAt = startedAt;
        fields.endedAt = startedAt.addSecs(300);
        fields.durationMilliseconds = 300'000;
        fields.appBundleId = QStringLiteral("com.google.Chrome");
        fields.appName = QStringLiteral("Google Chrome");
        fields.windowTitleSanitized = QStringLiteral("Google Docs - Privacidade");
        fields.domain = QStringLiteral("docs.google.com");
        fields.pathSanitized = QStringLiteral("/document/d");
        fields.appliedAttributionRuleIDsRawValue = StableIDSetText::encode({});
        fields.createdAt = startedAt;
        fields.updatedAt = startedAt;
        return fields;
    }
    ActivitySegment* segment(const ActivitySegment::Fields& fields)
    {
        return store.insert<ActivitySegment>(fields);
    }
    ActivitySegment* segment() { return segment(segmentFields()); }

    AttributionRule* rule(const QString& name, const QList<RuleTrigger::Fields>& triggers,
                          const QList<RuleAction::Fields>& actions,
                          RuleLogic logic = RuleLogic::all)
    {
        AttributionRule::Fields fields;
        fields.name = name;
        fields.logicRawValue = rawValue(logic);
        fields.createdAt = workbenchStart;
        fields.updatedAt = workbenchStart;
        auto* made = store.insert<AttributionRule>(fields);
        for (const RuleTrigger::Fields& trigger : triggers)
            store.insert<RuleTrigger>(trigger)->setRule(made);
        for (const RuleAction::Fields& action : actions)
            store.insert<RuleAction>(action)->setRule(made);
        return made;
    }

    static RuleTrigger::Fields textTrigger(AttributionRuleField field, const QString& value,
                                           MatchOperator matchOperator = MatchOperator::contains)
    {
        return {rawValue(field), rawValue(matchOperator), value, 9, 18, 0};
    }
    static RuleAction::Fields assignTo(IssueTask* task, Project* project = nullptr,
                                       double confidence = 0.95, qint64 sortOrder = 0)
    {
        return {rawValue(RuleActionKind::assign),
                task,
                project,
                confidence,
                std::nullopt,
                {},
                sortOrder};
    }
    static RuleAction::Fields actionOf(RuleActionKind kind, const QString& tagValue = {},
                                       qint64 sortOrder = 0)
    {
        RuleAction::Fields fields;
        fields.kindRawValue = rawValue(kind);
        fields.tagValue = tagValue;
        fields.sortOrder = sortOrder;
        if (kind == RuleActionKind::setReviewStatus)
            fields.reviewStatusRawValue = rawValue(ActivityReviewStatus::accepted);
        return fields;
    }

    // The audit rows of one rule, execution by execution, each in step order.
    QList<RuleExecutionEvent*> rowsOf(const AttributionRule* rule)
    {
        QList<RuleExecutionEvent*> rows = store.context().fetch<RuleExecutionEvent>();
        rows.removeIf(
            [&](const RuleExecutionEvent* row) { return row->ruleStableID() != rule->stableID(); });
        std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
            return std::pair(a->executionID(), a->sortOrder()) <
                   std::pair(b->executionID(), b->sortOrder());
        });
        return rows;
    }

    TestStore store;
    TestRecords records{store, workbenchStart};
    Platform::ManualClock clock{workbenchStart};
    Platform::RecordingNotificationCenter center{clock};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    std::unique_ptr<RuleNotificationScheduler> notifications;
};

} // namespace TestSupport
