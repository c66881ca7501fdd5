#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include "Model/Common/TextOrder.h"
#include "Platform/Async/Beside.h"

#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int checkpointStride = 512;
// The period is counted in this many stretches, on as many threads as are given; the same
// stretches for the same segments, so that a result does not depend on the threads.
constexpr int stretchCount = 2;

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
    int text = 0; // the key's position in the table, or its text count when unassigned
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
                {text,
                 text < m_table.textCount() ? m_table.text(text) : DashboardMetrics::unassignedKey,
                 {},
                 0,
                 -1});
            found = int(m_aggregates.size() - 1);
        }
        return found;
    }
    Aggregate& operator[](int index) { return m_aggregates[std::size_t(index)]; }
    const Aggregate& operator[](int index) const { return m_aggregates[std::size_t(index)]; }
    std::vector<Aggregate>& all() { return m_aggregates; }
    const std::vector<Aggregate>& all() const { return m_aggregates; }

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

// A segment's begin or end, by the list it is in.
struct Event {
    qint64 date;
    int kept;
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

// The period's bounds and its buckets' ends, which every stretch of the count shares.
struct Span {
    qint64 start = 0;
    qint64 end = 0;
    qint64 now = 0;
    std::vector<qint64> bucketEnds;
    int unassigned = 0; // the text position of the key of a segment without a task or project
};

// The counted time of one stretch of the period, [from, to): each segment clipped to it as the
// whole period would clip it, and cut where the stretch ends, so that the sums of consecutive
// stretches are the period's (the buckets' exactly, when stretches meet at their boundaries).
class Tally {
public:
    Tally(const DashboardSegmentTable& table, const Span& span, qint64 from, qint64 to)
        : m_table(table), m_span(span), m_from(from), m_to(to), apps(table), tasks(table),
          projects(table), bucketSeconds(span.bucketEnds.size())
    {
    }

    // False when cancelled.
    bool count(const Platform::CancellationToken& cancel);
    // The stretch after this one added to it.
    void add(const Tally& later);

    const DashboardSegmentTable& m_table;
    const Span& m_span;
    const qint64 m_from;
    const qint64 m_to;
    double seconds = 0;
    double assignedSeconds = 0;
    double overlapSeconds = 0;
    Keys apps;
    Keys tasks;
    Keys projects;
    std::vector<SmallestName> appNames; // by application
    // A context is its task key and project key, each -1 when absent; its cells are its
    // applications'.
    std::vector<ContextAggregate> contexts;
    std::vector<Cell> cells;
    std::vector<std::pair<double, double>> bucketSeconds; // and their assigned part

private:
    // The context of a task and a project key (-1 when absent), made when new with the ids'
    // texts; a task's few contexts are searched from its key rather than hashed over all.
    int contextOf(int task, int project, int taskText, int projectText);
    // The context's cell of an application key, made when new.
    int cellOf(int context, int app);
    void offerNames(const std::vector<Kept>& kept);

    std::vector<int> m_lastContextOfTask; // by task key + 1
};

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

int Tally::contextOf(int task, int project, int taskText, int projectText)
{
    const std::size_t slot = std::size_t(task + 1);
    if (slot >= m_lastContextOfTask.size())
        m_lastContextOfTask.resize(slot + 1, -1);
    int context = m_lastContextOfTask[slot];
    while (context >= 0 && contexts[std::size_t(context)].project != project)
        context = contexts[std::size_t(context)].nextOfTask;
    if (context >= 0)
        return context;
    contexts.push_back({.taskText = taskText,
                        .projectText = projectText,
                        .task = task,
                        .project = project,
                        .nextOfTask = m_lastContextOfTask[slot]});
    m_lastContextOfTask[slot] = int(contexts.size() - 1);
    return m_lastContextOfTask[slot];
}

int Tally::cellOf(int context, int app)
{
    ContextAggregate& found = contexts[std::size_t(context)];
    int cell = found.lastCell;
    while (cell >= 0 && cells[std::size_t(cell)].app != app)
        cell = cells[std::size_t(cell)].next;
    if (cell >= 0)
        return cell;
    cells.push_back({context, app, 0, found.lastCell});
    found.lastCell = int(cells.size() - 1);
    return found.lastCell;
}

bool Tally::count(const Platform::CancellationToken& cancel)
{
    const DashboardSegmentTable& table = m_table;
    // Segments of one cell come in runs, so the last one found is tried first.
    std::optional<std::pair<CellKey, int>> lastCell;
    std::vector<Kept> kept;
    // Begins and ends apart: the store gives segments in time order, so each list is sorted
    // already, or nearly, and the two merge in one pass.
    std::vector<Event> begins;
    std::vector<Event> ends;
    const QList<DashboardSegmentTable::Row>& rows = table.rows();
    // Room for every segment at once rather than moved as the lists grow; a stretch's untouched
    // room costs no page.
    for (std::vector<Event>* list : {&begins, &ends})
        list->reserve(std::size_t(rows.size()));
    kept.reserve(std::size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i % checkpointStride == 0 && cancel.isCancelled())
            return false;
        const DashboardSegmentTable::Row& segment = rows[i];
        if (!segment.automatic)
            continue;
        const qint64 segmentStart = segment.start;
        const qint64 ownEnd = segment.running ? m_span.now : segment.end;
        if (ownEnd <= segmentStart)
            continue;
        const qint64 clippedStart = std::max(m_from, segmentStart);
        const qint64 clippedEnd = std::min(m_to, ownEnd);
        if (clippedEnd <= clippedStart)
            continue;
        // The whole segment's length, not the clipped part's, is the denominator.
        const double fraction =
            segment.running
                ? 1.0
                : std::clamp(double(segment.milliseconds) / double(ownEnd - segmentStart), 0.0,
                             1.0);
        if (!(fraction > 0))
            continue;

        const bool hasTask = segment.taskID != DashboardSegmentTable::none;
        const bool hasProject = segment.projectID != DashboardSegmentTable::none;
        Kept entry{i, fraction, segment.assigned};
        entry.app = apps.index(segment.appKey);
        entry.task = tasks.index(hasTask ? segment.taskID : m_span.unassigned);
        entry.project = projects.index(hasProject ? segment.projectID : m_span.unassigned);
        const CellKey key{hasTask ? entry.task : -1, hasProject ? entry.project : -1, entry.app};
        if (!lastCell || !(lastCell->first == key)) {
            const int context = contextOf(
                key.task, key.project, hasTask ? segment.taskID : DashboardSegmentTable::none,
                hasProject ? segment.projectID : DashboardSegmentTable::none);
            lastCell.emplace(key, cellOf(context, key.app));
        }
        entry.cell = lastCell->second;
        const int index = int(kept.size());
        kept.push_back(entry);
        begins.push_back({clippedStart, index});
        ends.push_back({clippedEnd, index});
    }

    // Events at one instant are applied together, so their order among themselves is free.
    const auto earlier = [](const Event& a, const Event& b) { return a.date < b.date; };
    for (std::vector<Event>* list : {&begins, &ends})
        if (!std::is_sorted(list->begin(), list->end(), earlier))
            std::sort(list->begin(), list->end(), earlier);

    const std::vector<qint64>& bucketEnds = m_span.bucketEnds;
    // The active set is only ever read when it holds one segment, so its size and the sum of
    // its indices say everything the sweep needs.
    qsizetype activeCount = 0;
    qint64 activeSum = 0;
    qint64 cursor = m_from;
    std::size_t bucket = 0;
    // The two lists merged as they are walked, with no third list of both.
    std::size_t nextBegin = 0;
    std::size_t nextEnd = 0;
    for (std::size_t step = 0; nextBegin < begins.size() || nextEnd < ends.size(); ++step) {
        if (step % checkpointStride == 0 && cancel.isCancelled())
            return false;
        const qint64 q = nextBegin < begins.size()
                             ? std::min(begins[nextBegin].date, ends[nextEnd].date)
                             : ends[nextEnd].date;
        if (q > cursor && activeCount == 1) {
            Kept& only = kept[std::size_t(activeSum)];
            only.counted = true;
            const double weighted = only.fraction * double(q - cursor) / 1000;
            seconds += weighted;
            if (only.assigned)
                assignedSeconds += weighted;
            apps[only.app].seconds += weighted;
            Aggregate& task = tasks[only.task];
            task.seconds += weighted;
            task.lastSegment = only.row;
            Aggregate& project = projects[only.project];
            project.seconds += weighted;
            project.lastSegment = only.row;
            cells[std::size_t(only.cell)].seconds += weighted;

            while (bucket < bucketEnds.size() && bucketEnds[bucket] <= cursor)
                ++bucket;
            qint64 c = cursor;
            while (bucket < bucketEnds.size() && c < q) {
                auto& [sliceSeconds, sliceAssigned] = bucketSeconds[bucket];
                const qint64 sliceEnd = bucketEnds[bucket];
                const qint64 pieceEnd = std::min(sliceEnd, q);
                const double piece = only.fraction * double(pieceEnd - c) / 1000;
                sliceSeconds += piece;
                if (only.assigned)
                    sliceAssigned += piece;
                c = pieceEnd;
                if (pieceEnd == sliceEnd)
                    ++bucket;
            }
        } else if (q > cursor && activeCount >= 2) {
            overlapSeconds += double(q - cursor) / 1000;
        }
        for (; nextBegin < begins.size() && begins[nextBegin].date == q; ++nextBegin) {
            ++activeCount;
            activeSum += begins[nextBegin].kept;
        }
        for (; nextEnd < ends.size() && ends[nextEnd].date == q; ++nextEnd) {
            --activeCount;
            activeSum -= ends[nextEnd].kept;
        }
        cursor = q;
    }
    offerNames(kept);
    return true;
}

// Names come from the counted stretches: the smallest for an application and a context (here),
// the last in time for a task and a project (from `lastSegment`).
void Tally::offerNames(const std::vector<Kept>& kept)
{
    const DashboardSegmentTable& table = m_table;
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
    appNames.resize(apps.all().size());
    for (const Kept& entry : kept) {
        if (!entry.counted)
            continue;
        const DashboardSegmentTable::Row& segment = table.rows()[entry.row];
        appNames[std::size_t(entry.app)].offer(segment.appName, table.text(segment.appName));
        ContextAggregate& context = contexts[std::size_t(cells[std::size_t(entry.cell)].context)];
        offerName(context.taskName, segment.taskID, segment.taskName, DashboardMetrics::noTaskName,
                  DashboardMetrics::unnamedTask);
        offerName(context.projectName, segment.projectID, segment.projectName,
                  DashboardMetrics::noProjectName, DashboardMetrics::unnamedProject);
    }
}

// Sums add; the later stretch's last segment is the later one; names offer theirs.
void Tally::add(const Tally& later)
{
    seconds += later.seconds;
    assignedSeconds += later.assignedSeconds;
    overlapSeconds += later.overlapSeconds;
    for (std::size_t b = 0; b < bucketSeconds.size(); ++b) {
        bucketSeconds[b].first += later.bucketSeconds[b].first;
        bucketSeconds[b].second += later.bucketSeconds[b].second;
    }
    const auto offered = [](SmallestName& name, const SmallestName& other) {
        if (other.named())
            name.offer(other.code, *other.text);
    };
    // Each key's aggregate here, by the later one's index.
    const auto take = [](Keys& own, const Keys& theirs) {
        std::vector<int> index;
        index.reserve(theirs.all().size());
        for (const Aggregate& aggregate : theirs.all()) {
            index.push_back(own.index(aggregate.text));
            Aggregate& mine = own[index.back()];
            mine.seconds += aggregate.seconds;
            if (aggregate.lastSegment >= 0)
                mine.lastSegment = aggregate.lastSegment;
        }
        return index;
    };
    const std::vector<int> appIndex = take(apps, later.apps);
    const std::vector<int> taskIndex = take(tasks, later.tasks);
    const std::vector<int> projectIndex = take(projects, later.projects);
    appNames.resize(apps.all().size());
    for (std::size_t app = 0; app < later.appNames.size(); ++app)
        offered(appNames[std::size_t(appIndex[app])], later.appNames[app]);
    for (const ContextAggregate& theirs : later.contexts) {
        const int context =
            contextOf(theirs.task >= 0 ? taskIndex[std::size_t(theirs.task)] : -1,
                      theirs.project >= 0 ? projectIndex[std::size_t(theirs.project)] : -1,
                      theirs.taskText, theirs.projectText);
        offered(contexts[std::size_t(context)].taskName, theirs.taskName);
        offered(contexts[std::size_t(context)].projectName, theirs.projectName);
        // Oldest first, as they were made.
        std::vector<int> chain;
        for (int cell = theirs.lastCell; cell >= 0; cell = later.cells[std::size_t(cell)].next)
            chain.push_back(cell);
        for (auto cell = chain.rbegin(); cell != chain.rend(); ++cell) {
            const Cell& other = later.cells[std::size_t(*cell)];
            cells[std::size_t(cellOf(context, appIndex[std::size_t(other.app)]))].seconds +=
                other.seconds;
        }
    }
}

// The period cut into at most `parts` stretches of about as many segments each (the table is in
// time order, or nearly), each cut at a bucket's end.
std::vector<qint64> stretchesOf(const DashboardSegmentTable& table, const Span& span, int parts)
{
    std::vector<qint64> cuts{span.start};
    const QList<DashboardSegmentTable::Row>& rows = table.rows();
    for (int part = 1; part < parts && !rows.isEmpty(); ++part) {
        const qint64 middle = rows[rows.size() * part / parts].start;
        const auto cut = std::lower_bound(span.bucketEnds.cbegin(), span.bucketEnds.cend(), middle);
        if (cut != span.bucketEnds.cend() && *cut > cuts.back() && *cut < span.end)
            cuts.push_back(*cut);
    }
    cuts.push_back(span.end);
    return cuts;
}

// The tasks completed in the period and those open, doing and blocked now.
void countTasks(const QList<DashboardInput::Task>& tasks, qint64 start, qint64 intervalEnd,
                qint64 end, DashboardMetrics& result)
{
    for (const DashboardInput::Task& task : tasks) {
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
}

} // namespace

std::optional<int> DashboardMetrics::attributionPercent() const
{
    if (!(seconds > 0))
        return std::nullopt;
    return int(std::round(assignedSeconds * 100 / seconds));
}

std::optional<DashboardMetrics> DashboardMetrics::make(const DashboardInput& input,
                                                       const Platform::CancellationToken& cancel,
                                                       QThreadPool* helpers)
{
    DashboardMetrics result;
    const AppDateRange::Interval interval = input.period.interval(input.now, input.calendar);
    Span span;
    span.start = ms(interval.start);
    const qint64 intervalEnd = ms(interval.end);
    span.now = ms(input.now);
    span.end = std::max(span.start, std::min(intervalEnd, span.now));
    const qint64 start = span.start;
    const qint64 end = span.end;
    result.start = instant(start);
    result.end = instant(end);
    result.buckets = bucketsOf(input, start, end);
    span.bucketEnds.reserve(std::size_t(result.buckets.size()));
    for (const Bucket& slice : result.buckets)
        span.bucketEnds.push_back(ms(slice.end));

    const DashboardSegmentTable& table = input.segments;
    // A segment without a task or a project is counted under this key (a text of the table
    // when some id is the same, so that both add up together as they would by their texts).
    span.unassigned = table.knownPosition(unassignedKey) != DashboardSegmentTable::none
                          ? table.knownPosition(unassignedKey)
                          : int(table.textCount());
    // One stretch here, the others on the helpers' threads at once if given, then added in time
    // order.
    const std::vector<qint64> cuts = stretchesOf(table, span, stretchCount);
    std::vector<std::unique_ptr<Tally>> tallies;
    for (std::size_t part = 0; part + 1 < cuts.size(); ++part)
        tallies.push_back(std::make_unique<Tally>(table, span, cuts[part], cuts[part + 1]));
    std::vector<std::future<bool>> helped;
    for (std::size_t part = 1; helpers && part < tallies.size(); ++part)
        helped.push_back(Platform::beside(
            helpers, [tally = tallies[part].get(), &cancel] { return tally->count(cancel); }));
    bool finished = tallies.front()->count(cancel);
    for (std::size_t part = helped.size() + 1; part < tallies.size(); ++part)
        finished = finished && tallies[part]->count(cancel);
    // Every helper is done before the stretches go.
    for (std::future<bool>& part : helped)
        finished = part.get() && finished;
    if (!finished)
        return std::nullopt;
    Tally& all = *tallies.front();
    for (std::size_t part = 1; part < tallies.size(); ++part)
        all.add(*tallies[part]);
    result.seconds = all.seconds;
    result.assignedSeconds = all.assignedSeconds;
    result.overlapSeconds = all.overlapSeconds;
    for (qsizetype b = 0; b < result.buckets.size(); ++b)
        std::tie(result.buckets[b].seconds, result.buckets[b].assignedSeconds) =
            all.bucketSeconds[std::size_t(b)];

    Keys& apps = all.apps;
    Keys& tasks = all.tasks;
    Keys& projects = all.projects;
    std::vector<ContextAggregate>& contexts = all.contexts;
    const std::vector<Cell>& cells = all.cells;
    const QList<DashboardSegmentTable::Row>& rows = table.rows();
    const auto textOr = [&table](int position, const QString& absent) {
        return position == DashboardSegmentTable::none ? absent : table.text(position);
    };
    for (std::size_t app = 0; app < all.appNames.size(); ++app)
        apps.all()[app].name = all.appNames[app].value();
    for (Aggregate& task : tasks.all())
        if (task.lastSegment >= 0)
            task.name = textOr(rows[task.lastSegment].taskName, noTaskName);
    for (Aggregate& project : projects.all())
        if (project.lastSegment >= 0)
            project.name = textOr(rows[project.lastSegment].projectName, noProjectName);
    rankIDs({&apps.all(), &tasks.all(), &projects.all()});

    // The lists by seconds and the task counts on the helper while the contexts are ordered here.
    std::future<void> listed = Platform::beside(helpers, [&] {
        result.apps = ranked(apps.all());
        result.taskTimes = ranked(tasks.all());
        result.projectTimes = ranked(projects.all());
        countTasks(input.tasks, start, intervalEnd, end, result);
    });
    // Each named context's cells in rank order and its seconds, then the contexts in theirs.
    // The counted cells of every context one after another, each context's in the order they
    // were made, then sorted; where each context's begin and end.
    std::vector<int> counted;
    counted.reserve(cells.size());
    std::vector<std::pair<std::size_t, std::size_t>> cellsOf(contexts.size());
    std::vector<std::pair<double, int>> contextOrder;
    for (std::size_t c = 0; c < contexts.size(); ++c) {
        if (cancel.isCancelled()) {
            listed.wait();
            return std::nullopt;
        }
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
    const auto rowOf = [&](std::size_t k) {
        const auto& [seconds, c] = contextOrder[k];
        const ContextAggregate& context = contexts[std::size_t(c)];
        ContextRow row{{idText(context.taskText), idText(context.projectText)},
                       context.taskName.value(),
                       context.projectName.value(),
                       seconds,
                       {}};
        const auto [first, last] = cellsOf[std::size_t(c)];
        row.cells.reserve(qsizetype(last - first));
        for (std::size_t place = first; place < last; ++place) {
            const Cell& cell = cells[std::size_t(counted[place])];
            const Aggregate& app = apps[cell.app];
            row.cells.append({app.id, app.name, cell.seconds});
        }
        return row;
    };
    // The rows' second half on the helper, each row in its own place.
    result.contextRows.resize(qsizetype(contextOrder.size()));
    ContextRow* placed = result.contextRows.data();
    const std::size_t half = contextOrder.size() / 2;
    std::future<void> laterRows = Platform::beside(helpers, [&] {
        for (std::size_t k = half; k < contextOrder.size(); ++k)
            placed[k] = rowOf(k);
    });
    for (std::size_t k = 0; k < half; ++k)
        placed[k] = rowOf(k);
    laterRows.wait();
    listed.wait();
    return result;
}
