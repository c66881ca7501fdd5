#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"

#include "Model/Activity/ActivitySegment.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"

#include <QHash>

namespace DashboardStoreSegments {

namespace {

constexpr int checkpointStride = 512;

// A segment's project is its own, or else its task's; the end's index finds the period's rows.
const QString query = QStringLiteral(
    R"(SELECT s."startedAt", s."endedAt", s."durationMilliseconds", s."sourceRawValue",
              s."attributionMethodRawValue", s."appBundleId", s."appName", s."project",
              t."_pk", t."stableID", t."title", p."_pk", p."stableID", p."name"
       FROM "ActivitySegment" s
       LEFT JOIN "IssueTask" t ON t."_pk" = s."task"
       LEFT JOIN "Project" p ON p."_pk" = COALESCE(s."project", t."project")
       WHERE (s."endedAt" IS NULL OR s."endedAt" > ?1) AND s."startedAt" < ?2)");

enum Column {
    startedAt,
    endedAt,
    duration,
    source,
    attribution,
    appID,
    appName,
    ownProject,
    taskRow,
    taskID,
    taskName,
    projectRow,
    projectID,
    projectName
};

struct Named {
    QString id;
    QString name;
};

// The id and name of the related row, read from the statement the first time its row id comes.
const Named& namedRow(QHash<qint64, Named>& known, const Store::SqlStatement& row, int rowColumn,
                      int idColumn, int nameColumn)
{
    const qint64 rowId = row.integer(rowColumn);
    auto found = known.find(rowId);
    if (found == known.end())
        found = known.insert(rowId, {row.text(idColumn), row.text(nameColumn)});
    return *found;
}

// One copy of each text met.
const QString& shared(QHash<QString, QString>& known, QString text)
{
    auto found = known.find(text);
    if (found == known.end())
        found = known.insert(text, text);
    return *found;
}

QDateTime instant(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

} // namespace

std::optional<QList<DashboardInput::Segment>> read(Store::ReadOnlyConnection& connection,
                                                   const QDateTime& start, const QDateTime& end,
                                                   const Platform::CancellationToken& cancel)
{
    Store::SqlStatement row(connection.handle(), query);
    if (!row.isValid())
        throw ReadFailure(row.errorMessage().toStdString());
    row.bindInteger(1, start.toMSecsSinceEpoch());
    row.bindInteger(2, end.toMSecsSinceEpoch());
    QHash<qint64, Named> tasks;
    QHash<qint64, Named> projects;
    QHash<QString, QString> texts;
    QList<DashboardInput::Segment> segments;
    for (qint64 rows = 0; row.next(); ++rows) {
        if (rows % checkpointStride == 0 && cancel.isCancelled())
            return std::nullopt;
        if (ActivitySegment::sourceOf(row.text(source)) != ActivitySegmentSource::auto_)
            continue;
        DashboardInput::Segment segment;
        segment.start = instant(row.integer(startedAt));
        if (!row.isNull(endedAt))
            segment.end = instant(row.integer(endedAt));
        segment.milliseconds = row.integer(duration);
        segment.appID = shared(texts, row.text(appID));
        segment.appName = shared(texts, row.text(appName));
        const bool hasTask = !row.isNull(taskRow);
        if (hasTask) {
            const Named& task = namedRow(tasks, row, taskRow, taskID, taskName);
            segment.taskID = task.id;
            segment.taskName = task.name;
        }
        if (!row.isNull(projectRow)) {
            const Named& project = namedRow(projects, row, projectRow, projectID, projectName);
            segment.projectID = project.id;
            segment.projectName = project.name;
        }
        segment.assigned = ActivitySegment::attributionMethodOf(row.text(attribution)) !=
                               AttributionMethod::unassigned &&
                           (hasTask || !row.isNull(ownProject));
        segments.append(std::move(segment));
    }
    if (row.failed())
        throw ReadFailure(row.errorMessage().toStdString());
    return segments;
}

} // namespace DashboardStoreSegments
