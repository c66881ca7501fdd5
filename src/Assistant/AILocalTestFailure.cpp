/*
 * Reduces an error code to one of the failure kinds and lets those kinds travel as
 * `std::error_code` themselves. `make_error_code` pairs a kind with this file's category, by which
 * `sanitized` later recognises it and takes the kind back out. Codes of the language-model
 * category go through a translation table, and codes of other categories end as `unknown`.
 */
#include "Assistant/AILocalTestFailure.h"

#include "Platform/LanguageModel/LanguageModelError.h"

#include <algorithm>

namespace Assistant {

namespace {

class AILocalTestFailureCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "local generation"; }
    // The text ignores the value, so a logged message does not tell the kinds apart.
    std::string message(int) const override { return "local generation failure"; }
};

AILocalTestFailure fromLanguageModelError(Platform::LanguageModelError error)
{
    using Platform::LanguageModelError;
    switch (error) {
    case LanguageModelError::exceededContextWindowSize:
        return AILocalTestFailure::contextLimit;
    case LanguageModelError::assetsUnavailable:
        return AILocalTestFailure::unavailable;
    case LanguageModelError::guardrailViolation:
        return AILocalTestFailure::safetyRestriction;
    // Two errors share one kind here, so the original error cannot be recovered from the result.
    case LanguageModelError::unsupportedGuide:
    case LanguageModelError::decodingFailure:
        return AILocalTestFailure::invalidResponse;
    case LanguageModelError::unsupportedLanguageOrLocale:
        return AILocalTestFailure::unsupportedLanguage;
    case LanguageModelError::rateLimited:
        return AILocalTestFailure::rateLimited;
    case LanguageModelError::concurrentRequests:
        return AILocalTestFailure::busy;
    case LanguageModelError::refusal:
        return AILocalTestFailure::refused;
    case LanguageModelError::other:
        break;
    }
    return AILocalTestFailure::unknown;
}

} // namespace

const std::error_category& aiLocalTestFailureCategory()
{
    // Categories compare by address, so the test in `sanitized` works only while every code refers
    // to this one object.
    static const AILocalTestFailureCategory category;
    return category;
}

std::error_code make_error_code(AILocalTestFailure failure)
{
    // The kinds are numbered from 1 because a code with value 0 tests as no error.
    return {int(failure), aiLocalTestFailureCategory()};
}

AILocalTestFailure sanitized(const std::error_code& error)
{
    if (error.category() == aiLocalTestFailureCategory()) {
        const auto failure = AILocalTestFailure(error.value());
        // A code can hold a number that no kind has: in this category 5 comes back as `busy`, but
        // 42 becomes `unknown`.
        const bool known = std::find(allAILocalTestFailures.begin(), allAILocalTestFailures.end(),
                                     failure) != allAILocalTestFailures.end();
        return known ? failure : AILocalTestFailure::unknown;
    }
    if (error.category() == Platform::languageModelErrorCategory())
        return fromLanguageModelError(Platform::LanguageModelError(error.value()));
    // A default-constructed code, which means success, also ends here, so a caller has to check
    // for an error first.
    return AILocalTestFailure::unknown;
}

} // namespace Assistant
