/*
 * Opens five live queries on the context when constructed and hands out their result lists by
 * reference. Sorting is settled in the queries, so readers rely on it without sorting again.
 */
#include "ActivityScreens/ActivityRecords.h"

#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Platform/Store/LiveQuery.h"
#include "Screens/ScreenContext.h"

// In a sort pair `false` means descending and `true` ascending. The detail model depends on the
// descending `startedAt` when it takes the first segment as the latest. Totals and execution
// events request no order.
ActivityRecords::ActivityRecords(ScreenContext& context)
    : m_context(context), m_segments(context.liveQuery<ActivitySegment>(
                              {.sortBy = {{QStringLiteral("startedAt"), false}}})),
      m_corrections(context.liveQuery<AttributionCorrection>(
          {.sortBy = {{QStringLiteral("createdAt"), false}}})),
      m_rules(context.liveQuery<AttributionRule>({.sortBy = {{QStringLiteral("name"), true}}})),
      m_appTotals(context.liveQuery<ActivityAppUsageAggregate>()),
      m_executionEvents(context.liveQuery<RuleExecutionEvent>())
{
}

// Defined here because the header only declares `LiveQuery`, and `unique_ptr` needs the complete
// type to destroy it.
ActivityRecords::~ActivityRecords() = default;

const QList<ActivitySegment*>& ActivityRecords::segments() const
{
    // This is the live list; a reader that needs a steady one copies it, as the detail model does
    // in `reload()`.
    return m_segments->results();
}

const QList<AttributionCorrection*>& ActivityRecords::corrections() const
{
    return m_corrections->results();
}

const QList<AttributionRule*>& ActivityRecords::rules() const
{
    return m_rules->results();
}

const QList<ActivityAppUsageAggregate*>& ActivityRecords::appTotals() const
{
    return m_appTotals->results();
}

const QList<RuleExecutionEvent*>& ActivityRecords::executionEvents() const
{
    return m_executionEvents->results();
}
