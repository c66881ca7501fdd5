/*
 * Judges addresses by their scheme and host text alone, without resolving any name.
 */
#include "Platform/Http/HttpDestination.h"

namespace Platform::HttpDestination {

bool isLoopbackHost(const QString& host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
           host == QLatin1String("::1");
}

std::optional<HttpError> refusal(const QUrl& url)
{
    const QString scheme = url.scheme();
    const bool web = scheme == QLatin1String("https") || scheme == QLatin1String("http");
    if (!url.isValid() || !web || url.host().isEmpty())
        return HttpError::of(HttpError::Kind::invalidUrl);
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host()))
        return HttpError::of(HttpError::Kind::tlsRequired);
    return std::nullopt;
}

bool isDowngrade(const QUrl& from, const QUrl& to)
{
    // http to http is not a downgrade, since there was no https to give up.
    return from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https");
}

} // namespace Platform::HttpDestination
