/*
 * Sums the tracked seconds of a set of tasks and finds their latest segment end, either from
 * loaded segments (`of`) or by a grouped query in the store (`read`). Both leave manual segments
 * out of the seconds but let their ends count. The two must keep the same rules, or a page's
 * figures would depend on which one fed it.
 */
#include "Tasks/Tags/TagTrackedTime.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"

namespace {

// SQLite's integer division cuts toward zero, as C++'s does. The row ids come as one JSON array,
// however many tasks the tag has.
const QString sumsQuery = QStringLiteral(R"(
    SELECT "sourceRawValue", sum("durationMilliseconds" / 1000), max("endedAt")
    FROM "ActivitySegment"
    WHERE "task" IN (SELECT "value" FROM json_each(?1))
    GROUP BY "sourceRawValue")");

} // namespace

void TagTrackedTime::noteEnd(const QDateTime& end)
{
    if (!lastEnd || end > *lastEnd)
        lastEnd = end;
}

TagTrackedTime TagTrackedTime::of(const QList<ActivitySegment*>& segments,
                                  const QSet<const IssueTask*>& tasks)
{
    TagTrackedTime tracked;
    for (const ActivitySegment* segment : segments) {
        if (!segment->task() || !tasks.contains(segment->task()))
            continue;
        // The cut to whole seconds comes before the sum: two segments of 1999 ms add 2 seconds,
        // not 3. The query divides inside its sum for the same result.
        if (segment->source() != ActivitySegmentSource::manual)
            tracked.seconds += segment->durationMilliseconds() / 1000;
        if (segment->endedAt())
            tracked.noteEnd(*segment->endedAt());
    }
    return tracked;
}

Store::Result<TagTrackedTime, Store::StoreError>
TagTrackedTime::read(Store::ReadOnlyConnection& connection, const QList<IssueTask*>& tasks)
{
    TagTrackedTime tracked;
    // Without tasks there is nothing to sum, so the zero result counts as a success and the store
    // is not asked.
    if (tasks.isEmpty())
        return tracked;
    Store::SqlStatement row(connection.handle(), sumsQuery);
    if (row.isValid()) {
        row.bindText(1, Store::rowIdArray(tasks, &IssueTask::rowId));
        // Each row is one source value with its sums, so the manual check is made per group and
        // not per segment.
        while (row.next()) {
            if (ActivitySegment::sourceOf(row.text(0)) != ActivitySegmentSource::manual)
                tracked.seconds += row.integer(1);
            // SQL's max skips nulls, so it is null only when no segment of the group has an end.
            if (!row.isNull(2))
                tracked.noteEnd(QDateTime::fromMSecsSinceEpoch(row.integer(2), Qt::UTC));
        }
    }
    // Checked after the loop, because a failed step also ends it. Sums gathered before the failure
    // are dropped and the error is returned in their place.
    if (!row.isValid() || row.failed())
        return Store::failure(Store::StoreError{
            QStringLiteral("Não foi possível somar o tempo rastreado: ") + row.errorMessage()});
    return tracked;
}
