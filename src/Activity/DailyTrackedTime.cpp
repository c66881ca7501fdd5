#include "Activity/DailyTrackedTime.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/TaskCalendar.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace DailyTrackedTime {

namespace {

const QString manualTimerBundleId = QStringLiteral("manual.timer");

// One counting interval cut to the day and to now, in milliseconds since 1970.
struct ClippedInterval {
    qint64 start = 0;
    qint64 end = 0;
    // The share of the recorded duration inside [start, end); never more than that span.
    qint64 creditedMilliseconds = 0;
};

std::optional<Span> spanOf(const QDateTime& startedAt, const std::optional<QDateTime>& endedAt,
                           qint64 durationMilliseconds, ActivitySegmentSource source,
                           const QString& appBundleId)
{
    if (source != ActivitySegmentSource::auto_ || appBundleId == manualTimerBundleId)
        return std::nullopt;
    if (!startedAt.isValid() || (endedAt && !endedAt->isValid()))
        return std::nullopt; // names no time
    return Span{startedAt.toMSecsSinceEpoch(),
                endedAt ? std::optional<qint64>(endedAt->toMSecsSinceEpoch()) : std::nullopt,
                durationMilliseconds};
}

std::optional<Span> countedSpan(const DailyTrackedInterval& interval)
{
    return spanOf(interval.startedAt, interval.endedAt, interval.durationMilliseconds,
                  interval.source, interval.appBundleId.value_or(QString()));
}

std::optional<Span> countedSpan(const ActivitySegment* segment)
{
    return DailyTrackedTime::countedSpan(*segment);
}

std::optional<Span> countedSpan(const Span& span)
{
    return span;
}

std::optional<ClippedInterval> clippedMilliseconds(const Span& interval,
                                                   const TaskCalendar::Day& day, qint64 now)
{
    const qint64 started = interval.startMs;
    const qint64 rawEnd = interval.endMs.value_or(now);
    const qint64 effectiveEnd = std::min(rawEnd, now);
    if (effectiveEnd <= started)
        return std::nullopt;
    const qint64 clippedStart = std::max(started, day.startMs);
    const qint64 clippedEnd = std::min(day.endMs, effectiveEnd);
    if (clippedEnd <= clippedStart)
        return std::nullopt;

    const qint64 rawSpan = effectiveEnd - started;
    const qint64 clippedSpan = clippedEnd - clippedStart;
    const qint64 base =
        interval.endMs ? std::max<qint64>(interval.durationMilliseconds, 0) : rawSpan;
    // Never negative; capped before it turns back into an integer, so a huge recorded
    // duration cannot overflow.
    const double share = std::round(double(clippedSpan) / double(rawSpan) * double(base));
    const qint64 credit = share >= double(clippedSpan) ? clippedSpan : qint64(share);
    return ClippedInterval{clippedStart, clippedEnd, credit};
}

qint64 mergedCoverageMilliseconds(std::vector<ClippedInterval>& intervals)
{
    if (intervals.empty())
        return 0;
    // Input in the order of its starts (the label's) keeps that order when cut to the day.
    const auto startsFirst = [](const auto& a, const auto& b) { return a.start < b.start; };
    if (!std::is_sorted(intervals.cbegin(), intervals.cend(), startsFirst))
        std::sort(intervals.begin(), intervals.end(), startsFirst);
    qint64 covered = 0;
    ClippedInterval run = intervals.front();
    for (const ClippedInterval& next : intervals) {
        if (next.start <= run.end) {
            run.end = std::max(run.end, next.end); // touching runs merge
            continue;
        }
        covered += run.end - run.start;
        run = next;
    }
    return covered + (run.end - run.start);
}

template <typename Intervals>
qint64 secondsOnDay(const Intervals& intervals, const TaskCalendar::Day& day, const QDateTime& now)
{
    if (!now.isValid() || day.endMs <= day.startMs)
        return 0; // no day for this moment
    const qint64 nowMs = now.toMSecsSinceEpoch();

    qint64 credited = 0;
    std::vector<ClippedInterval> clipped;
    clipped.reserve(size_t(intervals.size()));
    for (const auto& candidate : intervals) {
        const std::optional<Span> fields = countedSpan(candidate);
        if (!fields)
            continue;
        if (const auto piece = clippedMilliseconds(*fields, day, nowMs)) {
            credited += piece->creditedMilliseconds;
            clipped.push_back(*piece);
        }
    }
    return std::max<qint64>(std::min(mergedCoverageMilliseconds(clipped), credited), 0) / 1000;
}

} // namespace

std::optional<Span> countedSpan(const ActivitySegment& segment)
{
    return spanOf(segment.startedAt(), segment.endedAt(), segment.durationMilliseconds(),
                  segment.source(), segment.appBundleId());
}

qint64 seconds(const QList<ActivitySegment*>& segments, const TaskCalendar& calendar,
               const QDateTime& now)
{
    if (!now.isValid())
        return 0;
    return secondsOnDay(segments, calendar.dayContaining(now), now);
}

qint64 seconds(const QList<DailyTrackedInterval>& intervals, const TaskCalendar& calendar,
               const QDateTime& now)
{
    if (!now.isValid())
        return 0;
    return secondsOnDay(intervals, calendar.dayContaining(now), now);
}

qint64 seconds(const QList<ActivitySegment*>& segments, const TaskCalendar::Day& day,
               const QDateTime& now)
{
    return secondsOnDay(segments, day, now);
}

qint64 seconds(const std::vector<Span>& spans, const TaskCalendar::Day& day, const QDateTime& now)
{
    return secondsOnDay(spans, day, now);
}

} // namespace DailyTrackedTime
