#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include "Model/Common/TextOrder.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int checkpointStride = 512;

// Instants as milliseconds since 1970, so that the sweep compares integers.
qint64 ms(const QDateTime& instant)
{
    return instant.toMSecsSinceEpoch();
}

QDateTime instant(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

// One aggregate key with its seconds and, once counted, its name.
struct Aggregate {
    QString id;
    QString name;
    double seconds = 0;
    // The segment whose counted stretch came last in time, which names a task or project.
    qsizetype lastSegment = -1;
};

// Keys met in the segments, each a text of the table given an aggregate once, so that the
// sweep adds to arrays and looks no text up.
class Keys {
public:
    explicit Keys(const DashboardSegmentTable& table)
        : m_table(table), m_index(std::size_t(table.textCount()) + 1, -1)
    {
    }
    // A position of the table, or its text count for the unassigned key it lacks.
    int index(int text)
    {
        int& found = m_index[std::size_t(text)];
        if (found < 0) {
            m_aggregates.push_back(
                {text < m_table.textCount() ? m_table.text(text) : DashboardMetrics::unassignedKey,
                 {},
                 0,
                 -1});
            found = int(m_aggregates.size() - 1);
        }
        return found;
    }
    Aggregate& operator[](int index) { return m_aggregates[std::size_t(index)]; }
    std::vector<Aggregate>& all() { return m_aggregates; }

private:
    const DashboardSegmentTable& m_table;
    std::vector<int> m_index; // by text position
    std::vector<Aggregate> m_aggregates;
};

// A name for a key whose smallest name in text order wins.
void keepSmallest(QString& current, bool first, const QString& candidate)
{
    if (first || (candidate != current && TextOrder::less(candidate, current)))
        current = candidate;
}

struct ContextAggregate {
    DashboardMetrics::ContextID id;
    QString taskName;
    QString projectName;
    bool named = false;
    QHash<int, double> cells; // seconds per application index
};

// A segment that counts: its weight, where its time goes, and whether any of it was counted.
struct Kept {
    qsizetype row = 0;
    double fraction = 0;
    bool assigned = false;
    bool counted = false;
    int app = 0;
    int task = 0;
    int project = 0;
    int context = 0;
};

struct Event {
    qint64 date;
    int kept;
    bool begins;
};

bool rankedBefore(const DashboardMetrics::AppTime& a, const DashboardMetrics::AppTime& b)
{
    if (a.seconds != b.seconds)
        return a.seconds > b.seconds;
    return TextOrder::less(a.id, b.id);
}

// Absent before present, then text order.
int compareOptional(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (!a || !b)
        return int(bool(a)) - int(bool(b));
    return TextOrder::compare(*a, *b);
}

bool contextBefore(const DashboardMetrics::ContextRow& a, const DashboardMetrics::ContextRow& b)
{
    if (a.seconds != b.seconds)
        return a.seconds > b.seconds;
    if (const int task = compareOptional(a.id.taskID, b.id.taskID); task != 0)
        return task < 0;
    return compareOptional(a.id.projectID, b.id.projectID) < 0;
}

QList<DashboardMetrics::AppTime> ranked(const std::vector<Aggregate>& aggregates)
{
    QList<DashboardMetrics::AppTime> times;
    for (const Aggregate& aggregate : aggregates)
        if (aggregate.seconds > 0)
            times.append({aggregate.id, aggregate.name, aggregate.seconds});
    std::stable_sort(times.begin(), times.end(), rankedBefore);
    return times;
}

QList<DashboardMetrics::Bucket> bucketsOf(const DashboardInput& input, qint64 start, qint64 end)
{
    const bool hourly = input.period.usesHourlyBuckets(input.now, input.calendar);
    QList<DashboardMetrics::Bucket> buckets;
    qint64 cursor = start;
    while (cursor < end) {
        const qint64 next =
            hourly ? cursor + 3'600'000
                   : ms(instant(cursor).toTimeZone(input.calendar.timeZone()).addDays(1));
        if (next <= cursor)
            break; // a calendar that cannot step ends the list here
        const qint64 bucketEnd = std::min(next, end);
        buckets.append({instant(cursor), instant(bucketEnd), 0, 0});
        cursor = bucketEnd;
    }
    return buckets;
}

} // namespace

std::optional<int> DashboardMetrics::attributionPercent() const
{
    if (!(seconds > 0))
        return std::nullopt;
    return int(std::round(assignedSeconds * 100 / seconds));
}

std::optional<DashboardMetrics> DashboardMetrics::make(const DashboardInput& input,
                                                       const Platform::CancellationToken& cancel)
{
    DashboardMetrics result;
    const AppDateRange::Interval interval = input.period.interval(input.now, input.calendar);
    const qint64 start = ms(interval.start);
    const qint64 intervalEnd = ms(interval.end);
    const qint64 now = ms(input.now);
    const qint64 end = std::max(start, std::min(intervalEnd, now));
    result.start = instant(start);
    result.end = instant(end);
    result.buckets = bucketsOf(input, start, end);

    const DashboardSegmentTable& table = input.segments;
    Keys apps(table);
    Keys tasks(table);
    Keys projects(table);
    // A segment without a task or a project is counted under this key (a text of the table
    // when some id is the same, so that both add up together as they would by their texts).
    const int unassigned = table.knownPosition(unassignedKey) != DashboardSegmentTable::none
                               ? table.knownPosition(unassignedKey)
                               : int(table.textCount());
    // A context is its task key and project key, each -1 when absent.
    QHash<std::pair<int, int>, int> contextIndex;
    std::vector<ContextAggregate> contexts;
    std::vector<Kept> kept;
    // Begins and ends apart: the store gives segments in time order, so each list is sorted
    // already, or nearly, and the two merge in one pass.
    std::vector<Event> begins;
    std::vector<Event> ends;
    const QList<DashboardSegmentTable::Row>& rows = table.rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i % checkpointStride == 0 && cancel.isCancelled())
            return std::nullopt;
        const DashboardSegmentTable::Row& segment = rows[i];
        if (!segment.automatic)
            continue;
        const qint64 segmentStart = segment.start;
        const qint64 ownEnd = segment.running ? now : segment.end;
        if (ownEnd <= segmentStart)
            continue;
        const qint64 clippedStart = std::max(start, segmentStart);
        const qint64 clippedEnd = std::min(end, ownEnd);
        // The whole segment's length, not the clipped part's, is the denominator.
        const double fraction =
            segment.running
                ? 1.0
                : std::clamp(double(segment.milliseconds) / double(ownEnd - segmentStart), 0.0,
                             1.0);
        if (clippedEnd <= clippedStart || !(fraction > 0))
            continue;

        const bool hasTask = segment.taskID != DashboardSegmentTable::none;
        const bool hasProject = segment.projectID != DashboardSegmentTable::none;
        Kept entry{i, fraction, segment.assigned};
        entry.app = apps.index(segment.appKey);
        entry.task = tasks.index(hasTask ? segment.taskID : unassigned);
        entry.project = projects.index(hasProject ? segment.projectID : unassigned);
        const std::pair<int, int> context(hasTask ? entry.task : -1,
                                          hasProject ? entry.project : -1);
        auto found = contextIndex.constFind(context);
        if (found == contextIndex.cend()) {
            contexts.push_back(
                {{hasTask ? std::optional(table.text(segment.taskID)) : std::nullopt,
                  hasProject ? std::optional(table.text(segment.projectID)) : std::nullopt},
                 {},
                 {},
                 false,
                 {}});
            found = contextIndex.insert(context, int(contexts.size() - 1));
        }
        entry.context = *found;
        const int index = int(kept.size());
        kept.push_back(entry);
        begins.push_back({clippedStart, index, true});
        ends.push_back({clippedEnd, index, false});
    }

    // Events at one instant are applied together, so their order among themselves is free.
    const auto earlier = [](const Event& a, const Event& b) { return a.date < b.date; };
    for (std::vector<Event>* list : {&begins, &ends})
        if (!std::is_sorted(list->begin(), list->end(), earlier))
            std::sort(list->begin(), list->end(), earlier);
    std::vector<Event> events(begins.size() + ends.size());
    std::merge(begins.begin(), begins.end(), ends.begin(), ends.end(), events.begin(), earlier);

    std::vector<qint64> bucketEnds;
    bucketEnds.reserve(std::size_t(result.buckets.size()));
    for (const Bucket& slice : result.buckets)
        bucketEnds.push_back(ms(slice.end));
    // The active set is only ever read when it holds one segment, so its size and the sum of
    // its indices say everything the sweep needs.
    qsizetype activeCount = 0;
    qint64 activeSum = 0;
    qint64 cursor = start;
    qsizetype bucket = 0;
    for (std::size_t k = 0; k < events.size();) {
        if (k % checkpointStride == 0 && cancel.isCancelled())
            return std::nullopt;
        const qint64 q = events[k].date;
        if (q > cursor && activeCount == 1) {
            Kept& only = kept[std::size_t(activeSum)];
            only.counted = true;
            const double weighted = only.fraction * double(q - cursor) / 1000;
            result.seconds += weighted;
            if (only.assigned)
                result.assignedSeconds += weighted;
            apps[only.app].seconds += weighted;
            Aggregate& task = tasks[only.task];
            task.seconds += weighted;
            task.lastSegment = only.row;
            Aggregate& project = projects[only.project];
            project.seconds += weighted;
            project.lastSegment = only.row;
            contexts[std::size_t(only.context)].cells[only.app] += weighted;

            while (bucket < result.buckets.size() && bucketEnds[std::size_t(bucket)] <= cursor)
                ++bucket;
            qint64 c = cursor;
            while (bucket < result.buckets.size() && c < q) {
                Bucket& slice = result.buckets[bucket];
                const qint64 sliceEnd = bucketEnds[std::size_t(bucket)];
                const qint64 pieceEnd = std::min(sliceEnd, q);
                const double piece = only.fraction * double(pieceEnd - c) / 1000;
                slice.seconds += piece;
                if (only.assigned)
                    slice.assignedSeconds += piece;
                c = pieceEnd;
                if (pieceEnd == sliceEnd)
                    ++bucket;
            }
        } else if (q > cursor && activeCount >= 2) {
            result.overlapSeconds += double(q - cursor) / 1000;
        }
        for (; k < events.size() && events[k].date == q; ++k) {
            const int sign = events[k].begins ? 1 : -1;
            activeCount += sign;
            activeSum += sign * events[k].kept;
        }
        cursor = q;
    }

    // Names come from the counted stretches: the smallest for an application and a context,
    // the last in time for a task and a project.
    const auto textOr = [&table](int position, const QString& absent) {
        return position == DashboardSegmentTable::none ? absent : table.text(position);
    };
    std::vector<bool> appNamed(apps.all().size(), false);
    for (const Kept& entry : kept) {
        if (!entry.counted)
            continue;
        const DashboardSegmentTable::Row& segment = rows[entry.row];
        Aggregate& app = apps[entry.app];
        keepSmallest(app.name, !appNamed[std::size_t(entry.app)], table.text(segment.appName));
        appNamed[std::size_t(entry.app)] = true;
        ContextAggregate& context = contexts[std::size_t(entry.context)];
        keepSmallest(context.taskName, !context.named,
                     segment.taskID != DashboardSegmentTable::none
                         ? textOr(segment.taskName, unnamedTask)
                         : noTaskName);
        keepSmallest(context.projectName, !context.named,
                     segment.projectID != DashboardSegmentTable::none
                         ? textOr(segment.projectName, unnamedProject)
                         : noProjectName);
        context.named = true;
    }
    for (Aggregate& task : tasks.all())
        if (task.lastSegment >= 0)
            task.name = textOr(rows[task.lastSegment].taskName, noTaskName);
    for (Aggregate& project : projects.all())
        if (project.lastSegment >= 0)
            project.name = textOr(rows[project.lastSegment].projectName, noProjectName);

    result.apps = ranked(apps.all());
    for (const ContextAggregate& context : contexts) {
        if (cancel.isCancelled())
            return std::nullopt;
        if (!context.named)
            continue;
        ContextRow row{context.id, context.taskName, context.projectName, 0, {}};
        for (auto cell = context.cells.cbegin(); cell != context.cells.cend(); ++cell) {
            const Aggregate& app = apps[cell.key()];
            row.cells.append({app.id, app.name, cell.value()});
        }
        std::stable_sort(row.cells.begin(), row.cells.end(), rankedBefore);
        for (const AppTime& cell : row.cells)
            row.seconds += cell.seconds;
        result.contextRows.append(std::move(row));
    }
    std::stable_sort(result.contextRows.begin(), result.contextRows.end(), contextBefore);

    for (const DashboardInput::Task& task : input.tasks) {
        if (task.completed) {
            if (task.completedAt) {
                const qint64 completed = ms(*task.completedAt);
                if (start <= completed && completed < intervalEnd && completed <= end)
                    ++result.completedCount;
            }
            continue;
        }
        ++result.openCount;
        result.doingCount += task.doing ? 1 : 0;
        result.blockedCount += task.blocked ? 1 : 0;
    }

    result.taskTimes = ranked(tasks.all());
    result.projectTimes = ranked(projects.all());
    return result;
}
