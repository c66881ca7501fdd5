/*
 * Builds a request from the session's instructions and one prompt, starts it on the model and
 * chains a check of the answer's form to the returned future. A failure from the model keeps its
 * own kind; a successful answer of the wrong form becomes decodingFailure. Prompts and answers are
 * not stored here, so a request carries nothing of earlier ones.
 */
#include "Platform/LanguageModel/LanguageModelSession.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/GenerationRequest.h"

namespace Platform {

LanguageModelSession::LanguageModelSession(LanguageModel& model, QString instructions)
    : m_model(&model), m_instructions(std::move(instructions))
{
}

QFuture<Result<QString, LanguageModelError>>
LanguageModelSession::respond(const QString& prompt, const GenerationOptions& options,
                              CancellationToken token) const
{
    GenerationRequest request{m_instructions, prompt, std::nullopt, false, options};
    // The continuation captures nothing of the session, which may be gone when the answer comes.
    // If the model cancels its future, Qt skips the continuation and cancels the returned future
    // too.
    return m_model->generate(request, std::move(token))
        .then([](const LanguageModelAnswer& answer) -> Result<QString, LanguageModelError> {
            if (!answer)
                return failure(answer.error());
            // A JSON number, say, fails here rather than being turned into text.
            if (!answer.value().isString())
                return failure(LanguageModelError::decodingFailure);
            return answer.value().toString();
        });
}

QFuture<LanguageModelAnswer> LanguageModelSession::respond(const QString& prompt,
                                                           const GenerationSchema& schema,
                                                           bool includeSchemaInPrompt,
                                                           const GenerationOptions& options,
                                                           CancellationToken token) const
{
    GenerationRequest request{m_instructions, prompt, schema, includeSchemaInPrompt, options};
    return m_model->generate(request, std::move(token))
        .then([schema](const LanguageModelAnswer& answer) -> LanguageModelAnswer {
            if (answer && !schema.accepts(answer.value()))
                return failure(LanguageModelError::decodingFailure);
            return answer;
        });
}

} // namespace Platform
