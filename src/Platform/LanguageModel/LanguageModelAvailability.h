// Whether the on-device language model can be used now and, when not, the reason the system
// gives. The reasons are facts, not texts: each screen words them itself.
#pragma once

#include <optional>

namespace Platform {

enum class LanguageModelUnavailableReason {
    deviceNotEligible,           // this machine does not meet the model's requirements
    appleIntelligenceNotEnabled, // the user has not switched the system's assistant on
    modelNotReady,               // the system has not released the model for use yet
    frameworkUnavailable,        // this build has no language model to offer at all
    other,                       // a reason this build does not recognise
};

class LanguageModelAvailability {
public:
    static LanguageModelAvailability available() { return LanguageModelAvailability({}); }
    static LanguageModelAvailability unavailable(LanguageModelUnavailableReason reason)
    {
        return LanguageModelAvailability(reason);
    }

    bool isAvailable() const { return !m_reason; }
    // Absent exactly when the model is available.
    std::optional<LanguageModelUnavailableReason> unavailableReason() const { return m_reason; }

    bool operator==(const LanguageModelAvailability&) const = default;

private:
    explicit LanguageModelAvailability(std::optional<LanguageModelUnavailableReason> reason)
        : m_reason(reason)
    {
    }
    std::optional<LanguageModelUnavailableReason> m_reason;
};

} // namespace Platform
