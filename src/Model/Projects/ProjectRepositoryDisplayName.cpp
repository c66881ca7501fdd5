/*
 * Prefers the trimmed stored name; with a blank name, a remote URL ending in "/app.git" shows as
 * "app".
 */
#include "Model/Projects/ProjectRepositoryDisplayName.h"

#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"

QString displayName(const ProjectRepository& repository)
{
    const QString name = repository.name().trimmed();
    return name.isEmpty() ? ProjectStructurePolicy::repositoryName(repository.remoteURL()) : name;
}
