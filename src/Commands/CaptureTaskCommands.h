// The project a typed name stands for, as the capture and a draft that names its project find it.
#pragma once

#include <QList>
#include <QStringList>
#include <optional>

class Project;

namespace IssueCommands {

// The first project whose name equals the trimmed name, letter case ignored.
Project* resolvedProject(const std::optional<QString>& name, const QList<Project*>& projects);
// The same rule over project names: the index of the first that matches, or -1.
qsizetype resolvedProjectIndex(const std::optional<QString>& name, const QStringList& names);

} // namespace IssueCommands
