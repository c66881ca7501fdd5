#include "Integrations/ConnectedApps/BitbucketCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"

QList<ConnectedAppCard> BitbucketCardBuilder::cards(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::repositories || !m_model.hasBitbucketToken())
        return {};
    ConnectedAppsPageModel& model = m_model;
    ConnectedAppCard card;
    card.provider = ConnectedAppProvider::bitbucket;
    card.title = QStringLiteral("Bitbucket");
    card.detail = QStringLiteral("Conectado via Access Token somente leitura no chaveiro.");
    card.connectedAt = ConnectedAppMetadata::connectedAt(m_defaults, ConnectedAppID::bitbucket);
    card.isConnected = true;
    card.connectionIssue = model.repositoryIssue(ConnectedAppProvider::bitbucket);
    card.connectTitle = QStringLiteral("Colar Access Token");
    card.connectAction = [&model] { model.requestRepositoryTokenPaste(ConnectedAppID::bitbucket); };
    card.disconnectAction = [&model] {
        model.requestDisconnect(ConnectedAppProvider::bitbucket, std::nullopt, std::nullopt);
    };
    return {card};
}

QList<ConnectedAppMenuEntry> BitbucketCardBuilder::menu(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::repositories)
        return {};
    ConnectedAppsPageModel& model = m_model;
    return {{QStringLiteral("Bitbucket — colar Access Token"),
             [&model] { model.requestRepositoryTokenPaste(ConnectedAppID::bitbucket); }}};
}
