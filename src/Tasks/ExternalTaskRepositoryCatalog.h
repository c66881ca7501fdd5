// Hands the project repositories to the imported tasks' surface whenever the window's
// repositories are read again, so each Jira or Asana task links to the repositories its text
// names.
#pragma once

class ExternalTaskSurfaceStore;
class QObject;
class WorkspaceQueries;

namespace ExternalTaskRepositoryCatalog {

// Now and after every change of the queries, while `context` lives.
void follow(const WorkspaceQueries& queries, ExternalTaskSurfaceStore& surface, QObject* context);

} // namespace ExternalTaskRepositoryCatalog
