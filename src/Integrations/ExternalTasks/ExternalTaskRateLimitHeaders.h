// What the providers' rate-limit headers say: when to try again and the budget left.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskRateLimit.h"
#include "Platform/Http/HttpResponse.h"

#include <chrono>

namespace ExternalTaskRateLimitHeaders {

// The longest wait a provider's answer sets: a longer one, or a number past any range, waits
// this long and then asks again.
inline constexpr std::chrono::hours longestRetryWait{1};

// "retry-after" seconds (0 or more) after `now`, else the time of "x-ratelimit-reset"; never
// later than `longestRetryWait` after `now`.
std::optional<QDateTime> retryAt(const Platform::HttpResponse& response, const QDateTime& now);
// "x-ratelimit-remaining" (a negative count read as 0) and "x-ratelimit-reset"; none when
// neither reads.
std::optional<ExternalTaskRateLimit> snapshot(const Platform::HttpResponse& response);

} // namespace ExternalTaskRateLimitHeaders
