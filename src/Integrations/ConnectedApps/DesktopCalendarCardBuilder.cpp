/*
 * Builds the agenda card and menu entry of the system's calendar and turns its reading off once a
 * disconnect is confirmed. The card and the entry act only through the page model, which holds the
 * connection state read here. Disconnecting and naming the account answer nothing for another
 * provider, which is distinct from a removal that failed.
 */
#include "Integrations/ConnectedApps/DesktopCalendarCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"
#include "Integrations/Google/SettledFuture.h"

QList<ConnectedAppCard> DesktopCalendarCardBuilder::cards(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::agenda || !m_model.showAppleConnection())
        return {};
    ConnectedAppsPageModel& model = m_model;
    const bool connected = model.systemCalendarConnected();
    ConnectedAppCard card;
    card.provider = ConnectedAppProvider::systemCalendar;
    card.title = QStringLiteral("Calendário do sistema");
    card.detail =
        connected
            ? QStringLiteral("Leitura local; cria reunião confirmada sem enviar convites.")
            : QStringLiteral("A permissão para ler os calendários deste computador foi removida.");
    // Stays true when the permission was lost: the card then carries an issue and can still be
    // reconnected or disconnected, rather than reading as never connected.
    card.isConnected = true;
    if (!connected)
        card.connectionIssue = QStringLiteral("Permita o acesso ao Calendário para reconectar.");
    card.connectAction = [&model] { model.connectApple(); };
    card.disconnectAction = [&model] {
        model.requestDisconnect(ConnectedAppProvider::systemCalendar, std::nullopt, std::nullopt);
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

std::optional<QFuture<bool>>
DesktopCalendarCardBuilder::disconnect(const DisconnectRequest& request)
{
    if (request.provider != ConnectedAppProvider::systemCalendar)
        return std::nullopt;
    const bool off = m_model.services().calendar.disconnect();
    // Runs before the result is looked at, so the page refreshes its calendar state after a failed
    // disconnect too.
    m_model.refreshSystemCalendar();
    if (!off)
        m_model.setMessage(ConnectedAppsPageModel::StatusLine::systemCalendar,
                           QStringLiteral("Não foi possível desconectar o Calendário do sistema."));
    // The calendar's disconnect has already returned, so the future is made from its result with
    // nothing left to wait for.
    return settledFuture(off);
}

std::optional<QString> DesktopCalendarCardBuilder::accountLabel(ConnectedAppProvider provider) const
{
    if (provider != ConnectedAppProvider::systemCalendar)
        return std::nullopt;
    return QStringLiteral("Calendário do sistema");
}
