/*
 * Builds three separate results from records already in memory: usage totals keyed by application
 * identity, the rules tied to an application, and sessions gathered into display groups. Nothing
 * is saved or changed in the records. The rule and session results hold the caller's own pointers,
 * so those objects must outlive them. Both of these lists are sorted stably, so ties keep the
 * order in which they were gathered.
 */
#include "ActivityScreens/ActivityAppAnalytics.h"

#include "ActivityScreens/ActivityAppGroup.h"
#include "ActivityScreens/RuleTitles.h"
#include "Commands/ActivityIdentityCommands.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueTask.h"

#include <QHash>
#include <algorithm>
#include <limits>

qint64 ActivitySessionDisplayGroup::totalMilliseconds() const
{
    return ActivityGrouping::totalMilliseconds(segments);
}

namespace ActivityAppAnalytics {

namespace {

ActivityAppUsageMetric metricFrom(const ActivityAppUsageAggregate& total)
{
    return {total.appIdentity(),          total.appName(),      total.appBundleId(),
            total.durationMilliseconds(), total.sessionCount(), total.taskStableIDs(),
            total.firstUsedAt(),          total.lastUsedAt()};
}

// Case is ignored: a contains trigger with "edit" names an app called Text Editor, an equals
// trigger with "edit" does not. With another operator the trigger names nothing, so its rule is
// listed only through another trigger or because it was applied.
bool namesTheApp(const RuleTrigger& trigger, const QString& appName, const QString& bundleID)
{
    const AttributionRuleField field = trigger.field();
    if (field != AttributionRuleField::appName && field != AttributionRuleField::bundleID)
        return false;
    const QString value = trigger.value().trimmed();
    // Every text contains the empty one, so without this check a blank contains trigger would name
    // every application.
    if (value.isEmpty())
        return false;
    const QString& target = field == AttributionRuleField::appName ? appName : bundleID;
    switch (trigger.matchOperator()) {
    case MatchOperator::contains:
        return target.toLower().contains(value.toLower());
    case MatchOperator::equals:
        return target.compare(value, Qt::CaseInsensitive) == 0;
    default:
        return false;
    }
}

// Looks at the first segment alone, so the group must already be sorted newest first. An empty
// group gets the lowest value and would sort last.
qint64 newestStart(const ActivitySessionDisplayGroup& group)
{
    return group.segments.isEmpty() ? std::numeric_limits<qint64>::min()
                                    : group.segments.first()->startedAt().toMSecsSinceEpoch();
}

} // namespace

// Starts from the stored totals and folds each segment into the entry of its identity. Figures are
// added, so a session must not be in both inputs: a total of 60,000 ms over 2 sessions plus a
// 5,000 ms segment becomes 65,000 ms over 3.
QList<ActivityAppUsageMetric> lifetimeMetrics(const QList<ActivitySegment*>& segments,
                                              const QList<ActivityAppUsageAggregate*>& aggregates)
{
    QHash<QString, ActivityAppUsageMetric> byIdentity;
    for (const ActivityAppUsageAggregate* total : aggregates)
        byIdentity.insert(total->appIdentity(), metricFrom(*total));
    for (const ActivitySegment* segment : segments) {
        const QString key =
            IssueCommands::activityAppIdentity(segment->appBundleId(), segment->appName());
        // A segment still open counts as last used at its start; its duration is worked out
        // separately below.
        const QDateTime end = segment->endedAt().value_or(segment->startedAt());
        auto found = byIdentity.find(key);
        // The new entry starts at zero, because the shared lines below add this segment's figures
        // for new and existing entries alike.
        if (found == byIdentity.end())
            found = byIdentity.insert(key, {key, {}, {}, 0, 0, {}, segment->startedAt(), end});
        ActivityAppUsageMetric& metric = *found;
        // Overwritten by each segment, so the last one in the list decides the name and bundle
        // shown, ahead of the stored total's.
        metric.appName = segment->appName();
        metric.appBundleID = segment->appBundleId();
        metric.durationMilliseconds += IssueCommands::activityDurationMilliseconds(*segment);
        metric.sessionCount += 1;
        // A segment with a deleted task, or none, still adds its time and session; only the task's
        // ID is left out.
        if (const IssueTask* task = segment->task(); task && !task->isDeleted())
            metric.taskStableIDs.insert(task->stableID());
        if (segment->startedAt() < metric.firstUsedAt)
            metric.firstUsedAt = segment->startedAt();
        if (end >= metric.lastUsedAt)
            metric.lastUsedAt = end;
    }
    QList<ActivityAppUsageMetric> metrics = byIdentity.values();
    std::stable_sort(metrics.begin(), metrics.end(),
                     [](const ActivityAppUsageMetric& a, const ActivityAppUsageMetric& b) {
                         if (a.durationMilliseconds != b.durationMilliseconds)
                             return a.durationMilliseconds > b.durationMilliseconds;
                         return localizedCaseInsensitiveLess(a.appName, b.appName);
                     });
    return metrics;
}

// Both tests sit in one condition, so a rule that meets both is listed once. A rule that was
// applied stays listed even when its triggers no longer name the application.
QList<AttributionRule*> associatedRules(const QList<ActivitySegment*>& segments,
                                        const QString& appName, const QString& bundleID,
                                        const QList<AttributionRule*>& rules)
{
    QSet<QString> applied;
    for (const ActivitySegment* segment : segments)
        applied.unite(segment->appliedAttributionRuleIDs());
    QList<AttributionRule*> associated;
    for (AttributionRule* rule : rules) {
        const QList<RuleTrigger*> triggers = rule->triggers();
        if (applied.contains(rule->stableID()) ||
            std::any_of(triggers.begin(), triggers.end(), [&](const RuleTrigger* trigger) {
                return namesTheApp(*trigger, appName, bundleID);
            }))
            associated << rule;
    }
    std::stable_sort(associated.begin(), associated.end(),
                     [](const AttributionRule* a, const AttributionRule* b) {
                         return localizedCaseInsensitiveLess(a->name(), b->name());
                     });
    return associated;
}

QList<ActivitySessionDisplayGroup> sessionGroups(const QList<ActivitySegment*>& segments)
{
    QList<ActivitySessionDisplayGroup> buckets;
    QHash<QString, qsizetype> indexOfGrouping;
    QList<ActivitySessionDisplayGroup> lone;
    for (ActivitySegment* segment : segments) {
        const std::optional<QString> grouping = segment->userGroupingID();
        if (!grouping) {
            // The object's address in hexadecimal tells lone segments apart, but only while they
            // stay loaded, so this ID must not be stored.
            lone.append({QStringLiteral("single:%1").arg(quintptr(segment), 0, 16),
                         std::nullopt,
                         {segment}});
            continue;
        }
        const auto found = indexOfGrouping.constFind(*grouping);
        if (found != indexOfGrouping.constEnd()) {
            buckets[*found].segments << segment;
            continue;
        }
        // The size before the append is the new bucket's position. Positions stay right when the
        // list grows and moves its elements, which pointers into it would not.
        indexOfGrouping.insert(*grouping, buckets.size());
        buckets.append({QStringLiteral("group:") + *grouping, grouping, {segment}});
    }
    // Has to come before the groups are ordered, since that comparison trusts each group's first
    // segment. Lone groups hold one segment and need no sorting.
    for (ActivitySessionDisplayGroup& bucket : buckets)
        ActivityGrouping::sortNewestFirst(bucket.segments);
    // With groupings placed first, the stable sort keeps a grouping ahead of a lone segment that
    // started at the same millisecond.
    QList<ActivitySessionDisplayGroup> groups = buckets + lone;
    std::stable_sort(
        groups.begin(), groups.end(),
        [](const ActivitySessionDisplayGroup& a, const ActivitySessionDisplayGroup& b) {
            return newestStart(a) > newestStart(b);
        });
    return groups;
}

} // namespace ActivityAppAnalytics
