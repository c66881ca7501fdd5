// What the system reports about the on-device model, as the diagnostics show it: its status
// and, only when it is available, whether it takes Brazilian Portuguese.
#pragma once

#include <QString>

#include <optional>

namespace Assistant {

struct AILocalAvailability {
    enum class Status {
        available,
        deviceNotEligible,
        intelligenceNotEnabled,
        modelNotReady,
        unsupportedSystem,
        frameworkUnavailable,
        unknown,
    };

    Status status = Status::unknown;
    // Absent when the model is not available: the question is not asked then.
    std::optional<bool> supportsPortuguese;

    // Why the synthetic test cannot start; absent exactly when it can.
    std::optional<QString> disabledReason() const;

    bool operator==(const AILocalAvailability&) const = default;
};

} // namespace Assistant
