/*
 * Builds one project and one task on the first call and returns that same task on each later one.
 * The task receives only a bare pointer to its project, so both are kept as statics.
 */
#include "Settings/CardPreviewSample.h"

#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"

#include <memory>

namespace CardPreviewSample {

IssueTask& task(const QDateTime& now)
{
    // Declared before `sample` on purpose: the task takes its pointer, and statics are destroyed
    // in reverse order, so the task goes first.
    static const std::unique_ptr<Project> project = [&] {
        Project::Fields fields;
        fields.name = QStringLiteral("Horavist");
        fields.colorName = QStringLiteral("purple");
        fields.createdAt = now;
        fields.updatedAt = now;
        return std::make_unique<Project>(fields);
    }();
    static const std::unique_ptr<IssueTask> sample = [&] {
        IssueTask::Fields fields;
        fields.title = QStringLiteral("Planejar tarefas do dia");
        fields.priorityRawValue = QStringLiteral("Alta");
        fields.statusRawValue = QStringLiteral("Hoje");
        fields.executionStatusRawValue = QStringLiteral("A fazer");
        fields.dueAt = now;
        fields.actualSeconds = 900;
        fields.tagsText = QStringLiteral("planejamento, foco");
        fields.project = project.get();
        fields.createdAt = now;
        fields.updatedAt = now;
        return std::make_unique<IssueTask>(fields);
    }();
    return *sample;
}

} // namespace CardPreviewSample
