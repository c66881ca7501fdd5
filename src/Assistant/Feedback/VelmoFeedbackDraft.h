// An improvement idea before it becomes, or replaces the text of, a queued candidate.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackCategory.h"

#include <QString>

namespace Assistant {

enum class VelmoFeedbackDetectionMethod {
    foundationModels,         // the on-device model proposed it
    explicitFeedbackFallback, // the keyword rule over explicit feedback produced it
};

struct VelmoFeedbackDraft {
    QString title;
    QString suggestedImprovement;
    VelmoFeedbackCategory category = VelmoFeedbackCategory::other;
    VelmoFeedbackDetectionMethod detectionMethod = VelmoFeedbackDetectionMethod::foundationModels;

    bool operator==(const VelmoFeedbackDraft&) const = default;
};

} // namespace Assistant
