/*
 * Trims the stored name before testing it, so one of spaces alone yields to the remote URL's.
 */
#include "Model/ProjectRepositoryDisplayName.h"

#include "Model/ProjectRepository.h"
#include "Model/ProjectStructurePolicy.h"

QString displayName(const ProjectRepository& repository)
{
    const QString name = repository.name().trimmed();
    return name.isEmpty() ? ProjectStructurePolicy::repositoryName(repository.remoteURL()) : name;
}
