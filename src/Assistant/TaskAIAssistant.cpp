/*
 * Wraps the model's reply to a comment as an operation for the skill control, which decides
 * whether it runs and when it is stopped.
 */
#include "Assistant/TaskAIAssistant.h"

#include "Assistant/CoreAITaskAssistant.h"
#include "Platform/Core/Result.h"

namespace Assistant::TaskAIAssistant {

QFuture<std::optional<QString>> reply(const QString& taskTitle, const QString& taskDetail,
                                      const QString& status, const QString& comment,
                                      VelmoSkillContext context, Platform::CancellationToken caller)
{
    // The texts are copied since the operation may still be working after this call returns; the
    // model is only referenced and must live until the run ends.
    VelmoSkillOperation<QString> operation = [&model = context.model, taskTitle, taskDetail, status,
                                              comment](Platform::CancellationToken token) {
        return CoreAITaskAssistant::reply(model, taskTitle, taskDetail, status, comment,
                                          std::move(token));
    };
    return context.control.run<QString>(VelmoSkill::taskComments, std::nullopt, context.timeLimit,
                                        std::move(operation), std::move(caller));
}

} // namespace Assistant::TaskAIAssistant
