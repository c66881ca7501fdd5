/*
 * Runs the two suggestion calls of `CoreAIEmailSuggester` through the skill control, the e-mail
 * one as `emailTask` and the meeting one as `meetingTask`. Both hand the control the context's
 * time limit and the caller's token. The model call itself gets the token that the control passes
 * to the operation, not the caller's.
 */
#include "Assistant/EmailAISuggester.h"

#include "Assistant/CoreAIEmailSuggester.h"
#include "Platform/Core/Result.h"

namespace Assistant::EmailAISuggester {

QFuture<std::optional<EmailTaskSuggestionResult>>
suggest(const QString& subject, const QString& from, const QString& snippet,
        VelmoSkillContext context, Platform::CancellationToken caller)
{
    // The texts are copied because the operation may still be needed after this function has
    // returned. The model is captured by reference and has to live until the operation ends.
    VelmoSkillOperation<EmailTaskSuggestionResult> operation =
        [&model = context.model, subject, from, snippet](Platform::CancellationToken token) {
            return CoreAIEmailSuggester::suggest(model, subject, from, snippet, std::move(token));
        };
    return context.control.run<EmailTaskSuggestionResult>(VelmoSkill::emailTask, std::nullopt,
                                                          context.timeLimit, std::move(operation),
                                                          std::move(caller));
}

QFuture<std::optional<EmailTaskSuggestionResult>>
suggestFromMeeting(const QString& title, const QString& when, const QString& location,
                   VelmoSkillContext context, Platform::CancellationToken caller)
{
    VelmoSkillOperation<EmailTaskSuggestionResult> operation =
        [&model = context.model, title, when, location](Platform::CancellationToken token) {
            return CoreAIEmailSuggester::suggestFromMeeting(model, title, when, location,
                                                            std::move(token));
        };
    return context.control.run<EmailTaskSuggestionResult>(VelmoSkill::meetingTask, std::nullopt,
                                                          context.timeLimit, std::move(operation),
                                                          std::move(caller));
}

} // namespace Assistant::EmailAISuggester
