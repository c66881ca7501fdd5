/*
 * Translates between a task's relations and menu entries whose ids are stable ids or raw priority
 * values. Entry builders turn the records they are given into entries, the selected-id functions
 * name the current one, and the choose and choice functions look the id up again in the list
 * passed to them. No state is kept between these calls, so a choice is judged against the list
 * given at that moment, not the one the menu was built from.
 */
#include "Tasks/Editing/TaskOrganizationChoices.h"

#include "Commands/ProjectStructureCommands.h"
#include "DesignSystem/Rules/PriorityLevel.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectRepositoryDisplayName.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"

using DesignSystem::AppTaskMenuEntry;

namespace {

// The id and title stay empty. The empty id is what the selected-id functions return for a task
// with no link, so this entry shows as the selected one.
AppTaskMenuEntry clearingEntry(const QString& accessibilityLabel)
{
    AppTaskMenuEntry entry;
    entry.accessibilityLabel = accessibilityLabel;
    return entry;
}

// Returns the first match, or null. Null stands for both the empty id and an unknown one, so a
// caller that must tell them apart has to test the id itself.
template <class Record> Record* withStableID(const QList<Record*>& records, const QString& id)
{
    for (Record* record : records)
        if (record->stableID() == id)
            return record;
    return nullptr;
}

} // namespace

namespace TaskOrganizationChoices {

QList<AppTaskMenuEntry> projectEntries(const QList<Project*>& projects)
{
    QList<AppTaskMenuEntry> entries{clearingEntry(QStringLiteral("Remover projeto"))};
    for (const Project* project : ProjectStructurePolicy::orderedProjects(projects)) {
        AppTaskMenuEntry entry;
        entry.id = project->stableID();
        entry.title = ProjectStructurePolicy::displayPath(*project);
        entry.systemImage = QStringLiteral("folder");
        entry.imageColor = DesignSystem::ProjectPalette::color(project->colorName());
        entries.push_back(entry);
    }
    return entries;
}

QString selectedProjectID(const IssueTask& task)
{
    return task.project() ? task.project()->stableID() : QString();
}

void chooseProject(const QString& id, IssueTask& task, const QList<Project*>& projects,
                   const QDateTime& now)
{
    Project* project = withStableID(projects, id);
    // A null project with a non-empty id means the id is unknown, for instance when the project
    // has left the list since the menu opened. Without this test such a choice would remove the
    // task's project.
    if (!id.isEmpty() && !project)
        return;
    ProjectStructureCommands::assignProject(project, task, now);
}

QList<AppTaskMenuEntry> repositoryEntries(const QList<ProjectRepository*>& repositories)
{
    QList<AppTaskMenuEntry> entries{clearingEntry(QStringLiteral("Remover repositório"))};
    for (const ProjectRepository* repository : repositories) {
        AppTaskMenuEntry entry;
        entry.id = repository->stableID();
        entry.title = displayName(*repository);
        // The owner's path follows the name, as in "api · Loja", which tells apart repositories of
        // the same name in different projects.
        if (const Project* owner = repository->project())
            entry.title += QStringLiteral(" · ") + ProjectStructurePolicy::displayPath(*owner);
        entry.systemImage = QStringLiteral("app.connected.to.app.below.fill");
        entries.push_back(entry);
    }
    return entries;
}

QString selectedRepositoryID(const IssueTask& task)
{
    return task.repository() ? task.repository()->stableID() : QString();
}

void chooseRepository(const QString& id, IssueTask& task,
                      const QList<ProjectRepository*>& repositories, const QDateTime& now)
{
    // Unlike chooseProject(), the lookup result goes on even when it is null.
    ProjectStructureCommands::assignRepository(withStableID(repositories, id), task, now);
}

QList<AppTaskMenuEntry> dependencyEntries(const QList<IssueTask*>& candidates)
{
    QList<AppTaskMenuEntry> entries{clearingEntry(QStringLiteral("Remover dependência"))};
    for (const IssueTask* candidate : candidates) {
        AppTaskMenuEntry entry;
        entry.id = candidate->stableID();
        entry.title = candidate->title();
        entries.push_back(entry);
    }
    return entries;
}

std::optional<QString> dependencyChoice(const QString& id, const QList<IssueTask*>& candidates)
{
    // An empty id comes back as an empty string, meaning "clear", while none means "ignore"; the
    // host must not treat the two alike.
    if (!id.isEmpty() && !withStableID(candidates, id))
        return std::nullopt;
    return id;
}

QList<AppTaskMenuEntry> priorityEntries()
{
    QList<AppTaskMenuEntry> entries;
    // No clearing entry here: a task's priority can be changed but not removed. The raw value used
    // as id is what priorityChoice() reads back.
    for (const TaskPriority priority : allCases<TaskPriority>()) {
        AppTaskMenuEntry entry;
        entry.id = rawValue(priority);
        entry.title = title(priority);
        entry.color = priorityTint(priority);
        entries.push_back(entry);
    }
    return entries;
}

std::optional<TaskPriority> priorityChoice(const QString& id)
{
    return fromRaw<TaskPriority>(id);
}

// The cast goes by position, so adding or reordering a priority in just one of the enumerations
// would shift the colours without a compile error.
DesignSystem::AdaptiveColor priorityTint(TaskPriority priority)
{
    // Both enumerations list the priorities from low to urgent.
    return DesignSystem::priorityColor(static_cast<DesignSystem::PriorityLevel>(priority));
}

} // namespace TaskOrganizationChoices
