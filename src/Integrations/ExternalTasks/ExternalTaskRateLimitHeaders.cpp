/*
 * Reads the rate-limit headers of a provider's answer in two ways. `retryAt` turns them into a
 * bounded moment for the next attempt, while `snapshot` reports the budget as the provider stated
 * it. Both share `rateLimitReset`, and a header that does not read counts as absent instead of
 * failing the call.
 */
#include "Integrations/ExternalTasks/ExternalTaskRateLimitHeaders.h"

#include "Integrations/ExternalTasks/ExternalTaskDateParser.h"
#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

std::optional<QDateTime> rateLimitReset(const Platform::HttpResponse& response)
{
    const auto reset = response.header("x-ratelimit-reset");
    if (!reset)
        return std::nullopt;
    return ExternalTaskDateParser::parse(QString::fromUtf8(*reset));
}

// The whole value as a number of seconds; white space or trailing text does not read.
std::optional<double> retrySeconds(const QByteArray& value)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$)"));
    const QString text = QString::fromLatin1(value);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}

std::optional<qint64> remainingCount(const QByteArray& value)
{
    static const QRegularExpression integer(QStringLiteral(R"(^[+-]?\d+$)"));
    const QString text = QString::fromLatin1(value);
    if (!integer.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 parsed = text.toLongLong(&ok);
    // A count beyond 64 bits matches the pattern but does not convert, so it is unknown rather
    // than a huge budget.
    if (!ok)
        return std::nullopt;
    return std::max<qint64>(parsed, 0);
}

} // namespace

namespace ExternalTaskRateLimitHeaders {

std::optional<QDateTime> retryAt(const Platform::HttpResponse& response, const QDateTime& now)
{
    const QDateTime latest = now.addMSecs(std::chrono::milliseconds(longestRetryWait).count());
    // A missing, unreadable or negative delay falls through to the reset header. With "120" the
    // answer is two minutes after `now`, and the reset is not consulted.
    if (const auto retryAfter = response.header("retry-after"))
        if (const auto delay = retrySeconds(*retryAfter); delay && *delay >= 0)
            if (const auto wait = Platform::CheckedNumber::clampedMilliseconds(
                    *delay, std::chrono::milliseconds(0), longestRetryWait))
                return now.addMSecs(wait->count());
    const auto reset = rateLimitReset(response);
    // A reset already past (the server's clock or ours is off) names no time to wait for.
    if (!reset || *reset <= now)
        return std::nullopt;
    // A reset 20 minutes ahead is used as it is; one 3 hours ahead is cut to one hour.
    return std::min(*reset, latest);
}

std::optional<ExternalTaskRateLimit> snapshot(const Platform::HttpResponse& response)
{
    const auto remainingHeader = response.header("x-ratelimit-remaining");
    // The two headers are read independently, so either may be missing. A past reset is kept here,
    // unlike in `retryAt`, since there is no `now` to compare it with.
    ExternalTaskRateLimit limit{remainingHeader ? remainingCount(*remainingHeader) : std::nullopt,
                                rateLimitReset(response)};
    if (!limit.remaining && !limit.resetsAt)
        return std::nullopt;
    return limit;
}

} // namespace ExternalTaskRateLimitHeaders
