// Asks the on-device model, in a session of its own with fixed instructions and no tools, for
// one structured improvement idea about an exchange. Each message reaches the model cut to
// 1,600 characters; the answer's texts come back as they are (cleaning them is the privacy
// filter's job). Not a skill of the switchboard: no switch and no time limit of its own.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackDraft.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/LanguageModel/GenerationOptions.h"
#include "Platform/LanguageModel/GenerationSchema.h"
#include "Platform/LanguageModel/LanguageModelError.h"

#include <QFuture>

#include <optional>

namespace Platform {
template <class T, class E> class Result;
class LanguageModel;
} // namespace Platform

namespace Assistant::CoreAIVelmoFeedbackDetector {

using Detection = Platform::Result<std::optional<VelmoFeedbackDraft>, Platform::LanguageModelError>;

inline constexpr qsizetype maximumMessageCharacters = 1600;
inline constexpr int maximumResponseTokens = 220;

QString instructions();
QString prompt(const QString& userMessage, const QString& assistantMessage);
Platform::GenerationSchema generationSchema();
Platform::GenerationOptions generationOptions();

// None when the model declines or names no known category; the model's failures pass through.
// `model` must outlive the answer.
QFuture<Detection> detect(Platform::LanguageModel& model, const QString& userMessage,
                          const QString& assistantMessage, Platform::CancellationToken token = {});

} // namespace Assistant::CoreAIVelmoFeedbackDetector
