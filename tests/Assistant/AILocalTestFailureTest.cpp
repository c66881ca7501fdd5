/*
 * Checks how sanitized() reduces a std::error_code to one AILocalTestFailure kind. A code made
 * from such a kind comes back as that kind, a LanguageModelError code goes through a fixed
 * mapping, and the remaining codes tried here become unknown. The tests share no state and each
 * loops over its own list, with a trace naming the entry that fails.
 */
#include "Assistant/AILocalTestFailure.h"
#include "Platform/LanguageModel/LanguageModelError.h"

#include <future>
#include <gtest/gtest.h>

using namespace Assistant;
using Platform::LanguageModelError;

TEST(AILocalTestFailure, AFailureKindComesBackUnchanged)
{
    for (const AILocalTestFailure failure : allAILocalTestFailures) {
        SCOPED_TRACE(int(failure));
        EXPECT_EQ(sanitized(make_error_code(failure)), failure);
    }
}

TEST(AILocalTestFailure, LanguageModelErrorsMapByTheirKind)
{
    // The mapping loses detail: unsupportedGuide and decodingFailure both end as invalidResponse,
    // so the model's error cannot be recovered from the failure.
    const struct {
        LanguageModelError error;
        AILocalTestFailure failure;
    } cases[] = {
        {LanguageModelError::exceededContextWindowSize, AILocalTestFailure::contextLimit},
        {LanguageModelError::assetsUnavailable, AILocalTestFailure::unavailable},
        {LanguageModelError::guardrailViolation, AILocalTestFailure::safetyRestriction},
        {LanguageModelError::unsupportedGuide, AILocalTestFailure::invalidResponse},
        {LanguageModelError::unsupportedLanguageOrLocale, AILocalTestFailure::unsupportedLanguage},
        {LanguageModelError::decodingFailure, AILocalTestFailure::invalidResponse},
        {LanguageModelError::rateLimited, AILocalTestFailure::rateLimited},
        {LanguageModelError::concurrentRequests, AILocalTestFailure::busy},
        {LanguageModelError::refusal, AILocalTestFailure::refused},
        {LanguageModelError::other, AILocalTestFailure::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.error));
        EXPECT_EQ(sanitized(make_error_code(c.error)), c.failure);
    }
}

TEST(AILocalTestFailure, EveryOtherErrorIsUnknown)
{
    // The last two entries pair a known category with the value 999. Matching on the category
    // alone is therefore not enough: the value must also be one of the known kinds, or the result
    // is unknown.
    const std::error_code cases[] = {
        std::make_error_code(std::errc::operation_canceled),        // a cancellation
        std::make_error_code(std::errc::no_such_file_or_directory), // a file error
        std::make_error_code(std::errc::connection_refused),        // a network error
        std::make_error_code(std::future_errc::broken_promise),
        {999, Platform::languageModelErrorCategory()}, // a kind this build does not know
        {999, aiLocalTestFailureCategory()},
    };
    for (const std::error_code& error : cases) {
        SCOPED_TRACE(error.category().name());
        EXPECT_EQ(sanitized(error), AILocalTestFailure::unknown);
    }
}
