// The nine kinds to which every failure of an on-device generation is reduced before anything
// is shown or kept. Only the kind travels on: whatever detail the failed call carried is
// dropped unread. The kinds have no texts of their own; the states that carry one word it.
#pragma once

#include <array>
#include <system_error>

namespace Assistant {

enum class AILocalTestFailure {
    unavailable = 1,     // the model or its assets cannot be used
    refused,             // the model refused the request
    safetyRestriction,   // a safety guardrail stopped the generation
    unsupportedLanguage, // the language or locale of the request is not accepted
    busy,                // the model is busy with another request
    rateLimited,         // the system is limiting requests now
    contextLimit,        // the request does not fit the model's context
    invalidResponse,     // an answer came, but it cannot be used
    unknown,             // anything else
};

inline constexpr std::array allAILocalTestFailures = {
    AILocalTestFailure::unavailable,
    AILocalTestFailure::refused,
    AILocalTestFailure::safetyRestriction,
    AILocalTestFailure::unsupportedLanguage,
    AILocalTestFailure::busy,
    AILocalTestFailure::rateLimited,
    AILocalTestFailure::contextLimit,
    AILocalTestFailure::invalidResponse,
    AILocalTestFailure::unknown,
};

const std::error_category& aiLocalTestFailureCategory();
std::error_code make_error_code(AILocalTestFailure failure);

// Total: a failure kind comes back as itself, a language-model error by its kind, and every
// other error (a cancellation, a file or network error) as `unknown`.
AILocalTestFailure sanitized(const std::error_code& error);

} // namespace Assistant

template <> struct std::is_error_code_enum<Assistant::AILocalTestFailure> : std::true_type {
};
