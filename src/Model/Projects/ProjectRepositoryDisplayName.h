// The name a repository shows wherever it is listed.
#pragma once

#include <QString>

class ProjectRepository;

// The name given by the user, trimmed, when there is one; otherwise the name that the remote
// URL shows (ProjectStructurePolicy::repositoryName).
QString displayName(const ProjectRepository& repository);
