#include "Commands/CaptureTaskCommands.h"

#include "Model/Projects/Project.h"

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

} // namespace IssueCommands
