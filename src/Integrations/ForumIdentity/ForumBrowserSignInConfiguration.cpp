/*
 * Decides whether the web sign-in can be offered with what the backend reported. Readiness comes
 * first, then the presence and form of the values, then the schemes, and last the callback's match
 * with the backend's own address.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInConfiguration.h"

#include "Platform/Core/Result.h"

namespace {

bool isServicesID(const QString& id)
{
    const QByteArray bytes = id.toUtf8();
    if (bytes.size() < 3 || bytes.size() > 255)
        return false;
    // The bound of 0x80 keeps out Latin-1 letters and the bytes of multi-byte UTF-8 characters,
    // which `isLetterOrNumber` alone could accept.
    for (const char c : bytes)
        if (!(QChar::isLetterOrNumber(uchar(c)) && uchar(c) < 0x80) && c != '-' && c != '.')
            return false;
    return true;
}

// Plain http only between a backend and a callback both on this machine, as the backend a
// developer runs locally serves them; every other address must be https.
bool isLoopbackHTTP(const QUrl& url)
{
    // QUrl returns an IPv6 host without its brackets, hence "::1".
    static const QStringList loopback{QStringLiteral("localhost"), QStringLiteral("127.0.0.1"),
                                      QStringLiteral("::1")};
    return url.scheme() == QLatin1String("http") && loopback.contains(url.host().toLower());
}

} // namespace

Platform::Result<std::optional<ForumBrowserSignInConfiguration>, ForumBrowserSignInError>
ForumBrowserSignInConfiguration::validated(const QUrl& backendBaseURL) const
{
    // Tested before the optional fields, so a backend that is not ready may leave them out without
    // causing an error.
    if (!webReady)
        return std::optional<ForumBrowserSignInConfiguration>();
    const auto invalid = Platform::failure(ForumBrowserSignInError::invalidConfiguration);
    if (!servicesID || !isServicesID(*servicesID) || !callbackURL || !callbackURL->isValid() ||
        !backendBaseURL.isValid())
        return invalid;
    const QUrl& callback = *callbackURL;
    const bool https = callback.scheme() == QLatin1String("https") &&
                       backendBaseURL.scheme() == QLatin1String("https");
    // An https callback with an http backend on this machine is refused too: the two must be of
    // the same sort.
    if (!https && !(isLoopbackHTTP(callback) && isLoopbackHTTP(backendBaseURL)))
        return invalid;
    const int defaultPort = https ? 443 : 80;
    if (callback.host().toLower() != backendBaseURL.host().toLower() ||
        callback.port(defaultPort) != backendBaseURL.port(defaultPort))
        return invalid;
    if (!callback.userName().isEmpty() || !callback.password().isEmpty() || callback.hasQuery() ||
        callback.hasFragment())
        return invalid;
    if (callback.path(QUrl::FullyEncoded) != QLatin1String("/v1/auth/apple/web/callback"))
        return invalid;
    return std::optional<ForumBrowserSignInConfiguration>(*this);
}
