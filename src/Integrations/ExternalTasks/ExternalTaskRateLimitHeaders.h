// What the providers' rate-limit headers say: when to try again and the budget left.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskRateLimit.h"
#include "Platform/Http/HttpResponse.h"

#include <chrono>

namespace ExternalTaskRateLimitHeaders {

// "retry-after" seconds (0 or more) after `now`, else the time of "x-ratelimit-reset"; never
// later than `longestRetryWait` after `now`, whatever the provider asks.
inline constexpr std::chrono::hours longestRetryWait{1};
std::optional<QDateTime> retryAt(const Platform::HttpResponse& response, const QDateTime& now);
// "x-ratelimit-remaining" (a negative count read as 0) and "x-ratelimit-reset"; none when
// neither reads.
std::optional<ExternalTaskRateLimit> snapshot(const Platform::HttpResponse& response);

} // namespace ExternalTaskRateLimitHeaders
