#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"

#include "Model/Activity/ActivitySegment.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"

#include <QHash>
#include <functional>

namespace DashboardStoreSegments {

namespace {

constexpr int rowsBetweenCancelChecks = 512;

// The end's index finds the period's rows. Their tasks and projects are looked up once each
// (a few thousand) rather than joined to every row.
const QString segmentsQuery = QStringLiteral(
    R"(SELECT "startedAt", "endedAt", "durationMilliseconds", "sourceRawValue",
              "attributionMethodRawValue", "appBundleId", "appName", "task", "project"
       FROM "ActivitySegment"
       WHERE ("endedAt" IS NULL OR "endedAt" > ?1) AND "startedAt" < ?2)");
const QString taskQuery =
    QStringLiteral(R"(SELECT "stableID", "title", "project" FROM "IssueTask" WHERE "_pk" = ?1)");
const QString projectQuery =
    QStringLiteral(R"(SELECT "stableID", "name" FROM "Project" WHERE "_pk" = ?1)");

enum Column { startedAt, endedAt, duration, source, attribution, appID, appName, task, project };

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

// The tasks and projects of the rows read, each looked up the first time its row id comes.
class RelatedRows {
public:
    RelatedRows(sqlite3* db, DashboardSegmentTable& table)
        : m_table(table), m_task(db, taskQuery), m_project(db, projectQuery)
    {
        check(m_task);
        check(m_project);
    }

    // None for a row id that names nothing (never, with the file's foreign keys).
    const Named* task(qint64 row) { return find(m_tasks, m_task, row, true); }
    const Named* project(qint64 row) { return find(m_projects, m_project, row, false); }

private:
    const Named* find(QHash<qint64, std::optional<Named>>& known, Store::SqlStatement& lookup,
                      qint64 row, bool isTask)
    {
        auto found = known.find(row);
        if (found == known.end()) {
            lookup.reset();
            lookup.bindInteger(1, row);
            std::optional<Named> named;
            if (lookup.next()) {
                named = Named{m_table.textPosition(lookup.text(0)),
                              m_table.textPosition(lookup.text(1)), std::nullopt};
                if (isTask && !lookup.isNull(2))
                    named->project = lookup.integer(2);
            }
            check(lookup);
            found = known.insert(row, std::move(named));
        }
        return found->has_value() ? &**found : nullptr;
    }

    DashboardSegmentTable& m_table;
    Store::SqlStatement m_task;
    Store::SqlStatement m_project;
    QHash<qint64, std::optional<Named>> m_tasks;
    QHash<qint64, std::optional<Named>> m_projects;
};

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

} // namespace

std::optional<DashboardSegmentTable> read(Store::ReadOnlyConnection& connection,
                                          const QDateTime& start, const QDateTime& end,
                                          const Platform::CancellationToken& cancel)
{
    Store::SqlStatement row(connection.handle(), segmentsQuery);
    check(row);
    row.bindInteger(1, start.toMSecsSinceEpoch());
    row.bindInteger(2, end.toMSecsSinceEpoch());
    DashboardSegmentTable segments;
    RelatedRows related(connection.handle(), segments);
    LastText<ActivitySegmentSource> sources(&ActivitySegment::sourceOf);
    LastText<AttributionMethod> methods(&ActivitySegment::attributionMethodOf);
    // An application's key and name, found again only when they differ from the row before's.
    QByteArray lastAppID;
    QByteArray lastAppName;
    int appKey = DashboardSegmentTable::none;
    int appName = DashboardSegmentTable::none;
    for (qint64 rows = 0; row.next(); ++rows) {
        if (rows % rowsBetweenCancelChecks == 0 && cancel.isCancelled())
            return std::nullopt;
        if (sources.of(row.utf8(source)) != ActivitySegmentSource::auto_)
            continue;
        DashboardSegmentTable::Row segment{.start = row.integer(startedAt),
                                           .end = row.integer(endedAt),
                                           .milliseconds = row.integer(duration),
                                           .running = row.isNull(endedAt)};
        const QByteArrayView id = row.utf8(appID);
        const QByteArrayView name = row.utf8(Column::appName);
        if (appKey == DashboardSegmentTable::none || id != QByteArrayView(lastAppID) ||
            name != QByteArrayView(lastAppName)) {
            lastAppID = id.toByteArray();
            lastAppName = name.toByteArray();
            const QString nameText = QString::fromUtf8(name);
            appKey = segments.textPosition(
                DashboardSegmentTable::appKeyOf(QString::fromUtf8(id), nameText));
            appName = segments.textPosition(nameText);
        }
        segment.appKey = appKey;
        segment.appName = appName;
        const Named* task =
            row.isNull(Column::task) ? nullptr : related.task(row.integer(Column::task));
        if (task) {
            segment.taskID = task->id;
            segment.taskName = task->name;
        }
        // Its own project, or else its task's.
        const bool ownProject = !row.isNull(Column::project);
        const std::optional<qint64> projectRow = ownProject
                                                     ? std::optional(row.integer(Column::project))
                                                     : (task ? task->project : std::nullopt);
        if (const Named* named = projectRow ? related.project(*projectRow) : nullptr) {
            segment.projectID = named->id;
            segment.projectName = named->name;
        }
        segment.assigned = methods.of(row.utf8(attribution)) != AttributionMethod::unassigned &&
                           (task || ownProject);
        segments.append(segment);
    }
    check(row);
    return segments;
}

} // namespace DashboardStoreSegments
