/*
 * Gives fixed answers without keeping any state, and ignores the locale, the request and the token
 * it is handed.
 */
#include "Platform/LanguageModel/UnavailableLanguageModel.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonValue.h"

#include <QFuture>

namespace Platform {

LanguageModelAvailability UnavailableLanguageModel::availability() const
{
    return LanguageModelAvailability::unavailable(
        LanguageModelUnavailableReason::frameworkUnavailable);
}

bool UnavailableLanguageModel::supportsLocale(const QLocale&) const
{
    return false;
}

QFuture<LanguageModelAnswer> UnavailableLanguageModel::generate(const GenerationRequest&,
                                                                CancellationToken)
{
    // Already finished when returned, so a continuation chained by a session runs at once and
    // passes the failure on.
    return QtFuture::makeReadyFuture(
        LanguageModelAnswer(failure(LanguageModelError::assetsUnavailable)));
}

} // namespace Platform
