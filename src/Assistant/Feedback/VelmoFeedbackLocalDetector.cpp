/*
 * Chains the model's detector, the keyword rule and the privacy filter into one future. A usable
 * model draft ends the chain; otherwise the same fallback closure answers, whether the model was
 * unavailable, returned nothing usable or was cancelled.
 */
#include "Assistant/Feedback/VelmoFeedbackLocalDetector.h"

#include "Assistant/Feedback/CoreAIVelmoFeedbackDetector.h"
#include "Assistant/Feedback/VelmoFeedbackExplicitFallback.h"
#include "Assistant/Feedback/VelmoFeedbackPrivacyFilter.h"
#include "Platform/Core/Result.h"
#include "Platform/LanguageModel/LanguageModel.h"

namespace Assistant::VelmoFeedbackLocalDetector {

namespace {

// Merges "no draft" and "draft refused" into one empty result, dropping the refusal's reason, so
// callers have a single case to handle.
std::optional<VelmoFeedbackDraft> filtered(const std::optional<VelmoFeedbackDraft>& draft,
                                           const QString& source)
{
    if (!draft)
        return std::nullopt;
    auto accepted = VelmoFeedbackPrivacyFilter::validated(*draft, source);
    if (!accepted)
        return std::nullopt;
    return accepted.value();
}

} // namespace

QFuture<std::optional<VelmoFeedbackDraft>> detect(Platform::LanguageModel& model,
                                                  const QString& userMessage,
                                                  const QString& assistantMessage,
                                                  Platform::CancellationToken token)
{
    // The line feed keeps the last word of the question and the first word of the answer from
    // becoming one token in the copy test.
    const QString source = userMessage + QLatin1Char('\n') + assistantMessage;
    // Captures copies, because the continuations may run after this function has returned and its
    // reference parameters are gone.
    auto fallback = [userMessage, source] {
        return filtered(VelmoFeedbackExplicitFallback::draft(userMessage), source);
    };
    if (!model.isAvailable())
        return QtFuture::makeReadyFuture(fallback());
    // A cancelled future skips the then step, so onCanceled is needed to still give an answer.
    return CoreAIVelmoFeedbackDetector::detect(model, userMessage, assistantMessage,
                                               std::move(token))
        .then([source, fallback](const CoreAIVelmoFeedbackDetector::Detection& detection) {
            if (detection)
                if (auto accepted = filtered(detection.value(), source))
                    return accepted;
            return fallback();
        })
        .onCanceled(fallback);
}

} // namespace Assistant::VelmoFeedbackLocalDetector
