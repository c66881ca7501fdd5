/*
 * Reads whether the model can be used and puts one fixed question to it. generateSyntheticExample
 * checks the token and the availability, asks in a session of its own, and turns the answer into a
 * verdict in the continuation. The token is checked again there, so a cancellation wins over
 * whatever the model returned.
 */
#include "Assistant/AILocalDiagnosticsRuntime.h"

#include "Assistant/AILocalTestFailure.h"
#include "Platform/Core/Result.h"
#include "Platform/LanguageModel/LanguageModelSession.h"

#include <QLocale>

namespace Assistant::AILocalDiagnosticsRuntime {

namespace {

using Outcome = Platform::Result<void, std::error_code>;
using Status = AILocalAvailability::Status;

QFuture<Outcome> cancelledOutcome()
{
    // Cancelled before finishing, so the future carries no result: a continuation attached with
    // then is skipped and onCanceled runs.
    QPromise<Outcome> promise;
    promise.start();
    promise.future().cancel();
    promise.finish();
    return promise.future();
}

Status statusFor(Platform::LanguageModelUnavailableReason reason)
{
    using Platform::LanguageModelUnavailableReason;
    switch (reason) {
    case LanguageModelUnavailableReason::deviceNotEligible:
        return Status::deviceNotEligible;
    case LanguageModelUnavailableReason::appleIntelligenceNotEnabled:
        return Status::intelligenceNotEnabled;
    case LanguageModelUnavailableReason::modelNotReady:
        return Status::modelNotReady;
    case LanguageModelUnavailableReason::frameworkUnavailable:
        return Status::frameworkUnavailable;
    case LanguageModelUnavailableReason::other:
        break;
    }
    // A reason without a mapping still makes the model unavailable, only with no known cause.
    return Status::unknown;
}

} // namespace

AILocalAvailability availability(const Platform::LanguageModel& model)
{
    const Platform::LanguageModelAvailability reported = model.availability();
    if (const auto reason = reported.unavailableReason())
        return {statusFor(*reason), std::nullopt};
    return {Status::available, model.supportsLocale(QLocale(QStringLiteral("pt_BR")))};
}

QFuture<Outcome> generateSyntheticExample(Platform::LanguageModel& model,
                                          Platform::CancellationToken token)
{
    if (token.isCancelled())
        return cancelledOutcome();
    const AILocalAvailability now = availability(model);
    // An absent language answer also differs from true, so an unconfirmed language fails as
    // unavailable before the model is asked.
    if (now.status != Status::available || now.supportsPortuguese != true)
        return QtFuture::makeReadyFuture(
            Outcome(Platform::failure(make_error_code(AILocalTestFailure::unavailable))));
    Platform::GenerationOptions options;
    // Greedy sampling takes the likeliest token at each step, which keeps the answer to a fixed
    // question as repeatable as possible; the token limit bounds a model that ignores the
    // instruction to be brief.
    options.sampling = Platform::GenerationOptions::Sampling::greedy;
    options.maximumResponseTokens = maximumResponseTokens;
    const Platform::LanguageModelSession session(model, instructions);
    // The continuation returns a future itself, so unwrap flattens the nested pair and lets a
    // cancelled inner future show as a cancellation of the whole.
    return session.respond(prompt, options, token)
        .then([token](const Platform::Result<QString, Platform::LanguageModelError>& answer)
                  -> QFuture<Outcome> {
            if (token.isCancelled())
                return cancelledOutcome();
            if (!answer)
                return QtFuture::makeReadyFuture(
                    Outcome(Platform::failure(make_error_code(answer.error()))));
            // White space around the digit is forgiven: "2" followed by a line break passes, while
            // "2." or "dois" fails as invalidResponse.
            if (answer.value().trimmed() != QLatin1String("2"))
                return QtFuture::makeReadyFuture(Outcome(
                    Platform::failure(make_error_code(AILocalTestFailure::invalidResponse))));
            return QtFuture::makeReadyFuture(Outcome());
        })
        .unwrap();
}

} // namespace Assistant::AILocalDiagnosticsRuntime
