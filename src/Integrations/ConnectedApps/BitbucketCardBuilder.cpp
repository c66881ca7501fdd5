/*
 * Puts Bitbucket on the page by reading the page model and binding the actions back to it. A card
 * appears while the model holds a stored token, whereas the menu entry for pasting one is offered
 * in the repositories section either way. Removal and the health check go through the model's
 * credential service, and a removal that succeeds ends by reloading the model and setting its
 * status line.
 */
#include "Integrations/ConnectedApps/BitbucketCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppHealthLogic.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"

QList<ConnectedAppCard> BitbucketCardBuilder::cards(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::repositories || !m_model.hasBitbucketToken())
        return {};
    // The lambdas capture the page model itself, not this builder, so a card the page keeps needs
    // just the model to outlive it.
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

std::optional<QFuture<bool>> BitbucketCardBuilder::disconnect(const DisconnectRequest& request)
{
    if (request.provider != ConnectedAppProvider::bitbucket)
        return std::nullopt;
    using Line = ConnectedAppsPageModel::StatusLine;
    ConnectedAppsPageModel& model = m_model;
    // Continues on the model's thread once the keychain has answered. A failed removal leaves the
    // state as it was and returns false, which `confirmDisconnect` turns into a failure outcome; a
    // successful one reloads, so the card goes.
    return model.services().credentials.clearBitbucketToken().then(&model, [&model](bool gone) {
        if (!gone) {
            model.setMessage(
                Line::bitbucket,
                QStringLiteral(
                    "Não foi possível remover o Access Token do Bitbucket do chaveiro."));
            return false;
        }
        model.reload();
        model.setMessage(Line::bitbucket, QStringLiteral("Bitbucket desconectado."));
        return true;
    });
}

QList<ConnectedAppsHealthValidator::Check> BitbucketCardBuilder::healthChecks()
{
    ConnectedAppsPageModel& model = m_model;
    // The token is read when the check runs, not when this list is built, so a token replaced in
    // between is the one validated.
    return {ConnectedAppHealthLogic::repositoryTokenCheck<QString, BitbucketError>(
        ConnectedAppID::bitbucket, &model,
        [&model] { return model.services().credentials.bitbucketToken(); },
        [&model](const QString& token) {
            const ConnectedAppsPageModel::Services& services = model.services();
            return BitbucketClient(token, services.transport, services.bitbucketApiBase)
                .validateToken();
        })};
}
