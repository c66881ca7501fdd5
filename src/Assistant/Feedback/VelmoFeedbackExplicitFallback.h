// Explicit feedback in the person's message, recognised by keywords after folding case and
// accents: one of six fixed, already generalised ideas, never a word of the message.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackDraft.h"

#include <optional>

namespace Assistant::VelmoFeedbackExplicitFallback {

// None unless the message holds a feedback marker; then the first category whose fragment it
// contains (clarity, evidence, tone, accuracy, product experience), or the general idea.
std::optional<VelmoFeedbackDraft> draft(const QString& userMessage);

} // namespace Assistant::VelmoFeedbackExplicitFallback
