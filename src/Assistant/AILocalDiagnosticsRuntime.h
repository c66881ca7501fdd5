// The diagnostics' questions to the platform: the model's availability, and the synthetic
// test, one fixed question whose answer must be exactly "2". The answer is never kept, shown
// or logged; only the verdict leaves.
#pragma once

#include "Assistant/AILocalAvailability.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>

#include <system_error>

namespace Platform {
template <class T, class E> class Result;
class LanguageModel;
} // namespace Platform

namespace Assistant::AILocalDiagnosticsRuntime {

inline const QString instructions = QStringLiteral(
    "Este é um diagnóstico sintético em português do Brasil. Responda apenas com o algarismo solicitado, sem explicações.");
inline const QString prompt =
    QStringLiteral("Quanto é um mais um? Responda apenas com o algarismo 2.");
inline constexpr int maximumResponseTokens = 16;

AILocalAvailability availability(const Platform::LanguageModel& model);

// Passes, or fails with the model's error, with `AILocalTestFailure::unavailable` when the
// model is not usable, or `invalidResponse` for any other answer. A cancelled token cancels
// the future.
QFuture<Platform::Result<void, std::error_code>>
generateSyntheticExample(Platform::LanguageModel& model, Platform::CancellationToken token);

} // namespace Assistant::AILocalDiagnosticsRuntime
