#include "Commands/CaptureTaskCommands.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "NLTaskParsing/ParsedTask.h"

namespace IssueCommands {

Project* resolvedProject(const std::optional<QString>& name, const QList<Project*>& projects)
{
    if (!name)
        return nullptr;
    const QString trimmed = name->trimmed();
    if (trimmed.isEmpty())
        return nullptr;
    for (Project* project : projects) {
        if (project->name().compare(trimmed, Qt::CaseInsensitive) == 0)
            return project;
    }
    return nullptr;
}

std::unique_ptr<IssueTask> makeTask(const NLTaskParsing::ParsedTask& parsed,
                                    const QList<Project*>& projects, const QDateTime& now)
{
    const QString title = parsed.title.trimmed();
    if (title.isEmpty())
        return nullptr;

    IssueTask::Fields fields;
    if (parsed.projectStableID) {
        for (Project* project : projects) {
            if (project->stableID() == *parsed.projectStableID) {
                fields.project = project;
                break;
            }
        }
        if (!fields.project)
            return nullptr;
    } else {
        fields.project = resolvedProject(parsed.projectName, projects);
    }

    fields.title = title;
    fields.detail = parsed.detail;
    fields.priorityRawValue =
        rawValue(fromRaw<TaskPriority>(NLTaskParsing::rawValue(parsed.priority))
                     .value_or(TaskPriority::medium));
    fields.statusRawValue = rawValue(fromRaw<TaskStatus>(NLTaskParsing::rawValue(parsed.status)) ==
                                             TaskStatus::completed
                                         ? TaskStatus::completed
                                         : TaskStatus::inbox);
    fields.dueAt = parsed.dueAt;
    fields.scheduledDayKey = parsed.scheduledDayKey.value_or(QString());
    fields.scheduledAt = parsed.scheduledAt;
    fields.originalEstimateSeconds = std::max<qint64>(parsed.estimateSeconds, 0);
    fields.sourceLink = parsed.sourceLink;
    fields.createdAt = now;
    fields.updatedAt = now;
    auto task = std::make_unique<IssueTask>(fields);
    task->setTags(parsed.tags); // trimmed, blanks dropped, joined by ", "; stamps nothing
    return task;
}

} // namespace IssueCommands
