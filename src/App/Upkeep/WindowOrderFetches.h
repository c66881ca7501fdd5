// The store's records in the orders of the main window's queries, for the upkeep that looks
// records up by "the first one": projects and tags by name, repositories by their order,
// tasks newest first.
#pragma once

#include <QList>

class IssueTask;
class Project;
class ProjectRepository;
class TagDefinition;
namespace Store {
class ModelContext;
}

namespace WindowOrderFetches {

QList<Project*> projects(Store::ModelContext& context);
QList<ProjectRepository*> repositories(Store::ModelContext& context);
QList<TagDefinition*> tagDefinitions(Store::ModelContext& context);
QList<IssueTask*> tasks(Store::ModelContext& context);

} // namespace WindowOrderFetches
