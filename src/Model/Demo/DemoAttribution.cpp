/*
 * Builds the sample's rule, corrections and check-ins as new records owned by the caller, linked
 * by raw pointers to tasks, projects and segments that the caller already holds. makeRule creates
 * the rule first and then ties its triggers and actions to it; makeCorrections takes segments, so
 * these have to exist before it runs. Event times are offsets from `now`. The clock stamps the
 * rule and the check-ins, while a correction's creation time is itself an offset.
 */
#include "Model/Demo/DemoAttribution.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Platform/Core/Clock.h"

namespace DemoAttribution {

Rule makeRule(const QDateTime& now, IssueTask* privacyTask, Project* privacyProject,
              const Platform::Clock& clock)
{
    AttributionRule::Fields fields;
    fields.name = QStringLiteral("Docs de privacidade");
    fields.isEnabled = true;
    fields.logicRawValue = rawValue(RuleLogic::all);
    fields.matchCount = 7;
    fields.lastAppliedAt = now.addSecs(-3600);
    fields.failureCount = 2;
    fields.createdAt = clock.now();
    fields.updatedAt = clock.now();
    // The rule sits on the heap, so the address given to setRule below stays the same when `made`,
    // or later the unique_ptr alone, moves to another owner.
    Rule made{std::make_unique<AttributionRule>(fields), {}, {}};

    const RuleTrigger::Fields triggers[] = {
        {rawValue(AttributionRuleField::domain), rawValue(MatchOperator::contains),
         DemoDataFactory::documentsHost, 9, 18, 0},
        {rawValue(AttributionRuleField::appName), rawValue(MatchOperator::contains),
         QStringLiteral("Chrome"), 9, 18, 1},
    };
    for (const RuleTrigger::Fields& trigger : triggers) {
        made.triggers.push_back(std::make_unique<RuleTrigger>(trigger));
        made.triggers.back()->setRule(made.rule.get());
    }

    // The assigning action carries the task and project but no review status; the status action is
    // the reverse, with null pointers and `accepted`.
    const RuleAction::Fields actions[] = {
        {rawValue(RuleActionKind::assign), privacyTask, privacyProject, 0.95, std::nullopt, {}, 0},
        {rawValue(RuleActionKind::setReviewStatus),
         nullptr,
         nullptr,
         0.95,
         rawValue(ActivityReviewStatus::accepted),
         {},
         1},
    };
    for (const RuleAction::Fields& action : actions) {
        made.actions.push_back(std::make_unique<RuleAction>(action));
        made.actions.back()->setRule(made.rule.get());
    }
    return made;
}

std::vector<std::unique_ptr<AttributionCorrection>>
makeCorrections(const QDateTime& now, ActivitySegment* first, ActivitySegment* second,
                IssueTask* task, Project* project)
{
    // Seconds relative to `now`: the first correction is dated 25 minutes back, the second 20.
    const std::pair<ActivitySegment*, qint64> corrected[] = {{first, -1500}, {second, -1200}};
    std::vector<std::unique_ptr<AttributionCorrection>> corrections;
    for (const auto& [segment, offset] : corrected) {
        AttributionCorrection::Fields fields;
        fields.segment = segment;
        fields.previousMethodRawValue = rawValue(AttributionMethod::unassigned);
        fields.previousReviewStatus = rawValue(ActivityReviewStatus::pending);
        fields.previousConfidence = 0;
        fields.newTask = task;
        fields.newProject = project;
        fields.newMethodRawValue = rawValue(AttributionMethod::manualTimer);
        fields.newReviewStatus = rawValue(ActivityReviewStatus::accepted);
        fields.newConfidence = 1.0;
        fields.reason = QStringLiteral("manual_assignment");
        fields.createdAt = now.addSecs(offset);
        corrections.push_back(std::make_unique<AttributionCorrection>(fields));
    }
    return corrections;
}

std::vector<std::unique_ptr<WellnessCheckIn>> makeCheckIns(const QDateTime& now,
                                                           const Platform::Clock& clock)
{
    // The events lie 90, 75 and 65 minutes before `now`; the last two have an empty note.
    const std::tuple<WellnessCheckInKind, qint64, QString> rows[] = {
        {WellnessCheckInKind::break_, -5400, QStringLiteral("Pausa curta")},
        {WellnessCheckInKind::hydration, -4500, {}},
        {WellnessCheckInKind::lunch, -3900, {}},
    };
    std::vector<std::unique_ptr<WellnessCheckIn>> checkIns;
    for (const auto& [kind, offset, note] : rows) {
        const QDateTime happenedAt = now.addSecs(offset);
        // Read into named variables because C++ leaves the evaluation order of function arguments
        // open: with both calls inside make_unique, the update stamp could be read before the
        // creation stamp.
        const QDateTime createdAt = clock.now();
        const QDateTime updatedAt = clock.now();
        checkIns.push_back(
            std::make_unique<WellnessCheckIn>(kind, happenedAt, note, createdAt, updatedAt));
    }
    return checkIns;
}

} // namespace DemoAttribution
