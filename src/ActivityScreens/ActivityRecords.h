// The live queries the automation and activity screens share, made once per window from its
// screen context. A page or detail model reads what it shows here, current after every save,
// instead of being handed lists.
#pragma once

#include <QList>
#include <memory>

class ActivityAppUsageAggregate;
class ActivitySegment;
class AttributionCorrection;
class AttributionRule;
class RuleExecutionEvent;
class ScreenContext;
namespace Store {
template <class T> class LiveQuery;
}

class ActivityRecords {
public:
    // `context` must outlive the records.
    explicit ActivityRecords(ScreenContext& context);
    ~ActivityRecords();
    ActivityRecords(const ActivityRecords&) = delete;
    ActivityRecords& operator=(const ActivityRecords&) = delete;

    ScreenContext& context() const { return m_context; }
    const QList<ActivitySegment*>& segments() const;          // newest start first
    const QList<AttributionCorrection*>& corrections() const; // newest first
    const QList<AttributionRule*>& rules() const;             // by name
    const QList<ActivityAppUsageAggregate*>& appTotals() const;
    const QList<RuleExecutionEvent*>& executionEvents() const;

private:
    ScreenContext& m_context;
    std::unique_ptr<Store::LiveQuery<ActivitySegment>> m_segments;
    std::unique_ptr<Store::LiveQuery<AttributionCorrection>> m_corrections;
    std::unique_ptr<Store::LiveQuery<AttributionRule>> m_rules;
    std::unique_ptr<Store::LiveQuery<ActivityAppUsageAggregate>> m_appTotals;
    std::unique_ptr<Store::LiveQuery<RuleExecutionEvent>> m_executionEvents;
};
