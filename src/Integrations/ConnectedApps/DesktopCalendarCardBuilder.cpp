#include "Integrations/ConnectedApps/DesktopCalendarCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"

QList<ConnectedAppCard> DesktopCalendarCardBuilder::cards(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::agenda || !m_model.showAppleConnection())
        return {};
    ConnectedAppsPageModel& model = m_model;
    const bool connected = model.appleConnected();
    ConnectedAppCard card;
    card.provider = ConnectedAppProvider::apple;
    card.title = QStringLiteral("Calendário do sistema");
    card.detail =
        connected ? QStringLiteral("Leitura local; cria reunião confirmada sem enviar convites.")
                  : QStringLiteral("A permissão para ler os calendários deste computador foi removida.");
    card.isConnected = true;
    if (!connected)
        card.connectionIssue = QStringLiteral("Permita o acesso ao Calendário para reconectar.");
    card.connectAction = [&model] { model.connectApple(); };
    card.disconnectAction = [&model] {
        model.requestDisconnect(ConnectedAppProvider::apple, std::nullopt, std::nullopt);
    };
    return {card};
}

QList<ConnectedAppMenuEntry> DesktopCalendarCardBuilder::menu(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::agenda)
        return {};
    ConnectedAppsPageModel& model = m_model;
    return {{QStringLiteral("Calendário do sistema"), [&model] { model.connectApple(); }}};
}
