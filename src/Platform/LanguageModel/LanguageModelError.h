// The kinds of failure a generation reports. They carry no detail on purpose: what the model
// or the system said about a failure is never kept, so it can never be logged or shown. The
// kinds are error codes, so that code which reduces "any error" to a few outcomes can tell
// them from errors of other origins.
#pragma once

#include <system_error>

namespace Platform {

enum class LanguageModelError {
    exceededContextWindowSize = 1, // the request does not fit the model's context
    assetsUnavailable,             // the model or its assets cannot be used now
    guardrailViolation,            // a safety guardrail stopped the generation
    unsupportedGuide,              // the requested structure uses a guide the model lacks
    unsupportedLanguageOrLocale,   // the language of the request is not supported
    decodingFailure,               // the answer did not fit the requested structure
    rateLimited,                   // the system is limiting requests now
    concurrentRequests,            // the model is busy with another request
    refusal,                       // the model refused the request
    other,                         // any kind this build does not know
};

const std::error_category& languageModelErrorCategory();
std::error_code make_error_code(LanguageModelError error);

} // namespace Platform

template <> struct std::is_error_code_enum<Platform::LanguageModelError> : std::true_type {
};
