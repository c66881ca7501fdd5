/*
 * Allows tokens over https to any host and over http only to a host that HttpDestination counts as
 * loopback; other schemes are refused.
 */
#include "Integrations/ExternalTasks/ExternalTaskSecureScheme.h"

#include "Platform/Http/HttpDestination.h"

namespace ExternalTaskSecureScheme {

bool carriesTokens(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") &&
            Platform::HttpDestination::isLoopbackHost(url.host()));
}

} // namespace ExternalTaskSecureScheme
