/*
 * Fetches records of one type without a filter, sorted by a single key; the public functions
 * differ only in type, key and direction.
 */
#include "App/Upkeep/WindowOrderFetches.h"

#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Store/ModelContext.h"

namespace {

// The key is passed as text, so renaming the stored attribute needs the same change in the callers
// below.
template <class T>
QList<T*> fetchInWindowOrder(Store::ModelContext& context, const char* key, bool ascending)
{
    return context.fetch<T>({.sortBy = {{QString::fromLatin1(key), ascending}}});
}

} // namespace

namespace WindowOrderFetches {

QList<Project*> projects(Store::ModelContext& context)
{
    return fetchInWindowOrder<Project>(context, "name", true);
}

QList<ProjectRepository*> repositories(Store::ModelContext& context)
{
    return fetchInWindowOrder<ProjectRepository>(context, "sortOrder", true);
}

QList<TagDefinition*> tagDefinitions(Store::ModelContext& context)
{
    return fetchInWindowOrder<TagDefinition>(context, "name", true);
}

QList<IssueTask*> tasks(Store::ModelContext& context)
{
    // Descending, so the first task is the one created last.
    return fetchInWindowOrder<IssueTask>(context, "createdAt", false);
}

} // namespace WindowOrderFetches
