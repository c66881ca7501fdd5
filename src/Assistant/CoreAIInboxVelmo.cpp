/*
 * Writes the inbox digest from two separate generations, one over newsletter lines and one over
 * the lines for the day. `generate` starts both before waiting for either, then joins the results,
 * news first, into one digest stamped with the time. `summarize` does a single generation and is
 * given its role and lines, so the two runs differ only in those and in their cancellation token.
 * An error in either run fails the digest, while a missing text leaves its half empty.
 */
#include "Assistant/CoreAIInboxVelmo.h"

#include "Assistant/CharacterCount.h"
#include "Assistant/VelmoSkillInstructions.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/LanguageModel/LanguageModelSession.h"

#include <memory>

namespace Assistant::CoreAIInboxVelmo {

namespace {

const QString persona = QStringLiteral(
    "Você é o Velmo do Orv-Velmo, um assistente acolhedor e prático. Fale em português do Brasil, com clareza e gentileza, sem inventar fatos.");

// A summary's outcome as it ends, cancelled futures included: a summary stopped from outside
// reads as no text.
QFuture<VelmoSkillResult<QString>> settled(QFuture<VelmoSkillResult<QString>> summary)
{
    // Qt skips plain `then` continuations of a cancelled future. Without this conversion a
    // cancelled summary would bypass the joining steps in `generate`, including the one that
    // deletes the context object.
    return summary.onCanceled([] { return VelmoSkillResult<QString>(std::nullopt); });
}

} // namespace

QString newsletterRole()
{
    return persona + QLatin1Char(' ') +
           QStringLiteral(
               "Resuma as NOVIDADES destas newsletters em até 5 tópicos curtos (comece cada um com '- '), agrupando por tema. Se a lista estiver vazia, diga que não houve newsletters hoje.");
}

QString dayRole()
{
    return persona + QLatin1Char(' ') +
           QStringLiteral(
               "Faça um resumo do dia da caixa de entrada em até 4 frases: o que pede ação, o que é importante e uma palavra de incentivo ao final. Se a lista estiver vazia, tranquilize dizendo que não há nada urgente.");
}

QString instructions(const QString& role)
{
    // The line about untrusted content is added here for any role, so a new role text does not
    // need to repeat it.
    return role + QLatin1Char('\n') + untrustedContentLine();
}

QString prompt(const QStringList& lines)
{
    QStringList cut;
    // The number of lines is limited first and then the length of each, so the lines past the
    // limit are dropped whole.
    for (const QString& line : lines.mid(0, maximumLines))
        cut.append(leadingCharacters(line, maximumLineCharacters));
    const QString joined = cut.join(QLatin1Char('\n'));
    // An empty list still yields a prompt, because both roles tell the model what to answer in
    // that case. A list with a single empty line also ends here.
    if (joined.isEmpty())
        return QStringLiteral("Lista vazia.");
    return QStringLiteral("E-mails:\n") + joined;
}

QFuture<VelmoSkillResult<QString>> summarize(Platform::LanguageModel& model, const QString& role,
                                             const QStringList& lines,
                                             Platform::CancellationToken token)
{
    const Platform::LanguageModelSession session(model, instructions(role));
    return session.respond(prompt(lines), Platform::GenerationOptions{}, std::move(token))
        .then([](const Platform::Result<QString, Platform::LanguageModelError>& answer)
                  -> VelmoSkillResult<QString> {
            // A failed generation stays an error, apart from the empty optional that stands for no
            // text.
            if (!answer)
                return Platform::failure(make_error_code(answer.error()));
            return acceptedAnswer(answer.value(), maximumAnswerCharacters);
        });
}

QFuture<VelmoSkillResult<VelmoInboxDigest>> generate(Platform::LanguageModel& model,
                                                     const QStringList& newsletterLines,
                                                     const QStringList& briefingLines,
                                                     const Platform::Clock& clock,
                                                     Platform::CancellationToken token)
{
    if (!model.isAvailable())
        return QtFuture::makeReadyFuture(VelmoSkillResult<VelmoInboxDigest>(std::nullopt));

    // Each summary stops with the run, and the day summary also when the news summary fails.
    const Platform::CancellationSource daySource;
    // Continuations given this object run in its thread, the one that called `generate`, which
    // therefore needs a running event loop. The object has no parent and is deleted by the last
    // step.
    auto* const context = new QObject;
    // The day summary listens to its own source, so cancelling the run has to be passed on to it;
    // the news summary takes `token` directly.
    token.onCancelled(context, [daySource] { daySource.cancel(); });
    QFuture<VelmoSkillResult<QString>> news =
        settled(summarize(model, newsletterRole(), newsletterLines, token));
    QFuture<VelmoSkillResult<QString>> day =
        settled(summarize(model, dayRole(), briefingLines, daySource.token()));
    // Only the address is kept, so the clock has to live until the digest is finished.
    const Platform::Clock* const now = &clock;

    return news
        .then(context,
              [day, daySource](const VelmoSkillResult<QString>& newsResult) mutable {
                  // The digest has already failed at this point, so the day summary is stopped,
                  // yet still awaited below. The reverse does not hold: a failed day summary does
                  // not stop the news.
                  if (!newsResult)
                      daySource.cancel();
                  return day.then([newsResult](const VelmoSkillResult<QString>& dayResult) {
                      return std::make_pair(newsResult, dayResult);
                  });
              })
        .unwrap()
        .then(context,
              [context,
               now](const std::pair<VelmoSkillResult<QString>, VelmoSkillResult<QString>>& results)
                  -> VelmoSkillResult<VelmoInboxDigest> {
                  context->deleteLater();
                  const auto& [newsResult, dayResult] = results;
                  // The news error is tested first because it may have caused the day summary's
                  // cancellation; it is the one to report.
                  if (!newsResult)
                      return Platform::failure(newsResult.error());
                  if (!dayResult)
                      return Platform::failure(dayResult.error());
                  // Only two missing texts give no digest. With no news but a day text, the digest
                  // is made with an empty news part.
                  if (!newsResult.value() && !dayResult.value())
                      return std::optional<VelmoInboxDigest>();
                  // The time is read when both summaries have ended, not when the run began.
                  return std::optional<VelmoInboxDigest>(
                      VelmoInboxDigest{newsResult.value().value_or(QString()),
                                       dayResult.value().value_or(QString()), now->now()});
              });
}

} // namespace Assistant::CoreAIInboxVelmo
