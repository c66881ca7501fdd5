/*
 * Copies each project's stable ID and name, in the order given, so the options hold no project
 * pointers.
 */
#include "Tasks/Capture/CaptureProjectOption.h"

#include "Model/Projects/Project.h"

QList<CaptureProjectOption> CaptureProjectOption::of(const QList<Project*>& projects)
{
    QList<CaptureProjectOption> options;
    options.reserve(projects.size());
    for (const Project* project : projects)
        options.push_back({project->stableID(), project->name()});
    return options;
}
