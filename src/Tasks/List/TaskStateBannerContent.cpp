/*
 * Turns a task's state into at most one notice, trying the open dependency before the completion,
 * so a done task that is still held shows the lock.
 */
#include "Tasks/List/TaskStateBannerContent.h"

#include "Commands/TaskCommands.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/IssueTask.h"

std::optional<TaskStateBannerContent> TaskStateBannerContent::forTask(const IssueTask& task)
{
    using DesignSystem::SemanticColor;
    // A blocker alone is not enough: the command rule must also count it as holding the task. Its
    // title becomes the detail.
    if (const IssueTask* blocker = task.blockedBy();
        blocker && IssueCommands::isOperationallyBlocked(task))
        return TaskStateBannerContent{QStringLiteral("Dependência aberta"), blocker->title(),
                                      QStringLiteral("lock"), SemanticColor::danger()};
    if (task.executionStatus() != ExecutionStatus::done)
        return std::nullopt;
    std::optional<QString> detail;
    // A done task without a completion time still gets its banner, with no detail.
    if (task.completedAt())
        detail = formattedPTBR(*task.completedAt(), DateStyle::abbreviated, TimeStyle::shortened);
    return TaskStateBannerContent{QStringLiteral("Tarefa concluída"), detail,
                                  QStringLiteral("checkmark.circle.fill"),
                                  SemanticColor::success()};
}
