// The task-comment reply generation: one new session about one task, a plain-text answer of
// at most 1,500 characters. Gives nothing when the model is unavailable or the comment is
// blank (without opening a session), and for an answer that is blank or too long.
#pragma once

#include "Assistant/VelmoSkillControl.h"

namespace Platform {
class LanguageModel;
}

namespace Assistant::CoreAITaskAssistant {

inline constexpr qsizetype maximumTitleCharacters = 300;
inline constexpr qsizetype maximumDetailCharacters = 2000;
inline constexpr qsizetype maximumCommentCharacters = 2000;
inline constexpr qsizetype maximumAnswerCharacters = 1500;

QFuture<VelmoSkillResult<QString>> reply(Platform::LanguageModel& model, const QString& taskTitle,
                                         const QString& taskDetail, const QString& status,
                                         const QString& comment, Platform::CancellationToken token);

QString instructions();
// `comment` is the trimmed comment.
QString prompt(const QString& taskTitle, const QString& taskDetail, const QString& status,
               const QString& comment);

} // namespace Assistant::CoreAITaskAssistant
