#include "Integrations/ConnectedApps/GitHubCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"

QList<ConnectedAppCard> GitHubCardBuilder::cards(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::repositories || !m_model.hasGitHubToken())
        return {};
    ConnectedAppsPageModel& model = m_model;
    ConnectedAppCard card;
    card.provider = ConnectedAppProvider::github;
    card.title = QStringLiteral("GitHub");
    card.detail = QStringLiteral("Conectado via GitHub. Nenhuma senha fica no app.");
    card.connectedAt = ConnectedAppMetadata::connectedAt(m_defaults, ConnectedAppID::github);
    card.isConnected = true;
    card.connectionIssue = model.repositoryIssue(ConnectedAppProvider::github);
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
