/*
 * Resolves a typed project name by one comparison rule, kept in the index version; the project
 * version only maps its result back to a pointer.
 */
#include "Commands/CaptureTaskCommands.h"

#include "Model/Projects/Project.h"

namespace IssueCommands {

Project* resolvedProject(const std::optional<QString>& name, const QList<Project*>& projects)
{
    // The names are copied in project order, so an index into them is also valid in `projects`.
    QStringList names;
    names.reserve(projects.size());
    for (const Project* project : projects)
        names.push_back(project->name());
    const qsizetype index = resolvedProjectIndex(name, names);
    return index < 0 ? nullptr : projects.at(index);
}

qsizetype resolvedProjectIndex(const std::optional<QString>& name, const QStringList& names)
{
    if (!name)
        return -1;
    const QString trimmed = name->trimmed();
    if (trimmed.isEmpty())
        return -1;
    // Only the typed name was trimmed: " site " finds "Site", and of "Site" and "SITE" the one
    // listed first wins.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(trimmed, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace IssueCommands
