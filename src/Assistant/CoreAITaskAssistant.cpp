/*
 * Puts one user comment about one task to the language model and returns the answer as a skill
 * result. `reply` tests the trimmed comment and the model's availability, opens a session with
 * `instructions` and sends the text that `prompt` assembles. The answer is judged in a
 * continuation: a model error becomes an error code, and a text goes through `acceptedAnswer` with
 * the length limit.
 */
#include "Assistant/CoreAITaskAssistant.h"

#include "Assistant/CharacterCount.h"
#include "Assistant/VelmoSkillInstructions.h"
#include "Platform/Core/Result.h"
#include "Platform/LanguageModel/LanguageModelSession.h"

namespace Assistant::CoreAITaskAssistant {

QString instructions()
{
    return instructionLines({
        QStringLiteral(
            "Voce e uma assistente dentro de um gerenciador de tarefas, conversando sobre UMA tarefa."),
        QStringLiteral(
            "Responda em portugues do Brasil, em no maximo 3 frases, de forma pratica e acionavel."),
        QStringLiteral(
            "Sugira proximos passos ou tire duvidas. Nao invente fatos nem prazos que nao foram ditos."),
        untrustedContentLine(),
    });
}

QString prompt(const QString& taskTitle, const QString& taskDetail, const QString& status,
               const QString& comment)
{
    // The title, detail and comment are held to 300, 2,000 and 2,000 characters; the status goes
    // in whole.
    return QStringLiteral("Tarefa: ") + leadingCharacters(taskTitle, maximumTitleCharacters) +
           QStringLiteral("\nStatus: ") + status + QStringLiteral("\nDetalhes: ") +
           leadingCharacters(taskDetail, maximumDetailCharacters) +
           QStringLiteral("\n\nComentario do usuario:\n") +
           leadingCharacters(comment, maximumCommentCharacters) +
           QStringLiteral("\n\nResponda de forma util e curta.");
}

QFuture<VelmoSkillResult<QString>> reply(Platform::LanguageModel& model, const QString& taskTitle,
                                         const QString& taskDetail, const QString& status,
                                         const QString& comment, Platform::CancellationToken token)
{
    // The same trimmed text is tested and sent, so a comment of spaces ends here and the prompt
    // carries no outer blanks.
    const QString trimmed = comment.trimmed();
    if (!model.isAvailable() || trimmed.isEmpty())
        return QtFuture::makeReadyFuture(VelmoSkillResult<QString>(std::nullopt));
    const Platform::LanguageModelSession session(model, instructions());
    return session
        .respond(prompt(taskTitle, taskDetail, status, trimmed), Platform::GenerationOptions{},
                 std::move(token))
        .then([](const Platform::Result<QString, Platform::LanguageModelError>& answer)
                  -> VelmoSkillResult<QString> {
            // A model error stays apart from an empty result: the first carries a code, the second
            // means there was no usable answer.
            if (!answer)
                return Platform::failure(make_error_code(answer.error()));
            return acceptedAnswer(answer.value(), maximumAnswerCharacters);
        });
}

} // namespace Assistant::CoreAITaskAssistant
