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
    int rank = 0; // of `id` in text order among every aggregate's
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

// Every aggregate's rank among the ids of all of them, so that ties in seconds are ordered by
// comparing integers.
void rankIDs(std::initializer_list<std::vector<Aggregate>*> lists)
{
    QList<QString> ids;
    for (const std::vector<Aggregate>* list : lists)
        for (const Aggregate& aggregate : *list)
            ids.append(aggregate.id);
    const QList<int> ranks = TextOrder::ranks(ids);
    qsizetype next = 0;
    for (std::vector<Aggregate>* list : lists)
        for (Aggregate& aggregate : *list)
            aggregate.rank = ranks[next++];
}

// A name for a key whose smallest name in text order wins. `code` says which text `text`
// points to (a position of the table or a fixed name's), so that the same text again costs one
// comparison of integers; the texts offered outlive it.
struct SmallestName {
    const QString* text = nullptr;
    int code = 0;

    void offer(int candidateCode, const QString& candidate)
    {
        if (text && candidateCode == code)
            return;
        if (!text || (candidate != *text && TextOrder::less(candidate, *text))) {
            text = &candidate;
            code = candidateCode;
        }
    }
    bool named() const { return text != nullptr; }
    QString value() const { return text ? *text : QString(); }
};

// The codes of the fixed names, apart from the table's positions.
constexpr int unnamedCode = -2;
constexpr int absentCode = -3;

// A task, a project (each -1 when absent) and an application: one cell of the context matrix.
struct CellKey {
    int task;
    int project;
    int app;
    bool operator==(const CellKey&) const = default;
};

// The cells of a context and the contexts of a task are chained through their lists, newest
// first, so that neither needs a list of its own.
struct Cell {
    int context = 0;
    int app = 0;
    double seconds = 0;
    int next = -1; // the context's cell made before it
};

struct ContextAggregate {
    int taskText = DashboardSegmentTable::none; // the ids' positions in the table
    int projectText = DashboardSegmentTable::none;
    int task = -1; // the aggregate of its task, -1 without one
    int project = -1;
    int nextOfTask = -1; // the task's context made before it
    int lastCell = -1;
    int taskRank = -1; // none before any task
    int projectRank = -1;
    SmallestName taskName;
    SmallestName projectName;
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
    int cell = 0;
};

struct Event {
    qint64 date;
    int kept;
    bool begins;
};

// More seconds first, then the lower rank; a stable sort keeps the order of full ties.
bool rankedBefore(double aSeconds, int aRank, double bSeconds, int bRank)
{
    if (aSeconds != bSeconds)
        return aSeconds > bSeconds;
    return aRank < bRank;
}

QList<DashboardMetrics::AppTime> ranked(const std::vector<Aggregate>& aggregates)
{
    std::vector<const Aggregate*> counted;
    for (const Aggregate& aggregate : aggregates)
        if (aggregate.seconds > 0)
            counted.push_back(&aggregate);
    std::stable_sort(counted.begin(), counted.end(), [](const Aggregate* a, const Aggregate* b) {
        return rankedBefore(a->seconds, a->rank, b->seconds, b->rank);
    });
    QList<DashboardMetrics::AppTime> times;
    times.reserve(qsizetype(counted.size()));
    for (const Aggregate* aggregate : counted)
        times.append({aggregate->id, aggregate->name, aggregate->seconds});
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
    // A context is its task key and project key, each -1 when absent; its cells are its
    // applications'. Segments of one cell come in runs, so the last one found is tried first;
    // else a task's few contexts are searched from its key, and a context's cell among its few
    // applications, rather than hashed over all of them.
    std::vector<int> lastContextOfTask; // by task key + 1
    std::vector<ContextAggregate> contexts;
    std::vector<Cell> cells;
    std::optional<std::pair<CellKey, int>> lastCell;
    std::vector<Kept> kept;
    // Begins and ends apart: the store gives segments in time order, so each list is sorted
    // already, or nearly, and the two merge in one pass.
    std::vector<Event> begins;
    std::vector<Event> ends;
    const QList<DashboardSegmentTable::Row>& rows = table.rows();
    // Most segments count: room for all of them at once rather than moved as the lists grow.
    for (std::vector<Event>* list : {&begins, &ends})
        list->reserve(std::size_t(rows.size()));
    kept.reserve(std::size_t(rows.size()));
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
        const CellKey key{hasTask ? entry.task : -1, hasProject ? entry.project : -1, entry.app};
        if (!lastCell || !(lastCell->first == key)) {
            const std::size_t slot = std::size_t(key.task + 1);
            if (slot >= lastContextOfTask.size())
                lastContextOfTask.resize(slot + 1, -1);
            int context = lastContextOfTask[slot];
            while (context >= 0 && contexts[std::size_t(context)].project != key.project)
                context = contexts[std::size_t(context)].nextOfTask;
            if (context < 0) {
                contexts.push_back(
                    {.taskText = hasTask ? segment.taskID : DashboardSegmentTable::none,
                     .projectText = hasProject ? segment.projectID : DashboardSegmentTable::none,
                     .task = key.task,
                     .project = key.project,
                     .nextOfTask = lastContextOfTask[slot]});
                context = int(contexts.size() - 1);
                lastContextOfTask[slot] = context;
            }
            ContextAggregate& found = contexts[std::size_t(context)];
            int cell = found.lastCell;
            while (cell >= 0 && cells[std::size_t(cell)].app != key.app)
                cell = cells[std::size_t(cell)].next;
            if (cell < 0) {
                cells.push_back({context, key.app, 0, found.lastCell});
                cell = int(cells.size() - 1);
                found.lastCell = cell;
            }
            lastCell.emplace(key, cell);
        }
        entry.cell = lastCell->second;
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
            cells[std::size_t(only.cell)].seconds += weighted;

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
    // A task's or project's name: the fixed text without one, or when it has no name.
    const auto offerName = [&table](SmallestName& name, int id, int position, const QString& absent,
                                    const QString& unnamed) {
        if (id == DashboardSegmentTable::none)
            name.offer(absentCode, absent);
        else if (position == DashboardSegmentTable::none)
            name.offer(unnamedCode, unnamed);
        else
            name.offer(position, table.text(position));
    };
    std::vector<SmallestName> appNames(apps.all().size());
    for (const Kept& entry : kept) {
        if (!entry.counted)
            continue;
        const DashboardSegmentTable::Row& segment = rows[entry.row];
        appNames[std::size_t(entry.app)].offer(segment.appName, table.text(segment.appName));
        ContextAggregate& context = contexts[std::size_t(cells[std::size_t(entry.cell)].context)];
        offerName(context.taskName, segment.taskID, segment.taskName, noTaskName, unnamedTask);
        offerName(context.projectName, segment.projectID, segment.projectName, noProjectName,
                  unnamedProject);
    }
    for (std::size_t app = 0; app < appNames.size(); ++app)
        apps.all()[app].name = appNames[app].value();
    for (Aggregate& task : tasks.all())
        if (task.lastSegment >= 0)
            task.name = textOr(rows[task.lastSegment].taskName, noTaskName);
    for (Aggregate& project : projects.all())
        if (project.lastSegment >= 0)
            project.name = textOr(rows[project.lastSegment].projectName, noProjectName);
    rankIDs({&apps.all(), &tasks.all(), &projects.all()});

    result.apps = ranked(apps.all());
    // Each named context's cells in rank order and its seconds, then the contexts in theirs.
    // The counted cells of every context one after another, each context's in the order they
    // were made, then sorted; where each context's begin and end.
    std::vector<int> counted;
    counted.reserve(cells.size());
    std::vector<std::pair<std::size_t, std::size_t>> cellsOf(contexts.size());
    std::vector<std::pair<double, int>> contextOrder;
    for (std::size_t c = 0; c < contexts.size(); ++c) {
        if (cancel.isCancelled())
            return std::nullopt;
        ContextAggregate& context = contexts[c];
        if (!context.taskName.named())
            continue;
        // Only the applications some counted stretch of the context went to.
        const std::size_t first = counted.size();
        for (int cell = context.lastCell; cell >= 0; cell = cells[std::size_t(cell)].next)
            if (cells[std::size_t(cell)].seconds > 0)
                counted.push_back(cell);
        cellsOf[c] = {first, counted.size()};
        const auto begin = counted.begin() + std::ptrdiff_t(first);
        std::reverse(begin, counted.end());
        const auto cellBefore = [&](int a, int b) {
            const Cell& x = cells[std::size_t(a)];
            const Cell& y = cells[std::size_t(b)];
            return rankedBefore(x.seconds, apps[x.app].rank, y.seconds, apps[y.app].rank);
        };
        if (counted.end() - begin > 1)
            std::stable_sort(begin, counted.end(), cellBefore);
        double seconds = 0;
        for (auto cell = begin; cell != counted.end(); ++cell)
            seconds += cells[std::size_t(*cell)].seconds;
        if (context.task >= 0)
            context.taskRank = tasks[context.task].rank;
        if (context.project >= 0)
            context.projectRank = projects[context.project].rank;
        contextOrder.emplace_back(seconds, int(c));
    }
    std::stable_sort(contextOrder.begin(), contextOrder.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        const ContextAggregate& x = contexts[std::size_t(a.second)];
        const ContextAggregate& y = contexts[std::size_t(b.second)];
        if (x.taskRank != y.taskRank)
            return x.taskRank < y.taskRank;
        return x.projectRank < y.projectRank;
    });
    const auto idText = [&table](int position) {
        return position == DashboardSegmentTable::none ? std::nullopt
                                                       : std::optional(table.text(position));
    };
    result.contextRows.reserve(qsizetype(contextOrder.size()));
    for (const auto& [seconds, c] : contextOrder) {
        const ContextAggregate& context = contexts[std::size_t(c)];
        ContextRow row{{idText(context.taskText), idText(context.projectText)},
                       context.taskName.value(),
                       context.projectName.value(),
                       seconds,
                       {}};
        const auto [first, last] = cellsOf[std::size_t(c)];
        row.cells.reserve(qsizetype(last - first));
        for (std::size_t k = first; k < last; ++k) {
            const Cell& cell = cells[std::size_t(counted[k])];
            const Aggregate& app = apps[cell.app];
            row.cells.append({app.id, app.name, cell.seconds});
        }
        result.contextRows.append(std::move(row));
    }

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
