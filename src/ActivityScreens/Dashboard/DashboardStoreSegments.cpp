#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Async/Beside.h"
#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/ReadTransaction.h"
#include "Platform/Store/SavedChanges.h"
#include "Platform/Store/SqlStatement.h"

#include <QThreadPool>
#include <algorithm>
#include <functional>
#include <future>

namespace DashboardStoreSegments {

namespace {

constexpr int rowsBetweenCancelChecks = 512;
// A row's absent task or project, as the queries give it.
constexpr qint64 noRow = -1;

// The end's index finds the period's rows: the ended ones from the first of its range, the
// running ones by its null entries. Asking for both at once would make SQLite gather and sort their
// row ids first. Their tasks and projects are read afterwards, each once, in one statement for all
// of them (a few thousand), rather than joined to every row or looked up one by one. SQLite leaves
// out the manual timer's rows (?3) and gives an absent task or project as `noRow`, so that each row
// costs fewer calls for its columns. A row that begins at or after the period's end is left out
// here rather than by SQLite, and kept aside for a later end.
const QString segmentColumns = QStringLiteral(
    R"(SELECT "startedAt", "endedAt", "durationMilliseconds", "attributionMethodRawValue",
              "appBundleId", "appName", IFNULL("task", -1), IFNULL("project", -1), "_pk"
       FROM "ActivitySegment" )");
// The tracker appends its segments as they happen, so the period's ended rows lie at the table's
// end: read in row order from the first of them (its entries alone, no row), they cost no look-up
// each. A row written out of that order is still found, and one that does not belong is left out
// by the same test. ?4 and ?5 bound the run of row ids one connection reads; the end's index is
// kept out of the plan. The runs are cut from where the end's index finds the period's first end
// (one seek); the first row of all (a row written out of order may come before that one) walks
// the index's entries of the period, while the other connections read their runs. A bare
// min("_pk") would have SQLite walk the table from its oldest row: the whole history.
const QString firstEndAndLastRowQuery = QStringLiteral(
    R"(SELECT (SELECT "_pk" FROM "ActivitySegment" WHERE "endedAt" > ?1 ORDER BY "endedAt" LIMIT 1),
              (SELECT max("_pk") FROM "ActivitySegment"))");
const QString firstRowQuery =
    QStringLiteral(R"(SELECT min(+"_pk") FROM "ActivitySegment" WHERE "endedAt" > ?1)");
const QString endedQuery = segmentColumns + QStringLiteral(R"(
       WHERE "_pk" >= ?4 AND "_pk" < ?5 AND +"endedAt" > ?1 AND "sourceRawValue" IS NOT ?3)");
// The end's index gives its null entries in row order.
const QString runningQuery =
    segmentColumns +
    QStringLiteral(R"(WHERE "endedAt" IS NULL AND "sourceRawValue" IS NOT ?3 ORDER BY "_pk")");
// The same over the rows a save named (?4, a JSON array of row ids).
const QString savedEndedQuery = segmentColumns + QStringLiteral(R"(
       WHERE "_pk" IN (SELECT "value" FROM json_each(?4))
         AND +"endedAt" > ?1 AND "sourceRawValue" IS NOT ?3 ORDER BY "_pk")");
const QString savedRunningQuery = segmentColumns + QStringLiteral(R"(
       WHERE "_pk" IN (SELECT "value" FROM json_each(?4))
         AND "endedAt" IS NULL AND "sourceRawValue" IS NOT ?3 ORDER BY "_pk")");
const QString taskColumns =
    QStringLiteral(R"(SELECT "_pk", "stableID", "title", "project" FROM "IssueTask" )");
const QString projectColumns =
    QStringLiteral(R"(SELECT "_pk", "stableID", "name" FROM "Project" )");
// ?1: a JSON array of row ids; or the first and last of a run of them that few rows are missing
// from, read in the file's order rather than looked up one by one.
const QString amongRows = QStringLiteral(R"(WHERE "_pk" IN (SELECT "value" FROM json_each(?1)))");
const QString betweenRows = QStringLiteral(R"(WHERE "_pk" BETWEEN ?1 AND ?2)");
// A run of row ids at most this many times the rows asked for is read whole.
constexpr qint64 rowsReadPerRowAsked = 4;

enum Column { startedAt, endedAt, duration, attribution, appID, appName, task, project, rowID };
// Rows begun past the end kept aside for a later one; past this many, a later end reads again.
constexpr std::size_t mostRowsLater = 1024;

void check(const Store::SqlStatement& statement)
{
    if (!statement.isValid() || statement.failed())
        throw ReadFailure(statement.errorMessage().toStdString());
}

// A task's or a project's texts as positions in the table, and a task's project row.
struct Named {
    int id = DashboardSegmentTable::none; // none when the row is not there
    int name = DashboardSegmentTable::none;
    std::optional<qint64> project; // a task's
};

// Row ids sorted, each once.
void settle(std::vector<qint64>& rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

// The tasks or projects of some rows, found by row id: by their place among the ids when the
// ids are dense, else by a search of them.
class NamedRows {
public:
    // `rows` settled.
    explicit NamedRows(std::vector<qint64> rows) : m_rows(std::move(rows)), m_named(m_rows.size())
    {
        if (m_rows.empty())
            return;
        m_low = m_rows.front();
        if (m_rows.back() - m_low < rowsReadPerRowAsked * qint64(m_rows.size())) {
            m_places.assign(std::size_t(m_rows.back() - m_low + 1), -1);
            for (std::size_t i = 0; i < m_rows.size(); ++i)
                m_places[std::size_t(m_rows[i] - m_low)] = int(i);
        }
    }
    // The entries kept of an earlier read.
    explicit NamedRows(const std::vector<TableSources::Named>& kept) : NamedRows(rowsOf(kept))
    {
        for (std::size_t i = 0; i < kept.size(); ++i)
            m_named[i] = {kept[i].id, kept[i].name,
                          kept[i].project == noRow ? std::nullopt : std::optional(kept[i].project)};
    }
    const std::vector<qint64>& rows() const { return m_rows; }
    // Whether the ids are dense enough to be read as one run from the first to the last.
    bool dense() const { return !m_places.empty(); }
    // The entry of `row`, none when it was not asked for.
    Named* find(qint64 row)
    {
        const int place = placeOf(row);
        return place < 0 ? nullptr : &m_named[std::size_t(place)];
    }
    // The entry of a row that is there, none when absent or not asked for.
    const Named* there(qint64 row) const
    {
        const int place = placeOf(row);
        return place < 0 || m_named[std::size_t(place)].id == DashboardSegmentTable::none
                   ? nullptr
                   : &m_named[std::size_t(place)];
    }
    const std::vector<Named>& all() const { return m_named; }

private:
    static std::vector<qint64> rowsOf(const std::vector<TableSources::Named>& kept)
    {
        std::vector<qint64> rows;
        rows.reserve(kept.size());
        for (const TableSources::Named& entry : kept)
            rows.push_back(entry.row);
        return rows;
    }
    int placeOf(qint64 row) const
    {
        if (dense())
            return row < m_low || row - m_low >= qint64(m_places.size())
                       ? -1
                       : m_places[std::size_t(row - m_low)];
        const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), row);
        return found == m_rows.cend() || *found != row ? -1 : int(found - m_rows.cbegin());
    }

    std::vector<qint64> m_rows;
    std::vector<Named> m_named; // by place in m_rows
    qint64 m_low = 0;
    std::vector<int> m_places; // by row id - m_low, -1 for one not asked for
};

// The tasks or projects of `rows` (settled), their texts added to `table`; a task's project in
// the query's fourth column when `readsProject`.
NamedRows namedRows(sqlite3* db, const QString& columns, bool readsProject,
                    std::vector<qint64> rows, DashboardSegmentTable& table)
{
    NamedRows named(std::move(rows));
    if (named.rows().empty())
        return named;
    Store::SqlStatement lookup(db, columns + (named.dense() ? betweenRows : amongRows));
    check(lookup);
    if (named.dense()) {
        lookup.bindInteger(1, named.rows().front());
        lookup.bindInteger(2, named.rows().back());
    } else {
        lookup.bindText(1, Store::rowIdArray(named.rows()));
    }
    table.reserveTexts(2 * qsizetype(named.rows().size()));
    while (lookup.next()) {
        Named* found = named.find(lookup.integer(0));
        if (!found)
            continue;
        *found = {table.textPosition(lookup.text(1)), table.textPosition(lookup.text(2)),
                  std::nullopt};
        if (readsProject && !lookup.isNull(3))
            found->project = lookup.integer(3);
    }
    check(lookup);
    return named;
}

// What a column's text means, worked out again only when a row's text differs from the row
// before's: the segments of one application or one source come in runs.
template <class T> class LastText {
public:
    explicit LastText(std::function<T(const QString&)> meaning) : m_meaning(std::move(meaning)) {}

    const T& of(QByteArrayView utf8)
    {
        if (!m_value || utf8 != QByteArrayView(m_bytes)) {
            m_bytes = utf8.toByteArray();
            m_value = m_meaning(QString::fromUtf8(utf8));
        }
        return *m_value;
    }

private:
    std::function<T(const QString&)> m_meaning;
    QByteArray m_bytes;
    std::optional<T> m_value;
};

// The tracker's rows of one or more statements into a table, then their tasks and projects.
class TableRead {
public:
    // Rows that begin at or after `end` are kept aside.
    explicit TableRead(qint64 end) : m_end(end) {}

    // The rows of one statement, all ended or all `running`; false when cancelled.
    bool add(Store::SqlStatement& row, bool running, const Platform::CancellationToken& cancel)
    {
        for (qint64 rows = 0; row.next(); ++rows) {
            if (rows % rowsBetweenCancelChecks == 0 && cancel.isCancelled())
                return false;
            const qint64 start = row.integer(startedAt);
            if (start >= m_end) {
                keepForLater(row.integer(rowID), start);
                continue;
            }
            const QByteArrayView id = row.utf8(appID);
            const QByteArrayView name = row.utf8(Column::appName);
            if (m_appKey == DashboardSegmentTable::none || id != QByteArrayView(m_lastAppID) ||
                name != QByteArrayView(m_lastAppName)) {
                m_lastAppID = id.toByteArray();
                m_lastAppName = name.toByteArray();
                const QString nameText = QString::fromUtf8(name);
                m_appKey = m_segments.textPosition(
                    DashboardSegmentTable::appKeyOf(QString::fromUtf8(id), nameText));
                m_appName = m_segments.textPosition(nameText);
            }
            // `assigned` holds the method's part until the task and project are known.
            m_segments.append(
                {.start = start,
                 .end = running ? 0 : row.integer(endedAt),
                 .milliseconds = row.integer(duration),
                 .running = running,
                 .assigned = m_methods.of(row.utf8(attribution)) != AttributionMethod::unassigned,
                 .appKey = m_appKey,
                 .appName = m_appName});
            m_rowIds.push_back(row.integer(rowID));
            const qint64 taskRow = row.integer(Column::task);
            const qint64 projectRow = row.integer(Column::project);
            m_related.emplace_back(taskRow, projectRow);
            for (auto [related, rows] :
                 {std::pair(taskRow, &m_taskRows), std::pair(projectRow, &m_projectRows)})
                if (related != noRow && (rows->empty() || rows->back() != related))
                    rows->push_back(related);
        }
        check(row);
        return !cancel.isCancelled();
    }

    // Room for `rows` rows, so that neither adding nor joining them moves the ones before.
    void reserve(qint64 rows)
    {
        m_segments.reserve(rows);
        m_related.reserve(std::size_t(rows));
        m_rowIds.reserve(std::size_t(rows));
    }

    // Once its rows are added, on the thread that read them.
    void settleRelated()
    {
        settle(m_taskRows);
        settle(m_projectRows);
    }

    // The rows `later` read after these.
    void join(TableRead&& later)
    {
        m_segments.append(later.m_segments);
        m_related.insert(m_related.end(), later.m_related.cbegin(), later.m_related.cend());
        m_rowIds.insert(m_rowIds.end(), later.m_rowIds.cbegin(), later.m_rowIds.cend());
        for (auto [row, start] : later.m_later)
            keepForLater(row, start);
        m_extensible = m_extensible && later.m_extensible;
        for (auto [rows, theirs] : {std::pair(&m_taskRows, &later.m_taskRows),
                                    std::pair(&m_projectRows, &later.m_projectRows)}) {
            const auto middle = rows->insert(rows->end(), theirs->cbegin(), theirs->cend());
            std::inplace_merge(rows->begin(), middle, rows->end());
            rows->erase(std::unique(rows->begin(), rows->end()), rows->end());
        }
    }

    // The rows' tasks and projects, from `db`; what they were read from in `sources` when given.
    DashboardSegmentTable finish(sqlite3* db, TableSources* sources = nullptr)
    {
        const NamedRows tasks = namedRows(db, taskColumns, true, std::move(m_taskRows), m_segments);
        for (const Named& task : tasks.all())
            if (task.project)
                m_projectRows.push_back(*task.project);
        settle(m_projectRows);
        const NamedRows projects =
            namedRows(db, projectColumns, false, std::move(m_projectRows), m_segments);
        QList<DashboardSegmentTable::Row> rows = m_segments.takeRows();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const auto [taskRow, projectRow] = m_related[std::size_t(i)];
            name(rows[i], tasks.there(taskRow), projectRow, projects);
        }
        m_segments.setRows(std::move(rows));
        m_segments.compact();
        if (sources) {
            sources->rowIds = std::move(m_rowIds);
            sources->ownProject.clear();
            sources->ownProject.reserve(m_related.size());
            for (auto [taskRow, projectRow] : m_related)
                sources->ownProject.push_back(projectRow != noRow);
            sources->tasks = namedSources(tasks);
            sources->projects = namedSources(projects);
            sources->later = std::move(m_later);
            sources->extensible = m_extensible;
        }
        return std::move(m_segments);
    }

    // A row's task and project as a read names them: its own project, or else its task's.
    static void name(DashboardSegmentTable::Row& segment, const Named* task, qint64 projectRow,
                     const NamedRows& projects)
    {
        const bool hasTask = task != nullptr;
        segment.taskID = hasTask ? task->id : DashboardSegmentTable::none;
        segment.taskName = hasTask ? task->name : DashboardSegmentTable::none;
        const bool ownProject = projectRow != noRow;
        const std::optional<qint64> projectOf =
            ownProject ? std::optional(projectRow) : (hasTask ? task->project : std::nullopt);
        const Named* named = projectOf ? projects.there(*projectOf) : nullptr;
        segment.projectID = named ? named->id : DashboardSegmentTable::none;
        segment.projectName = named ? named->name : DashboardSegmentTable::none;
        segment.assigned = segment.assigned && (hasTask || ownProject);
    }

    // The entries of a read's tasks or projects, as a table's sources keep them.
    static std::vector<TableSources::Named> namedSources(const NamedRows& named)
    {
        std::vector<TableSources::Named> kept;
        kept.reserve(named.rows().size());
        for (std::size_t i = 0; i < named.rows().size(); ++i) {
            const Named& entry = named.all()[i];
            kept.push_back({named.rows()[i], entry.id, entry.name, entry.project.value_or(noRow)});
        }
        return kept;
    }

private:
    void keepForLater(qint64 row, qint64 start)
    {
        if (!m_extensible)
            return;
        m_later.emplace_back(row, start);
        if (m_later.size() > mostRowsLater) {
            m_later = {};
            m_extensible = false;
        }
    }

    qint64 m_end;
    DashboardSegmentTable m_segments;
    LastText<AttributionMethod> m_methods{&ActivitySegment::attributionMethodOf};
    // An application's key and name, found again only when they differ from the row before's.
    QByteArray m_lastAppID;
    QByteArray m_lastAppName;
    int m_appKey = DashboardSegmentTable::none;
    int m_appName = DashboardSegmentTable::none;
    // Each kept row's task and own project row ids, noRow when absent; their texts come later.
    std::vector<std::pair<qint64, qint64>> m_related;
    std::vector<qint64> m_rowIds;
    std::vector<std::pair<qint64, qint64>> m_later;
    bool m_extensible = true;
    // Their tasks and own projects, each once after `settleRelated`.
    std::vector<qint64> m_taskRows;
    std::vector<qint64> m_projectRows;
};

// Where the row ids of a period's ended rows are cut into runs: from the row of the first end
// after `start` to the table's last, none when nothing ends after it.
std::pair<qint64, qint64> rowIdsAfter(sqlite3* db, qint64 start)
{
    Store::SqlStatement bounds(db, firstEndAndLastRowQuery);
    check(bounds);
    bounds.bindInteger(1, start);
    if (!bounds.next() || bounds.isNull(0)) {
        check(bounds);
        return {0, 0};
    }
    return {bounds.integer(0), bounds.integer(1) + 1};
}

// The first row id of the rows that end after `start`; `atMost` is one of them.
qint64 firstRowAfter(sqlite3* db, qint64 start, qint64 atMost)
{
    Store::SqlStatement first(db, firstRowQuery);
    check(first);
    first.bindInteger(1, start);
    const qint64 found = first.next() && !first.isNull(0) ? first.integer(0) : atMost;
    check(first);
    return std::min(found, atMost);
}

// One connection's part of a read: the period's ended rows among the row ids [first, last),
// then, when `withRunning`, those still running; room made for `rowsAhead` rows at once.
std::optional<TableRead> readRun(sqlite3* db, qint64 start, qint64 end,
                                 std::pair<qint64, qint64> rowIds, qint64 rowsAhead,
                                 bool withRunning, const Platform::CancellationToken& cancel)
{
    TableRead table(end);
    table.reserve(rowsAhead);
    // Any source but the manual timer's is the tracker's, an unknown one too.
    const QString manual = ::rawValue(ActivitySegmentSource::manual);
    for (const auto& [query, running] :
         {std::pair(&endedQuery, false), std::pair(&runningQuery, true)}) {
        if (running && !withRunning)
            break;
        Store::SqlStatement rows(db, *query);
        check(rows);
        rows.bindInteger(1, start);
        rows.bindText(3, manual);
        if (!running) {
            rows.bindInteger(4, rowIds.first);
            rows.bindInteger(5, rowIds.second);
        }
        if (!table.add(rows, running, cancel))
            return std::nullopt;
    }
    table.settleRelated();
    return table;
}

// Where `row` is or would be among `named`, sorted by row.
std::vector<TableSources::Named>::iterator placeOf(std::vector<TableSources::Named>& named,
                                                   qint64 row)
{
    return std::lower_bound(
        named.begin(), named.end(), row,
        [](const TableSources::Named& entry, qint64 key) { return entry.row < key; });
}

// The entry of `row` among `named`, sorted by row; none when it has none.
TableSources::Named* entryOf(std::vector<TableSources::Named>& named, qint64 row)
{
    const auto found = placeOf(named, row);
    return found == named.end() || found->row != row ? nullptr : &*found;
}

// `entries`, read now, in place of those `kept` had of the same rows or beside them.
void mergeNamed(std::vector<TableSources::Named>& kept,
                const std::vector<TableSources::Named>& entries)
{
    for (const TableSources::Named& entry : entries) {
        const auto place = placeOf(kept, entry.row);
        if (place != kept.end() && place->row == entry.row)
            *place = entry;
        else
            kept.insert(place, entry);
    }
}

// Whether no two rows there share an id, so that a row of the table names one of them by it.
bool distinctIDs(const std::vector<TableSources::Named>& named)
{
    std::vector<int> ids;
    ids.reserve(named.size());
    for (const TableSources::Named& entry : named)
        if (entry.id != DashboardSegmentTable::none)
            ids.push_back(entry.id);
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.cbegin(), ids.cend()) == ids.cend();
}

// The rows of `saved` that `kept` names and holds, settled.
std::vector<qint64> heldAmong(const QSet<qint64>& saved, std::vector<TableSources::Named>& kept)
{
    std::vector<qint64> rows;
    for (const qint64 row : saved)
        if (const TableSources::Named* entry = entryOf(kept, row);
            entry && entry->id != DashboardSegmentTable::none)
            rows.push_back(row);
    settle(rows);
    return rows;
}

qint64 dataVersion(Store::ReadOnlyConnection& connection)
{
    Store::SqlStatement version(connection.handle(), QStringLiteral("PRAGMA data_version"));
    return version.next() ? version.integer(0) : -1;
}

} // namespace

Snapshot::Moment Snapshot::begin(Store::ReadOnlyConnection& connection)
{
    Store::SqlStatement(connection.handle(), QStringLiteral("PRAGMA mmap_size = 268435456")).run();
    Moment moment{&connection, std::make_unique<Store::ReadTransaction>(connection.handle())};
    if (moment.transaction->failed())
        unmap(moment);
    return moment;
}

// A month's rows lie across most of the file: mapped between reads, every page they touched
// would stay resident while the page is out of sight. The pages SQLite cached go with the map.
Snapshot::Snapshot(Store::ReadOnlyConnection& connection) : Snapshot(connection, {}, nullptr) {}

Snapshot::Snapshot(Store::ReadOnlyConnection& connection,
                   const std::vector<Store::ReadOnlyConnection*>& helpers, QThreadPool& threads)
    : Snapshot(connection, helpers, &threads)
{
}

// A connection's data version changes with every save another one makes: a helper's that reads
// the same before the first transaction began and inside its own saw no save between the two.
Snapshot::Snapshot(Store::ReadOnlyConnection& connection,
                   const std::vector<Store::ReadOnlyConnection*>& helpers, QThreadPool* threads)
    : m_threads(threads)
{
    std::vector<qint64> versions;
    for (Store::ReadOnlyConnection* helper : helpers)
        versions.push_back(dataVersion(*helper));
    Moment first = begin(connection);
    if (!first.transaction)
        throw ReadFailure(first.problem);
    m_moments.push_back(std::move(first));
    for (std::size_t i = 0; i < helpers.size(); ++i) {
        Moment moment = begin(*helpers[i]);
        if (!moment.transaction)
            continue;
        if (dataVersion(*helpers[i]) == versions[i])
            m_moments.push_back(std::move(moment));
        else
            unmap(moment);
    }
}

Snapshot::~Snapshot()
{
    for (Moment& moment : m_moments)
        unmap(moment);
}

void Snapshot::unmap(Moment& moment)
{
    if (moment.transaction && moment.transaction->failed())
        moment.problem = moment.transaction->errorMessage().toStdString();
    moment.transaction.reset();
    sqlite3* db = moment.connection->handle();
    Store::SqlStatement(db, QStringLiteral("PRAGMA mmap_size = 0")).run();
    Store::SqlStatement(db, QStringLiteral("PRAGMA shrink_memory")).run();
}

void SavedRows::add(const Store::SavedChanges& changes)
{
    segments.unite(changes.of(ActivitySegment::entity()).rowIds());
    const Store::ModelChanges& taskRows = changes.of(IssueTask::entity());
    tasks.unite(taskRows.rowIds());
    insertedTasks.unite(taskRows.inserted);
    const Store::ModelChanges& projectRows = changes.of(Project::entity());
    projects.unite(projectRows.rowIds());
    insertedProjects.unite(projectRows.inserted);
}

void SavedRows::add(SavedRows&& later)
{
    segments.unite(later.segments);
    tasks.unite(later.tasks);
    projects.unite(later.projects);
    insertedTasks.unite(later.insertedTasks);
    insertedProjects.unite(later.insertedProjects);
}

// In order: the projects saved, then the tasks (their rows' project follows a task's when it is
// not their own), then the segments saved and those a later end takes, read again by row and
// put in their places, ended ones by row and running ones after them, as a read orders them.
bool Snapshot::update(DashboardSegmentTable& table, TableSources& sources,
                      const QDateTime& startTime, const QDateTime& endTime,
                      const QDateTime& newEndTime, const SavedRows& saved) const
{
    using Row = DashboardSegmentTable::Row;
    constexpr int none = DashboardSegmentTable::none;
    const qint64 start = startTime.toMSecsSinceEpoch();
    const qint64 newEnd = std::max(endTime, newEndTime).toMSecsSinceEpoch();
    if (newEnd > endTime.toMSecsSinceEpoch() && !sources.extensible)
        return false;
    // A task or project the rows name that was not there, there again: the rows that name it
    // were never saved, so no save says which they are.
    for (const auto& [inserted, named] : {std::pair(&saved.insertedTasks, &sources.tasks),
                                          std::pair(&saved.insertedProjects, &sources.projects)})
        for (const qint64 row : *inserted)
            if (const TableSources::Named* entry = entryOf(*named, row); entry && entry->id == none)
                return false;
    sqlite3* const db = m_moments.front().connection->handle();
    QList<Row> rows = table.takeRows();

    if (const std::vector<qint64> projectRows = heldAmong(saved.projects, sources.projects);
        !projectRows.empty()) {
        const NamedRows now = namedRows(db, projectColumns, false, projectRows, table);
        QHash<int, std::pair<int, int>> renamed; // an id's position: the project's id and name now
        for (std::size_t i = 0; i < projectRows.size(); ++i) {
            TableSources::Named* entry = entryOf(sources.projects, projectRows[i]);
            const Named& named = now.all()[i];
            renamed.insert(entry->id, {named.id, named.name});
            entry->id = named.id;
            entry->name = named.name;
        }
        for (Row& row : rows)
            if (const auto found = renamed.constFind(row.projectID); found != renamed.cend())
                std::tie(row.projectID, row.projectName) = *found;
    }

    if (const std::vector<qint64> taskRows = heldAmong(saved.tasks, sources.tasks);
        !taskRows.empty()) {
        const NamedRows now = namedRows(db, taskColumns, true, taskRows, table);
        std::vector<qint64> unknownProjects;
        for (const Named& task : now.all())
            if (task.project && !entryOf(sources.projects, *task.project))
                unknownProjects.push_back(*task.project);
        settle(unknownProjects);
        if (!unknownProjects.empty())
            mergeNamed(sources.projects, TableRead::namedSources(namedRows(
                                             db, projectColumns, false, unknownProjects, table)));
        const NamedRows projects(sources.projects);
        QHash<int, const Named*> moved; // an id's position: the task now, none when gone
        for (std::size_t i = 0; i < taskRows.size(); ++i) {
            TableSources::Named* entry = entryOf(sources.tasks, taskRows[i]);
            const Named& task = now.all()[i];
            moved.insert(entry->id, task.id == none ? nullptr : &task);
            *entry = {taskRows[i], task.id, task.name, task.project.value_or(noRow)};
        }
        for (qsizetype i = 0; i < rows.size(); ++i) {
            Row& row = rows[i];
            const auto found = moved.constFind(row.taskID);
            if (found == moved.cend())
                continue;
            const Named* task = *found;
            const bool ownProject = sources.ownProject[std::size_t(i)];
            row.taskID = task ? task->id : none;
            row.taskName = task ? task->name : none;
            if (!ownProject) {
                const Named* project =
                    task && task->project ? projects.there(*task->project) : nullptr;
                row.projectID = project ? project->id : none;
                row.projectName = project ? project->name : none;
            }
            row.assigned = row.assigned && (task || ownProject);
        }
    }

    std::vector<qint64> touched(saved.segments.cbegin(), saved.segments.cend());
    std::erase_if(sources.later, [&](const std::pair<qint64, qint64>& later) {
        const bool begun = later.second < newEnd;
        if (begun)
            touched.push_back(later.first);
        return begun || saved.segments.contains(later.first);
    });
    settle(touched);
    if (!touched.empty()) {
        const auto isTouched = [&touched](qint64 row) {
            return std::binary_search(touched.cbegin(), touched.cend(), row);
        };
        TableRead read(newEnd);
        const QString manual = ::rawValue(ActivitySegmentSource::manual);
        const QString ids = Store::rowIdArray(touched);
        for (const auto& [query, running] :
             {std::pair(&savedEndedQuery, false), std::pair(&savedRunningQuery, true)}) {
            Store::SqlStatement statement(db, *query);
            check(statement);
            statement.bindInteger(1, start);
            statement.bindText(3, manual);
            statement.bindText(4, ids);
            read.add(statement, running, {});
        }
        read.settleRelated();
        TableSources fresh;
        const DashboardSegmentTable added = read.finish(db, &fresh);
        const std::vector<int> positions = table.takeTexts(added);
        const auto moved = [&positions](int position) {
            return position == none ? none : positions[std::size_t(position)];
        };
        for (std::vector<TableSources::Named>* named : {&fresh.tasks, &fresh.projects})
            for (TableSources::Named& entry : *named) {
                entry.id = moved(entry.id);
                entry.name = moved(entry.name);
            }
        mergeNamed(sources.tasks, fresh.tasks);
        mergeNamed(sources.projects, fresh.projects);
        sources.later.insert(sources.later.end(), fresh.later.cbegin(), fresh.later.cend());
        sources.extensible =
            sources.extensible && fresh.extensible && sources.later.size() <= mostRowsLater;

        // Both in a read's order: ended rows by row id, then the running ones by row id; the
        // rows saved since left out of those kept.
        const auto before = [](bool running, qint64 id, bool otherRunning, qint64 otherID) {
            return running != otherRunning ? !running : id < otherID;
        };
        const qsizetype keptCount = std::count_if(sources.rowIds.cbegin(), sources.rowIds.cend(),
                                                  [&](qint64 row) { return !isTouched(row); });
        QList<Row> merged;
        std::vector<qint64> mergedIDs;
        std::vector<bool> mergedOwn;
        merged.reserve(keptCount + added.size());
        mergedIDs.reserve(std::size_t(keptCount + added.size()));
        mergedOwn.reserve(std::size_t(keptCount + added.size()));
        qsizetype k = 0;
        qsizetype a = 0;
        const auto skipTouched = [&] {
            while (k < rows.size() && isTouched(sources.rowIds[std::size_t(k)]))
                ++k;
        };
        for (skipTouched(); k < rows.size() || a < added.size(); skipTouched()) {
            const bool fromAdded =
                k == rows.size() ||
                (a < added.size() && before(added.rows()[a].running, fresh.rowIds[std::size_t(a)],
                                            rows[k].running, sources.rowIds[std::size_t(k)]));
            if (fromAdded) {
                merged.append(DashboardSegmentTable::movedTo(added.rows()[a], positions));
                mergedIDs.push_back(fresh.rowIds[std::size_t(a)]);
                mergedOwn.push_back(fresh.ownProject[std::size_t(a)]);
                ++a;
            } else {
                merged.append(rows[k]);
                mergedIDs.push_back(sources.rowIds[std::size_t(k)]);
                mergedOwn.push_back(sources.ownProject[std::size_t(k)]);
                ++k;
            }
        }
        rows = std::move(merged);
        sources.rowIds = std::move(mergedIDs);
        sources.ownProject = std::move(mergedOwn);
    }
    table.setRows(std::move(rows));
    table.compact();
    return distinctIDs(sources.tasks) && distinctIDs(sources.projects);
}

std::optional<DashboardSegmentTable> read(Store::ReadOnlyConnection& connection,
                                          const QDateTime& start, const QDateTime& end,
                                          const Platform::CancellationToken& cancel)
{
    return Snapshot(connection).read(start, end, cancel);
}

// The ended rows' ids are cut into one run per connection, the last one also reading the running
// rows, so that the runs joined in turn give the rows in the order one connection reads them. The
// first run, whose connection first finds where the rows begin, is the shorter.
std::optional<DashboardSegmentTable> Snapshot::read(const QDateTime& start, const QDateTime& end,
                                                    const Platform::CancellationToken& cancel,
                                                    TableSources* sources) const
{
    sqlite3* const db = m_moments.front().connection->handle();
    const qint64 from = start.toMSecsSinceEpoch();
    const qint64 to = end.toMSecsSinceEpoch();
    const std::pair<qint64, qint64> rowIds = rowIdsAfter(db, from);
    const qint64 parts =
        std::clamp<qint64>(rowIds.second - rowIds.first, 1, qint64(m_moments.size()));
    // The first run's share is nine tenths of another's.
    const auto cut = [&rowIds, parts](qint64 part) {
        const qint64 count = rowIds.second - rowIds.first;
        return part == 0       ? rowIds.first
               : part == parts ? rowIds.second
                               : rowIds.first + count * (10 * part - 1) / (10 * parts - 1);
    };
    std::vector<std::future<std::optional<TableRead>>> helped;
    for (qint64 part = 1; part < parts; ++part) {
        const std::pair run(cut(part), cut(part + 1));
        helped.push_back(Platform::beside(m_threads, [&, part, run] {
            return readRun(m_moments[std::size_t(part)].connection->handle(), from, to, run,
                           run.second - run.first, part == parts - 1, cancel);
        }));
    }
    // Every helper is done before its connection is used again or goes.
    const auto waitForHelpers = [&helped] {
        for (const auto& answer : helped)
            answer.wait();
    };
    std::optional<TableRead> table;
    try {
        const qint64 first =
            rowIds.first < rowIds.second ? firstRowAfter(db, from, rowIds.first) : rowIds.first;
        // Room for every run's rows, joined after these.
        table = readRun(db, from, to, {first, cut(1)}, rowIds.second - first, parts == 1, cancel);
    } catch (...) {
        waitForHelpers();
        throw;
    }
    waitForHelpers();
    for (auto& answer : helped) {
        std::optional<TableRead> later = answer.get();
        if (!table || !later)
            return std::nullopt;
        table->join(std::move(*later));
    }
    if (!table)
        return std::nullopt;
    return table->finish(db, sources);
}

} // namespace DashboardStoreSegments
