/*
 * Turns the stored GitHub token into a card, two menu entries, a removal and a health check, with
 * the page model as both the source of state and the target of the actions. The callbacks hold a
 * reference to the model and not to the builder, so the model has to outlive whatever was handed
 * out. A disconnect clears the token first and reloads the page after the keyring confirms it.
 */
#include "Integrations/ConnectedApps/GitHubCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppHealthLogic.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"

QList<ConnectedAppCard> GitHubCardBuilder::cards(ConnectedAppsSection section) const
{
    // The token is the one condition for the card: without it the section gets an empty list, not
    // a disconnected card.
    if (section != ConnectedAppsSection::repositories || !m_model.hasGitHubToken())
        return {};
    ConnectedAppsPageModel& model = m_model;
    ConnectedAppCard card;
    card.provider = ConnectedAppProvider::github;
    card.title = QStringLiteral("GitHub");
    card.detail = QStringLiteral("Conectado via GitHub. Nenhuma senha fica no app.");
    // No account is passed here, unlike Google's cards, because the date is kept for the provider
    // as a whole.
    card.connectedAt = ConnectedAppMetadata::connectedAt(m_defaults, ConnectedAppID::github);
    card.isConnected = true;
    card.connectionIssue = model.repositoryIssue(ConnectedAppProvider::github);
    // The OAuth configuration changes just the label; the action below is the same request in both
    // cases.
    card.connectTitle = GitHubOAuthConfig::isConfigured(m_defaults)
                            ? QStringLiteral("Conectar")
                            : QStringLiteral("Configurar OAuth");
    card.connectAction = [&model] { model.requestGitHubConnection(); };
    card.disconnectAction = [&model] {
        model.requestDisconnect(ConnectedAppProvider::github, std::nullopt, std::nullopt);
    };
    card.secondaryActionSystemImage = QStringLiteral("key");
    return {card};
}

QList<ConnectedAppMenuEntry> GitHubCardBuilder::menu(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::repositories)
        return {};
    ConnectedAppsPageModel& model = m_model;
    return {{QStringLiteral("GitHub"), [&model] { model.requestGitHubConnection(); }},
            {QStringLiteral("GitHub — colar token"),
             [&model] { model.requestRepositoryTokenPaste(ConnectedAppID::github); }}};
}

// An empty optional means the request belongs to another provider's builder, while a future
// holding false means this builder tried and failed.
std::optional<QFuture<bool>> GitHubCardBuilder::disconnect(const DisconnectRequest& request)
{
    if (request.provider != ConnectedAppProvider::github)
        return std::nullopt;
    using Line = ConnectedAppsPageModel::StatusLine;
    ConnectedAppsPageModel& model = m_model;
    // The model is the continuation's context, so the continuation runs on the model's thread and
    // is not run once the model is destroyed.
    return model.services().credentials.clearGitHubToken().then(&model, [&model](bool gone) {
        if (!gone) {
            // A failed removal ends here without a reload, so the card stays as it was and the
            // status line tells why.
            model.setMessage(
                Line::github,
                QStringLiteral("Não foi possível remover o token do GitHub do chaveiro."));
            return false;
        }
        model.reload();
        model.setMessage(Line::github, QStringLiteral("GitHub desconectado."));
        return true;
    });
}

std::optional<QString> GitHubCardBuilder::accountLabel(ConnectedAppProvider provider) const
{
    if (provider != ConnectedAppProvider::github)
        return std::nullopt;
    return QStringLiteral("Token GitHub salvo");
}

QList<ConnectedAppsHealthValidator::Check> GitHubCardBuilder::healthChecks()
{
    ConnectedAppsPageModel& model = m_model;
    return {ConnectedAppHealthLogic::repositoryTokenCheck<GitHubUser, GitHubError>(
        ConnectedAppID::github, &model,
        [&model] { return model.services().credentials.gitHubToken(); },
        [&model](const QString& token) {
            // The services are looked up when the check runs, not when the list of checks is
            // built.
            const ConnectedAppsPageModel::Services& services = model.services();
            return GitHubClient(token, services.transport, services.gitHubApiBase).currentUser();
        })};
}
