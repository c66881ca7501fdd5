// The deterministic load analysis of the next 2, 7 or 30 days: the snapshot of a horizon from
// overview items, the interval metrics of one day's blocks, the share of an item's load inside
// a window, and the fixed texts shown whenever the on-device narration is not used. The texts
// state only what the figures show, say when the data is partial, and never call a stretch
// between blocks available.
#pragma once

#include "Tasks/Upcoming/UpcomingOverview.h"

class TaskCalendar;

namespace UpcomingOverviewLogic {

inline constexpr int usefulGapMinutes = 30;
inline constexpr double reliabilityRatio = 0.6;

// The `horizonDays` days from tomorrow as [first, end), counted day by day, since the first may
// have begun later than its midnight; from today when tomorrow cannot be told.
struct Horizon {
    QDateTime first;
    QDateTime end;
};
Horizon horizon(int horizonDays, const QDateTime& now, const TaskCalendar& calendar);
// 2 or 30 when asked for, else 7 days from tomorrow.
UpcomingOverviewSnapshot snapshot(const QList<UpcomingOverviewItem>& items, int horizonDays,
                                  const QDateTime& now, const TaskCalendar& calendar,
                                  bool calendarDataComplete);
// Over blocks ordered by start, then end.
UpcomingOverviewIntervalMetrics intervalMetrics(const QList<UpcomingOverviewTimedBlock>& blocks);
double allocatedLoadSeconds(const UpcomingOverviewItem& item, const QDateTime& windowStart,
                            const QDateTime& windowEnd);
// `part` of `whole` in percent, halves away from zero; 0 without a whole.
int percentage(int part, int whole);
int coveragePercentage(const UpcomingOverviewSnapshot& snapshot);
QString deterministicSummary(const UpcomingOverviewSnapshot& snapshot);
QStringList deterministicSuggestions(const UpcomingOverviewSnapshot& snapshot);

} // namespace UpcomingOverviewLogic
