#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/ReadTransaction.h"
#include "Platform/Store/SqlStatement.h"

#include <QHash>
#include <QSet>
#include <functional>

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
// costs fewer calls for its columns.
const QString segmentColumns = QStringLiteral(
    R"(SELECT "startedAt", "endedAt", "durationMilliseconds", "attributionMethodRawValue",
              "appBundleId", "appName", IFNULL("task", -1), IFNULL("project", -1)
       FROM "ActivitySegment" )");
// The tracker appends its segments as they happen, so the period's ended rows lie at the table's
// end: read in row order from the first row the end's index finds (its entries alone, no row),
// they cost no look-up each. A row written out of that order is still found, and one that
// does not belong is left out by the same test.
const QString endedQuery = segmentColumns + QStringLiteral(R"(
       WHERE "_pk" >= (SELECT min("_pk") FROM "ActivitySegment" WHERE "endedAt" > ?1)
         AND "endedAt" > ?1 AND "startedAt" < ?2 AND "sourceRawValue" IS NOT ?3)");
const QString runningQuery =
    segmentColumns +
    QStringLiteral(
        R"(WHERE "endedAt" IS NULL AND "startedAt" < ?2 AND "sourceRawValue" IS NOT ?3)");
// ?1: a JSON array of row ids.
const QString tasksQuery = QStringLiteral(
    R"(SELECT "_pk", "stableID", "title", "project" FROM "IssueTask"
       WHERE "_pk" IN (SELECT "value" FROM json_each(?1)))");
const QString projectsQuery = QStringLiteral(
    R"(SELECT "_pk", "stableID", "name" FROM "Project"
       WHERE "_pk" IN (SELECT "value" FROM json_each(?1)))");

enum Column { startedAt, endedAt, duration, attribution, appID, appName, task, project };

void check(const Store::SqlStatement& statement)
{
    if (!statement.isValid() || statement.failed())
        throw ReadFailure(statement.errorMessage().toStdString());
}

// A task's or a project's texts as positions in the table, and a task's project row.
struct Named {
    int id = DashboardSegmentTable::none;
    int name = DashboardSegmentTable::none;
    std::optional<qint64> project; // a task's
};

// The tasks or projects of `rows` that exist, by row id, their texts added to `table`; a
// task's project in the query's fourth column when `readsProject`.
QHash<qint64, Named> namedRows(sqlite3* db, const QString& query, bool readsProject,
                               const QSet<qint64>& rows, DashboardSegmentTable& table)
{
    QHash<qint64, Named> named;
    if (rows.isEmpty())
        return named;
    Store::SqlStatement lookup(db, query);
    check(lookup);
    lookup.bindText(1, Store::rowIdArray(rows));
    while (lookup.next()) {
        Named found{table.textPosition(lookup.text(1)), table.textPosition(lookup.text(2)),
                    std::nullopt};
        if (readsProject && !lookup.isNull(3))
            found.project = lookup.integer(3);
        named.insert(lookup.integer(0), found);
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
    explicit TableRead(sqlite3* db) : m_db(db) {}

    // The rows of one statement, all ended or all `running`; false when cancelled.
    bool add(Store::SqlStatement& row, bool running, const Platform::CancellationToken& cancel)
    {
        for (qint64 rows = 0; row.next(); ++rows) {
            if (rows % rowsBetweenCancelChecks == 0 && cancel.isCancelled())
                return false;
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
                {.start = row.integer(startedAt),
                 .end = running ? 0 : row.integer(endedAt),
                 .milliseconds = row.integer(duration),
                 .running = running,
                 .assigned = m_methods.of(row.utf8(attribution)) != AttributionMethod::unassigned,
                 .appKey = m_appKey,
                 .appName = m_appName});
            const qint64 taskRow = row.integer(Column::task);
            const qint64 projectRow = row.integer(Column::project);
            m_related.emplace_back(taskRow, projectRow);
            if (taskRow != noRow)
                m_taskRows.insert(taskRow);
            if (projectRow != noRow)
                m_projectRows.insert(projectRow);
        }
        check(row);
        return !cancel.isCancelled();
    }

    DashboardSegmentTable finish()
    {
        const QHash<qint64, Named> tasks =
            namedRows(m_db, tasksQuery, true, m_taskRows, m_segments);
        for (const Named& task : tasks)
            if (task.project)
                m_projectRows.insert(*task.project);
        const QHash<qint64, Named> projects =
            namedRows(m_db, projectsQuery, false, m_projectRows, m_segments);
        QList<DashboardSegmentTable::Row> rows = m_segments.takeRows();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            DashboardSegmentTable::Row& segment = rows[i];
            const auto [taskRow, projectRow] = m_related[std::size_t(i)];
            const auto task = tasks.constFind(taskRow);
            const bool hasTask = task != tasks.cend();
            if (hasTask) {
                segment.taskID = task->id;
                segment.taskName = task->name;
            }
            // Its own project, or else its task's.
            const bool ownProject = projectRow != noRow;
            const std::optional<qint64> projectOf =
                ownProject ? std::optional(projectRow) : (hasTask ? task->project : std::nullopt);
            if (const auto named = projectOf ? projects.constFind(*projectOf) : projects.cend();
                named != projects.cend()) {
                segment.projectID = named->id;
                segment.projectName = named->name;
            }
            segment.assigned = segment.assigned && (hasTask || ownProject);
        }
        m_segments.setRows(std::move(rows));
        m_segments.compact();
        return std::move(m_segments);
    }

private:
    sqlite3* m_db;
    DashboardSegmentTable m_segments;
    LastText<AttributionMethod> m_methods{&ActivitySegment::attributionMethodOf};
    // An application's key and name, found again only when they differ from the row before's.
    QByteArray m_lastAppID;
    QByteArray m_lastAppName;
    int m_appKey = DashboardSegmentTable::none;
    int m_appName = DashboardSegmentTable::none;
    // Each kept row's task and own project row ids, noRow when absent; their texts come later.
    std::vector<std::pair<qint64, qint64>> m_related;
    QSet<qint64> m_taskRows;
    QSet<qint64> m_projectRows;
};

} // namespace

// A month's rows lie across most of the file: mapped between reads, every page they touched
// would stay resident while the page is out of sight. The pages SQLite cached go with the map.
Snapshot::Snapshot(Store::ReadOnlyConnection& connection) : m_connection(connection)
{
    Store::SqlStatement(m_connection.handle(), QStringLiteral("PRAGMA mmap_size = 268435456"))
        .run();
    m_transaction = std::make_unique<Store::ReadTransaction>(m_connection.handle());
    if (m_transaction->failed()) {
        const std::string problem = m_transaction->errorMessage().toStdString();
        unmap();
        throw ReadFailure(problem);
    }
}

Snapshot::~Snapshot()
{
    unmap();
}

void Snapshot::unmap()
{
    m_transaction.reset();
    Store::SqlStatement(m_connection.handle(), QStringLiteral("PRAGMA mmap_size = 0")).run();
    Store::SqlStatement(m_connection.handle(), QStringLiteral("PRAGMA shrink_memory")).run();
}

std::optional<DashboardSegmentTable> read(Store::ReadOnlyConnection& connection,
                                          const QDateTime& start, const QDateTime& end,
                                          const Platform::CancellationToken& cancel)
{
    return Snapshot(connection).read(start, end, cancel);
}

std::optional<DashboardSegmentTable> Snapshot::read(const QDateTime& start, const QDateTime& end,
                                                    const Platform::CancellationToken& cancel) const
{
    TableRead table(m_connection.handle());
    // Any source but the manual timer's is the tracker's, an unknown one too.
    const QString manual = ::rawValue(ActivitySegmentSource::manual);
    for (const auto& [query, running] :
         {std::pair(&endedQuery, false), std::pair(&runningQuery, true)}) {
        Store::SqlStatement rows(m_connection.handle(), *query);
        check(rows);
        rows.bindInteger(1, start.toMSecsSinceEpoch());
        rows.bindInteger(2, end.toMSecsSinceEpoch());
        rows.bindText(3, manual);
        if (!table.add(rows, running, cancel))
            return std::nullopt;
    }
    return table.finish();
}

} // namespace DashboardStoreSegments
