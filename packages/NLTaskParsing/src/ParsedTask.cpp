/*
 * Builds a proposed task by taking over its arguments unchecked, so the consistency of the fields
 * rests with the caller.
 */
#include "NLTaskParsing/ParsedTask.h"

#include <utility>

namespace NLTaskParsing {

// Parameters are taken by value and moved on, which lets a caller that is done with its strings
// and lists hand them over without a copy. Several neighbours share a type, so a swapped pair of
// arguments would still compile.
ParsedTask::ParsedTask(QString title, QString detail, ParsedPriority priority, ParsedStatus status,
                       std::optional<QDateTime> dueAt, std::optional<QString> scheduledDayKey,
                       std::optional<QDateTime> scheduledAt, qint64 estimateSeconds,
                       QStringList tags, std::optional<QString> projectName,
                       std::optional<QString> projectStableID, std::optional<QString> sourceLink,
                       QMap<QString, double> fieldConfidence)
    : title(std::move(title)), detail(std::move(detail)), priority(priority), status(status),
      dueAt(std::move(dueAt)), scheduledDayKey(std::move(scheduledDayKey)),
      scheduledAt(std::move(scheduledAt)), estimateSeconds(estimateSeconds), tags(std::move(tags)),
      projectName(std::move(projectName)), projectStableID(std::move(projectStableID)),
      sourceLink(std::move(sourceLink)), fieldConfidence(std::move(fieldConfidence))
{
}

} // namespace NLTaskParsing
