/*
 * Turns a LanguageModelError into a std::error_code and back into words. The code pairs the kind's
 * number with one shared category, and that category looks the text up when message() is called.
 */
#include "Platform/LanguageModel/LanguageModelError.h"

namespace Platform {

namespace {

class LanguageModelErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "language model"; }

    // The kind's name only: a failure has no detail to tell.
    std::string message(int value) const override
    {
        switch (LanguageModelError(value)) {
        case LanguageModelError::exceededContextWindowSize:
            return "exceeded context window size";
        case LanguageModelError::assetsUnavailable:
            return "assets unavailable";
        case LanguageModelError::guardrailViolation:
            return "guardrail violation";
        case LanguageModelError::unsupportedGuide:
            return "unsupported guide";
        case LanguageModelError::unsupportedLanguageOrLocale:
            return "unsupported language or locale";
        case LanguageModelError::decodingFailure:
            return "decoding failure";
        case LanguageModelError::rateLimited:
            return "rate limited";
        case LanguageModelError::concurrentRequests:
            return "concurrent requests";
        case LanguageModelError::refusal:
            return "refusal";
        // Shares the last return with numbers outside the enum, such as 0 or 11, so message() has
        // a text for them too.
        case LanguageModelError::other:
            break;
        }
        return "other";
    }
};

} // namespace

const std::error_category& languageModelErrorCategory()
{
    // Built on first use and shared from then on: error categories compare by address, so a second
    // object would make equal codes unequal.
    static const LanguageModelErrorCategory category;
    return category;
}

std::error_code make_error_code(LanguageModelError error)
{
    // The kinds count from 1 because 0 in an error_code means no error; rateLimited becomes 7 and
    // tests true.
    return {int(error), languageModelErrorCategory()};
}

} // namespace Platform
