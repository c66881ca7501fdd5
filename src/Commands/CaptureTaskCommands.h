// Turning a reviewed capture into a task: the project a typed name stands for, and the new
// task built from every parsed field.
#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

class IssueTask;
class Project;
namespace NLTaskParsing {
struct ParsedTask;
}

namespace IssueCommands {

// The first project whose name equals the trimmed name, letter case ignored.
Project* resolvedProject(const std::optional<QString>& name, const QList<Project*>& projects);

// A new, uninserted task; none for a blank title or a project stable ID no project carries.
std::unique_ptr<IssueTask> makeTask(const NLTaskParsing::ParsedTask& parsed,
                                    const QList<Project*>& projects, const QDateTime& now);

} // namespace IssueCommands
