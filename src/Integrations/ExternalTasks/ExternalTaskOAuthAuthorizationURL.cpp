/*
 * Builds the consent page's address from the configuration, the flow's state and, for Asana, the
 * PKCE challenge. Inputs and endpoint are checked first, then the provider's path and parameters
 * are chosen, and both branches share one encoding step. A refusal at any point gives no URL.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthAuthorizationURL.h"

#include "Integrations/ExternalTasks/ExternalTaskOAuthScopePolicy.h"
#include "Integrations/ExternalTasks/ExternalTaskSecureScheme.h"

#include <QUrlQuery>

namespace ExternalTaskOAuthAuthorizationURL {

std::optional<QUrl> make(const ExternalTaskOAuthProviderConfiguration& configuration,
                         const QString& state, const std::optional<QString>& codeChallenge,
                         const ExternalTaskProviderEndpoints& endpoints)
{
    // The callback is matched to its flow by the state, so a consent without one could not be
    // completed.
    if (state.isEmpty())
        return std::nullopt;
    const bool isJira = configuration.provider == ExternalTaskProvider::jira;
    // This check also makes the dereference of codeChallenge in the Asana branch valid. For Jira a
    // given challenge is ignored.
    if (!isJira && (!codeChallenge || codeChallenge->isEmpty()))
        return std::nullopt;
    QUrl url = isJira ? endpoints.jiraAuthorization : endpoints.asanaAuthorization;
    if (!url.isValid() || url.host().isEmpty() || !ExternalTaskSecureScheme::carriesTokens(url))
        return std::nullopt;
    const QString scope = ExternalTaskOAuthScopePolicy::authorizationScope(configuration.provider);
    const QString redirect = configuration.providerRedirectURI.toString(QUrl::FullyEncoded);
    QList<std::pair<QString, QString>> items;
    if (isJira) {
        // setPath() replaces whatever path the endpoint had; its scheme, host and port stay.
        url.setPath(QStringLiteral("/authorize"));
        items = {{QStringLiteral("audience"), endpoints.jiraGateway.host()},
                 {QStringLiteral("client_id"), configuration.clientID},
                 {QStringLiteral("scope"), scope},
                 {QStringLiteral("redirect_uri"), redirect},
                 {QStringLiteral("state"), state},
                 {QStringLiteral("response_type"), QStringLiteral("code")},
                 {QStringLiteral("prompt"), QStringLiteral("consent")}};
    } else {
        url.setPath(QStringLiteral("/-/oauth_authorize"));
        items = {{QStringLiteral("client_id"), configuration.clientID},
                 {QStringLiteral("redirect_uri"), redirect},
                 {QStringLiteral("response_type"), QStringLiteral("code")},
                 {QStringLiteral("state"), state},
                 {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
                 {QStringLiteral("code_challenge"), *codeChallenge},
                 {QStringLiteral("scope"), scope}};
    }
    // QUrlQuery expects encoded items and leaves a plain "+" alone, which many servers read as a
    // space. Encoding names and values first turns "a+b" into "a%2Bb", and an escape already in
    // the redirect, such as "%20", into "%2520", so that one decoding gives back the original.
    QUrlQuery query;
    for (const auto& [name, value] : items)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    // The text is already encoded, so strict parsing takes it as it is. Malformed text makes the
    // URL invalid, which the next check catches.
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace ExternalTaskOAuthAuthorizationURL
