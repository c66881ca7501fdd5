/*
 * Reduces an https URL to a lower-case host and an optional port, then tests links against that
 * pair. Building from a URL and accepting a link share one URL check and one port rule, so both
 * sides are in the same form when compared.
 */
#include "Integrations/ExternalTasks/ExternalTaskTrustedWebOrigin.h"

#include <QHashFunctions>

namespace {

constexpr int httpsPort = 443;

bool isPlainHttps(const QUrl& url)
{
    // An empty query or fragment counts too: a lone "?" or "#" at the end fails.
    return url.isValid() && url.scheme().toLower() == QLatin1String("https") &&
           url.userName().isEmpty() && url.password().isEmpty() && !url.hasQuery() &&
           !url.hasFragment() && !url.host().isEmpty();
}

// None for the default port, written or not.
std::optional<int> explicitPort(const QUrl& url)
{
    // QUrl gives -1 when no port is written. So 443 and no port both become none, while 8443
    // stays.
    const int port = url.port();
    if (port < 0 || port == httpsPort)
        return std::nullopt;
    return port;
}

} // namespace

ExternalTaskTrustedWebOrigin::ExternalTaskTrustedWebOrigin(QString host, std::optional<int> port)
    : m_host(std::move(host)), m_port(port)
{
}

ExternalTaskTrustedWebOrigin ExternalTaskTrustedWebOrigin::of(QString host, std::optional<int> port)
{
    // Port 443 must be dropped here: accepts compares with explicitPort, which never returns 443,
    // so a stored 443 would match no link.
    return ExternalTaskTrustedWebOrigin(host.toLower(), port == httpsPort ? std::nullopt : port);
}

std::optional<ExternalTaskTrustedWebOrigin> ExternalTaskTrustedWebOrigin::fromUrl(const QUrl& url)
{
    if (!isPlainHttps(url))
        return std::nullopt;
    const QString path = url.path();
    if (!path.isEmpty() && path != QLatin1String("/"))
        return std::nullopt;
    return ExternalTaskTrustedWebOrigin(url.host().toLower(), explicitPort(url));
}

bool ExternalTaskTrustedWebOrigin::accepts(const QUrl& url) const
{
    // The host must match whole, so a subdomain of it is refused.
    return isPlainHttps(url) && url.host().toLower() == m_host && explicitPort(url) == m_port;
}

size_t qHash(const ExternalTaskTrustedWebOrigin& origin, size_t seed)
{
    return qHashMulti(seed, origin.host(), origin.port().value_or(-1));
}
