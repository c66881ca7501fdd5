/*
 * Turns three optional texts into a checked provider configuration, or into Missing or Invalid.
 * resolve() first normalises the values to see whether anything was given, then validates them one
 * by one, and finally compares the origins of broker and redirect.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthConfiguration.h"

#include "Integrations/ExternalTasks/ExternalTaskSecureScheme.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"

namespace {

constexpr qsizetype longestClientID = 512;

std::optional<QString> presentValue(const std::optional<QString>& value)
{
    return ExternalTaskText::normalized(value);
}

std::optional<QUrl> strictHttpsUrl(const std::optional<QString>& text, bool requiresOriginOnly)
{
    if (!text)
        return std::nullopt;
    // Strict mode refuses malformed text that QUrl's default mode would repair.
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || !ExternalTaskSecureScheme::carriesTokens(url) || url.host().isEmpty() ||
        !url.userName().isEmpty() || !url.password().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        return std::nullopt;
    // An empty path and "/" both count as the bare origin; "/v1" does not.
    const QString path = url.path(QUrl::FullyEncoded);
    if (requiresOriginOnly && !path.isEmpty() && path != QLatin1String("/"))
        return std::nullopt;
    return url;
}

std::optional<QString> validClientID(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    const QString id = ExternalTaskText::trimmed(*value);
    // Counted in UTF-8 bytes: 512 times "a" passes, but 300 times "é" is 600 bytes and fails.
    if (id.isEmpty() || id.toUtf8().size() > longestClientID)
        return std::nullopt;
    // Goes by code points, so a surrogate pair is judged as one character. The ends are trimmed
    // already, so a space found here lies inside the id and makes it invalid.
    for (const char32_t scalar : id.toUcs4())
        if (QChar::isSpace(scalar) || QChar::category(scalar) == QChar::Other_Control)
            return std::nullopt;
    return id;
}

bool sameOrigin(const QUrl& left, const QUrl& right)
{
    // A missing port counts as 443, so a host without a port and the same host with ":443" are one
    // origin.
    return left.scheme().toLower() == right.scheme().toLower() &&
           left.host().toLower() == right.host().toLower() && left.port(443) == right.port(443);
}

} // namespace

ExternalTaskOAuthValues ExternalTaskOAuthValues::ofBuild(ExternalTaskProvider)
{
    // All three values are absent, which resolve() answers with Missing.
    return {};
}

namespace ExternalTaskOAuthConfiguration {

Resolution resolve(ExternalTaskProvider provider, const ExternalTaskOAuthValues& values)
{
    const auto broker = presentValue(values.brokerBaseURL);
    const auto client = presentValue(values.clientID);
    const auto redirect = presentValue(values.redirectURI);
    // Missing needs all three to be absent. With just a client id given, the absent URLs fail
    // their checks below and the result is Invalid.
    if (!broker && !client && !redirect)
        return Missing{};
    const auto brokerURL = strictHttpsUrl(broker, true);
    const auto clientID = validClientID(client);
    const auto redirectURL = strictHttpsUrl(redirect, false);
    if (!brokerURL || !clientID || !redirectURL || !sameOrigin(*brokerURL, *redirectURL))
        return Invalid{};
    return ExternalTaskOAuthProviderConfiguration{provider, *brokerURL, *clientID, *redirectURL};
}

const ExternalTaskOAuthProviderConfiguration* configured(const Resolution& resolution)
{
    // Null for Missing and Invalid. The pointer leads into `resolution` and is valid only as long
    // as that object lives unchanged.
    return std::get_if<ExternalTaskOAuthProviderConfiguration>(&resolution);
}

} // namespace ExternalTaskOAuthConfiguration
