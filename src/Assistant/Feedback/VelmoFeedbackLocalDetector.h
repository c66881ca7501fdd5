// The detector the capture service uses: the on-device model first, when it is available, and
// the explicit-feedback rule whenever the model is unavailable, fails, declines or proposes an
// idea the privacy filter refuses. Every draft it returns has passed the filter against the
// whole exchange. Never fails.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackDraft.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>

#include <optional>

namespace Platform {
class LanguageModel;
}

namespace Assistant::VelmoFeedbackLocalDetector {

// `model` must outlive the answer.
QFuture<std::optional<VelmoFeedbackDraft>> detect(Platform::LanguageModel& model,
                                                  const QString& userMessage,
                                                  const QString& assistantMessage,
                                                  Platform::CancellationToken token = {});

} // namespace Assistant::VelmoFeedbackLocalDetector
