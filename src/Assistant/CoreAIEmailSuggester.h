// The task-draft generation for an e-mail or a meeting: one new session, a guided answer of
// title, detail and priority, accepted only when the title is not blank, neither text is over
// its limit as written and the priority is one of the four raw words exactly. Gives nothing
// when the model is unavailable, without opening a session.
#pragma once

#include "Assistant/EmailTaskSuggestionResult.h"
#include "Assistant/VelmoSkillControl.h"

namespace Platform {
class GenerationSchema;
class JsonValue;
class LanguageModel;
} // namespace Platform

namespace Assistant::CoreAIEmailSuggester {

inline constexpr qsizetype maximumTitleCharacters = 300;
inline constexpr qsizetype maximumDetailCharacters = 2000;
inline constexpr qsizetype maximumSubjectCharacters = 300;
inline constexpr qsizetype maximumSnippetCharacters = 2000;
inline constexpr qsizetype maximumWhenCharacters = 100;
inline constexpr qsizetype maximumLocationCharacters = 300;

// `from` is taken and never sent: the sender is not part of the prompt.
QFuture<VelmoSkillResult<EmailTaskSuggestionResult>>
suggest(Platform::LanguageModel& model, const QString& subject, const QString& from,
        const QString& snippet, Platform::CancellationToken token);
QFuture<VelmoSkillResult<EmailTaskSuggestionResult>>
suggestFromMeeting(Platform::LanguageModel& model, const QString& title, const QString& when,
                   const QString& location, Platform::CancellationToken token);

QString emailInstructions();
QString meetingInstructions();
QString emailPrompt(const QString& subject, const QString& snippet);
QString meetingPrompt(const QString& title, const QString& when, const QString& location);
// `EmailTaskDraftAI`: three free texts, the same for e-mails and meetings.
const Platform::GenerationSchema& draftSchema();
// The checked proposal of a generated draft, or nothing.
std::optional<EmailTaskSuggestionResult> validated(const Platform::JsonValue& draft);

} // namespace Assistant::CoreAIEmailSuggester
