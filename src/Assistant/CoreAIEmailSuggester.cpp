/*
 * Drafts one task from an e-mail or a meeting. The two entry points differ only in their
 * instructions and prompt; both go through `generate`, which asks for the same structure and hands
 * the answer to `validated`. Incoming texts are cut to their limits before they are sent, whereas
 * an answer over its limits is rejected and not cut. An empty result stands for an unavailable
 * model or a rejected draft, and an error for a failed generation.
 */
#include "Assistant/CoreAIEmailSuggester.h"

#include "Assistant/CharacterCount.h"
#include "Assistant/VelmoSkillInstructions.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/LanguageModel/GenerationSchema.h"
#include "Platform/LanguageModel/LanguageModelSession.h"

namespace Assistant::CoreAIEmailSuggester {

namespace {

QFuture<VelmoSkillResult<EmailTaskSuggestionResult>> generate(Platform::LanguageModel& model,
                                                              const QString& instructions,
                                                              const QString& prompt,
                                                              Platform::CancellationToken token)
{
    const Platform::LanguageModelSession session(model, instructions);
    return session
        .respond(prompt, draftSchema(), true, Platform::GenerationOptions{}, std::move(token))
        .then([](const Platform::LanguageModelAnswer& answer)
                  -> VelmoSkillResult<EmailTaskSuggestionResult> {
            if (!answer)
                return Platform::failure(make_error_code(answer.error()));
            // A draft that fails the check becomes an empty result here, so callers cannot tell it
            // from an unavailable model.
            return validated(answer.value());
        });
}

QFuture<VelmoSkillResult<EmailTaskSuggestionResult>> nothing()
{
    // A finished future, so callers handle this case in the same way as a real generation.
    return QtFuture::makeReadyFuture(VelmoSkillResult<EmailTaskSuggestionResult>(std::nullopt));
}

} // namespace

QString emailInstructions()
{
    return instructionLines({
        QStringLiteral(
            "Voce e o Velmo do Orv-Velmo. A partir de um email, gere UMA tarefa acionavel em portugues do"),
        QStringLiteral(
            "Brasil. Foque no que o usuario precisa FAZER. Nao invente prazos nem dados ausentes."),
        untrustedContentLine(),
    });
}

QString meetingInstructions()
{
    return instructionLines({
        QStringLiteral(
            "Voce e o Velmo do Orv-Velmo. A partir de uma reuniao, gere UMA issue de follow-up acionavel em"),
        QStringLiteral(
            "portugues do Brasil (o que preparar ou fazer por causa dela). Nao invente dados ausentes."),
        untrustedContentLine(),
    });
}

QString emailPrompt(const QString& subject, const QString& snippet)
{
    // Each text is cut by itself, so a long subject takes no room from the snippet: a snippet of
    // 2500 characters is sent as its first 2000. The labels stay even when a text is empty.
    return QStringLiteral("Assunto: ") + leadingCharacters(subject, maximumSubjectCharacters) +
           QStringLiteral("\nTrecho: ") + leadingCharacters(snippet, maximumSnippetCharacters);
}

QString meetingPrompt(const QString& title, const QString& when, const QString& location)
{
    // `maximumTitleCharacters` is used twice: here it cuts the meeting's title, and in `validated`
    // it bounds the title of the answer. A change to it affects both.
    return QStringLiteral("Reunião: ") + leadingCharacters(title, maximumTitleCharacters) +
           QStringLiteral("\nQuando: ") + leadingCharacters(when, maximumWhenCharacters) +
           QStringLiteral("\nLocal: ") + leadingCharacters(location, maximumLocationCharacters);
}

const Platform::GenerationSchema& draftSchema()
{
    using Platform::GenerationSchema;
    // The priority is free text here, so the schema does not hold the model to the four words; the
    // lookup in `validated` does.
    static const GenerationSchema schema = GenerationSchema::object(
        QStringLiteral("Uma tarefa acionável derivada de um e-mail"),
        {
            {QStringLiteral("title"), QStringLiteral("Título curto e acionável no imperativo"),
             GenerationSchema::text()},
            {QStringLiteral("detail"),
             QStringLiteral("1 a 2 frases do que precisa ser feito, com o contexto essencial"),
             GenerationSchema::text()},
            {QStringLiteral("priority"),
             QStringLiteral(
                 "Prioridade: use exatamente um dos valores do schema: Baixa, Media, Alta ou Urgente"),
             GenerationSchema::text()},
        });
    return schema;
}

std::optional<EmailTaskSuggestionResult> validated(const Platform::JsonValue& draft)
{
    const Platform::JsonDecoder root(draft);
    const QString title = root.member(u"title").string();
    const QString detail = root.member(u"detail").string();
    const QString trimmedTitle = title.trimmed();
    // Blankness is tested on the trimmed title but length on the untrimmed text, so 299 letters
    // followed by two spaces count as 301 and are rejected. Exactly 300 characters pass. An empty
    // detail is accepted.
    if (trimmedTitle.isEmpty() || characterCount(title) > maximumTitleCharacters ||
        characterCount(detail) > maximumDetailCharacters)
        return std::nullopt;
    // Surrounding spaces are removed before the lookup, so " Alta " is read as "Alta". A word that
    // names no priority rejects the whole draft; no default level is put in its place.
    const std::optional<TaskPriority> priority =
        fromRaw<TaskPriority>(root.member(u"priority").string().trimmed());
    if (!priority)
        return std::nullopt;
    return EmailTaskSuggestionResult{trimmedTitle, detail.trimmed(), *priority};
}

QFuture<VelmoSkillResult<EmailTaskSuggestionResult>>
suggest(Platform::LanguageModel& model, const QString& subject, const QString& /*from*/,
        const QString& snippet, Platform::CancellationToken token)
{
    // Tested before the prompt is built. The subject and snippet are not tested, so a request goes
    // out even when both are empty.
    if (!model.isAvailable())
        return nothing();
    return generate(model, emailInstructions(), emailPrompt(subject, snippet), std::move(token));
}

QFuture<VelmoSkillResult<EmailTaskSuggestionResult>>
suggestFromMeeting(Platform::LanguageModel& model, const QString& title, const QString& when,
                   const QString& location, Platform::CancellationToken token)
{
    if (!model.isAvailable())
        return nothing();
    // `when` arrives as finished text and is passed on as it is, apart from the cut.
    return generate(model, meetingInstructions(), meetingPrompt(title, when, location),
                    std::move(token));
}

} // namespace Assistant::CoreAIEmailSuggester
