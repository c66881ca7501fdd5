// Making, renaming and deleting projects: the naming rules, the four-level limit at creation,
// a new project's colour and place among its siblings, and, on deletion, every reference to
// the project cleared and its subprojects moved up one level. Nothing here saves.
#pragma once

#include "Model/Projects/ProjectRepositoryInheritance.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class IssueTask;
class Project;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// A new project, not inserted (the store stamps its creation as it joins), last among the
// parent's children in `existingProjects`; none
// when the trimmed name is empty, when any project of the list already has that name (letter
// case ignored, whatever its level) or when the parent is already at the deepest level.
// Name, detail and URL are stored trimmed; a colour outside the palette becomes "blue".
std::unique_ptr<Project> makeProject(const QString& name, const QList<Project*>& existingProjects,
                                     const QString& detail, const QString& colorName,
                                     const QString& repositoryURL, Project* parent,
                                     ProjectRepositoryInheritance repositoryInheritance);

// Gives the project the trimmed name; false when it is empty or a sibling (same parent, or
// both roots) already has it, letter case ignored. Projects elsewhere in the tree may share
// the name. The unchanged name returns true without stamping.
bool updateProjectName(Project& project, const QString& name,
                       const QList<Project*>& existingProjects, const QDateTime& now);

// Detaches the project from the tasks of `tasks` (and frees every task there that used one of
// its repositories), from activity segments, timers, corrections and rule actions, moves its
// children under its own parent after their new siblings, and deletes it with its
// repositories. False, with nothing changed, when a fetch fails.
bool deleteProject(Project& project, const QList<IssueTask*>& tasks,
                   Store::ModelContext& modelContext, const QDateTime& now);

} // namespace IssueCommands
