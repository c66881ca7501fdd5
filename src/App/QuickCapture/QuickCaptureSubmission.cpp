/*
 * Submitting runs in steps: check the title, make the task, insert it, save. The refusals that
 * need no save come before the insert, so a failed save is the only one with something to undo.
 */
#include "App/QuickCapture/QuickCaptureSubmission.h"

#include "Commands/CaptureTaskCommands.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "NLTaskParsing/ParsedTask.h"
#include "Platform/Store/ModelContext.h"

QuickCaptureSubmission::QuickCaptureSubmission(Store::ModelContext& modelContext,
                                               std::function<QDateTime()> now)
    : m_modelContext(modelContext), m_now(std::move(now))
{
}

QList<Project*> QuickCaptureSubmission::projects() const
{
    return ProjectStructurePolicy::orderedProjects(m_modelContext.fetch<Project>());
}

Platform::Result<IssueTask*, QString>
QuickCaptureSubmission::submit(const NLTaskParsing::ParsedTask& parsed)
{
    // A title of spaces alone counts as missing.
    if (parsed.title.trimmed().isEmpty())
        return Platform::failure(untitledText);
    std::unique_ptr<IssueTask> made =
        IssueCommands::makeTask(parsed, m_modelContext.fetch<Project>(), m_now());
    if (!made)
        return Platform::failure(projectGoneText);
    // The context owns the task from here; the plain pointer serves the removal and the result.
    IssueTask* task = m_modelContext.insert(std::move(made));
    if (auto saved = m_modelContext.save(); !saved) {
        // Left in the context, the task would go out with a later save although the user was told
        // it failed.
        m_modelContext.remove(task);
        return Platform::failure(saveFailedPrefix + saved.error().description());
    }
    return task;
}
