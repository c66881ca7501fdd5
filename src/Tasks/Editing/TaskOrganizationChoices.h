// The menus of the inspector's project, repository, blocking-task and priority fields: their
// entries, the entry the task shows, and what a chosen entry id does. Project and repository
// choices write the task through the structure commands (which stamp updatedAt); the
// blocking task and the priority are handed back for the host to write. A first entry with
// an empty id and title clears the project, repository or blocking task.
#pragma once

#include "DesignSystem/Rules/TaskMenuEntry.h"
#include "Model/Tasks/TaskPriority.h"

#include <QDateTime>
#include <QList>
#include <optional>

class IssueTask;
class Project;
class ProjectRepository;

namespace TaskOrganizationChoices {

QList<DesignSystem::AppTaskMenuEntry> projectEntries(const QList<Project*>& projects);
QString selectedProjectID(const IssueTask& task);
// An id of no project changes nothing; otherwise the task moves to that project (the empty
// id: to none), its repository following the project's rules.
void chooseProject(const QString& id, IssueTask& task, const QList<Project*>& projects,
                   const QDateTime& now);

QList<DesignSystem::AppTaskMenuEntry>
repositoryEntries(const QList<ProjectRepository*>& repositories);
QString selectedRepositoryID(const IssueTask& task);
// Any id that names none of the repositories unlinks the task's repository.
void chooseRepository(const QString& id, IssueTask& task,
                      const QList<ProjectRepository*>& repositories, const QDateTime& now);

QList<DesignSystem::AppTaskMenuEntry> dependencyEntries(const QList<IssueTask*>& candidates);
// The id the selection takes: the empty one or a candidate's; none for any other id.
std::optional<QString> dependencyChoice(const QString& id, const QList<IssueTask*>& candidates);

QList<DesignSystem::AppTaskMenuEntry> priorityEntries();
std::optional<TaskPriority> priorityChoice(const QString& id);
DesignSystem::AdaptiveColor priorityTint(TaskPriority priority);

} // namespace TaskOrganizationChoices
