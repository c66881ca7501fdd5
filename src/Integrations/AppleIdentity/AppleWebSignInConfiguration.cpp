/*
 * Decides whether the service's web sign-in settings can be used with the given backend. The
 * result has three outcomes: an empty optional when the web flow is not ready, a copy of these
 * settings when every check passes, and invalidConfiguration otherwise.
 */
#include "Integrations/AppleIdentity/AppleWebSignInConfiguration.h"

namespace {

bool isServicesID(const QString& id)
{
    const QByteArray bytes = id.toUtf8();
    if (bytes.size() < 3 || bytes.size() > 255)
        return false;
    // The 0x80 bound keeps this to ASCII: the UTF-8 bytes of "é" are 0xC3 and 0xA9, and 0xC3 alone
    // would count as a letter in Latin-1.
    for (const char c : bytes)
        if (!(QChar::isLetterOrNumber(uchar(c)) && uchar(c) < 0x80) && c != '-' && c != '.')
            return false;
    return true;
}

} // namespace

Platform::Result<std::optional<AppleWebSignInConfiguration>, AppleWebSignInError>
AppleWebSignInConfiguration::validated(const QUrl& backendBaseURL) const
{
    // Comes before the other checks, so incomplete settings are no error while the web flow is
    // off.
    if (!webReady)
        return std::optional<AppleWebSignInConfiguration>();
    const auto invalid = Platform::failure(AppleWebSignInError::invalidConfiguration);
    if (!servicesID || !isServicesID(*servicesID) || !callbackURL || !callbackURL->isValid() ||
        !backendBaseURL.isValid())
        return invalid;
    const QUrl& callback = *callbackURL;
    if (callback.scheme() != QLatin1String("https") ||
        backendBaseURL.scheme() != QLatin1String("https"))
        return invalid;
    if (callback.host().toLower() != backendBaseURL.host().toLower() ||
        callback.port(443) != backendBaseURL.port(443))
        return invalid;
    if (!callback.userName().isEmpty() || !callback.password().isEmpty() || callback.hasQuery() ||
        callback.hasFragment())
        return invalid;
    if (callback.path(QUrl::FullyEncoded) != QLatin1String("/v1/auth/apple/web/callback"))
        return invalid;
    return std::optional<AppleWebSignInConfiguration>(*this);
}
