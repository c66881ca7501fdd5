// The task inspector's reply skill: the on-device model answers a new comment about one task,
// run as the skill `taskComments`. What becomes of the reply is the inspector's business.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>
#include <QString>

#include <optional>

namespace Assistant::TaskAIAssistant {

// `status` is the display text of the task's execution status ("A fazer", "Em progresso",
// "Bloqueado" or "Concluido"). Nothing when the skill did not run or gave no usable reply.
QFuture<std::optional<QString>> reply(const QString& taskTitle, const QString& taskDetail,
                                      const QString& status, const QString& comment,
                                      VelmoSkillContext context,
                                      Platform::CancellationToken caller = {});

} // namespace Assistant::TaskAIAssistant
