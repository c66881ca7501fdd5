/*
 * Answers each request with a fetch from the context, and splits the segments of a day into two
 * queries, one for closed and one for open segments. The read ahead, the span digest and the later
 * fetch all build those queries in one place, so they ask for the same thing. The two results are
 * merged rather than sorted again, which works only while both queries sort by start. The check on
 * a single segment repeats the same conditions on values in memory, so a change to one must be
 * made in the other.
 */
#include "MenuBar/MenuBarRecords.h"

#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/WindowQueryOrders.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace MenuBarRecords {

AppSettings* settingsRecord(Store::ModelContext& modelContext)
{
    Store::FetchDescriptor<AppSettings> oldestFirst;
    // True sorts ascending, which puts the oldest record first; the newest-first queries below
    // pass false.
    oldestFirst.sortBy = {{QStringLiteral("createdAt"), true}};
    const auto records = modelContext.fetch(oldestFirst);
    return records.isEmpty() ? nullptr : records.first();
}

std::optional<DesignSystem::TrackingSettings> trackingSettings(const AppSettings* settings)
{
    // No record gives no settings at all, which stays distinct from a record with both flags off.
    if (!settings)
        return std::nullopt;
    return DesignSystem::TrackingSettings{settings->trackingEnabled(),
                                          settings->privateModeEnabled()};
}

QList<ActiveTaskSession*> activeSessions(Store::ModelContext& modelContext)
{
    return modelContext.fetch(WindowQueryOrders::activeSessions());
}

QList<IssueTask*> tasks(Store::ModelContext& modelContext)
{
    Store::FetchDescriptor<IssueTask> newestFirst;
    newestFirst.sortBy = {{QStringLiteral("createdAt"), false}};
    return modelContext.fetch(newestFirst);
}

namespace {

// The store's conditions all hold at once, so the open ones are a second query. Each comes
// latest start first, sorted where it is read (on the worker, when read ahead).
std::array<Store::FetchDescriptor<ActivitySegment>, 2>
daySegmentQueries(const TaskCalendar::Day& day)
{
    using Store::Condition;
    const QDateTime dayStart = QDateTime::fromMSecsSinceEpoch(day.startMs, Qt::UTC);
    const QDateTime dayEnd = QDateTime::fromMSecsSinceEpoch(day.endMs, Qt::UTC);
    const Condition startsBeforeDayEnds =
        Condition::compare(QStringLiteral("startedAt"), Condition::Op::less, dayEnd);
    Store::FetchDescriptor<ActivitySegment> closedInDay;
    closedInDay.sortBy = {{QStringLiteral("startedAt"), false}};
    // Both bounds are strict. A segment from 23:50 to 00:10 is found for both days, while one that
    // ends exactly at midnight is found only for the day it began in.
    closedInDay.conditions = {
        startsBeforeDayEnds,
        Condition::compare(QStringLiteral("endedAt"), Condition::Op::greater, dayStart)};
    Store::FetchDescriptor<ActivitySegment> open;
    open.sortBy = closedInDay.sortBy;
    // The empty QVariant asks for records without an end. A segment cannot satisfy both queries,
    // so the merged list needs no check for duplicates.
    open.conditions = {startsBeforeDayEnds, Condition::is(QStringLiteral("endedAt"), QVariant())};
    return {closedInDay, open};
}

} // namespace

QList<ActivitySegment*> activitySegments(Store::ModelContext& modelContext,
                                         const TaskCalendar::Day& day)
{
    const auto [closedInDay, open] = daySegmentQueries(day);
    const QList<ActivitySegment*> closed = modelContext.fetch(closedInDay);
    const QList<ActivitySegment*> running = modelContext.fetch(open);
    // Ties keep the closed ones first, as one stable sort of both would.
    QList<ActivitySegment*> segments;
    segments.reserve(closed.size() + running.size());
    // The comparison must stay descending like the sort of the queries. Closed starts of 11:00 and
    // 09:00 merged with a running one of 10:00 give 11:00, 10:00, 09:00.
    std::merge(closed.cbegin(), closed.cend(), running.cbegin(), running.cend(),
               std::back_inserter(segments),
               [](const ActivitySegment* a, const ActivitySegment* b) {
                   return a->startedAt() > b->startedAt();
               });
    return segments;
}

void prefetchActivitySegments(Store::ModelContext& modelContext, const TaskCalendar::Day& day)
{
    // The segments come latest start first; their spans are kept in the order of their starts.
    const auto spansOf = [](const std::vector<const ActivitySegment*>& read) {
        std::vector<DailyTrackedTime::Span> spans;
        spans.reserve(read.size());
        // A segment for which countedSpan gives nothing is left out, so there may be fewer spans
        // than segments.
        for (auto segment = read.crbegin(); segment != read.crend(); ++segment)
            if (const auto span = DailyTrackedTime::countedSpan(**segment))
                spans.push_back(*span);
        return spans;
    };
    for (const auto& query : daySegmentQueries(day))
        modelContext.prefetchDigested(query, Platform::WorkAhead::Urgency::soon, spansOf);
}

std::optional<std::vector<DailyTrackedTime::Span>>
prefetchedCountedSpans(Store::ModelContext& modelContext, const TaskCalendar::Day& day)
{
    using Spans = std::vector<DailyTrackedTime::Span>;
    const auto [closedInDay, open] = daySegmentQueries(day);
    const std::optional<Spans> closed = modelContext.prefetchedDigest<Spans>(closedInDay);
    const std::optional<Spans> running = modelContext.prefetchedDigest<Spans>(open);
    // Both halves are needed: with one missing, the day's total would silently lack its closed or
    // its open segments.
    if (!closed || !running)
        return std::nullopt;
    Spans spans;
    spans.reserve(closed->size() + running->size());
    // Ascending, the reverse of activitySegments, because each digest was already turned round on
    // the worker.
    std::merge(closed->cbegin(), closed->cend(), running->cbegin(), running->cend(),
               std::back_inserter(spans),
               [](const auto& a, const auto& b) { return a.startMs < b.startMs; });
    return spans;
}

bool countsTowards(const ActivitySegment& segment, const TaskCalendar::Day& day)
{
    // An invalid instant is stored as none: no start never counts, no end is an open segment.
    const QDateTime started = segment.startedAt();
    // For a day from 1000 to 2000, a start at 2000 is out. A segment from 900 to 1000 is out too,
    // while one from 900 to 1001 counts.
    if (!started.isValid() || started.toMSecsSinceEpoch() >= day.endMs)
        return false;
    const std::optional<QDateTime> ended = segment.endedAt();
    return !ended || !ended->isValid() || ended->toMSecsSinceEpoch() > day.startMs;
}

} // namespace MenuBarRecords
