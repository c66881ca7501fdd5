/*
 * Rebuilds the whole list of repository descriptors from the queries and passes it to the surface,
 * once at the start and again on each change.
 */
#include "Tasks/ExternalTaskRepositoryCatalog.h"

#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectRepositoryDisplayName.h"
#include "Screens/WorkspaceQueries.h"

namespace ExternalTaskRepositoryCatalog {

void follow(const WorkspaceQueries& queries, ExternalTaskSurfaceStore& surface, QObject* context)
{
    // Both objects are captured by reference, so the surface must outlive the connection, which
    // ends with the context or the queries.
    const auto update = [&queries, &surface] {
        QList<ExternalTaskRepositoryDescriptor> catalog;
        for (const ProjectRepository* repository : queries.projectRepositories())
            catalog.push_back(
                {repository->stableID(), displayName(*repository), repository->remoteURL()});
        surface.updateRepositoryCatalog(catalog);
    };
    QObject::connect(&queries, &WorkspaceQueries::changed, context, update);
    update();
}

} // namespace ExternalTaskRepositoryCatalog
