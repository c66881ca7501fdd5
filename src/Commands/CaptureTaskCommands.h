// The project a typed name stands for, as the capture and a draft that names its project find it.
#pragma once

#include <QList>
#include <optional>

class Project;

namespace IssueCommands {

// The first project whose name equals the trimmed name, letter case ignored.
Project* resolvedProject(const std::optional<QString>& name, const QList<Project*>& projects);

} // namespace IssueCommands
