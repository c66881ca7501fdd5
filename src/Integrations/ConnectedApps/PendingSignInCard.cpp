/*
 * Builds the card shown while a browser sign-in is pending, reusing the card's connect button as
 * the cancel button, so pressing it runs `cancel`.
 */
#include "Integrations/ConnectedApps/PendingSignInCard.h"

ConnectedAppCard PendingSignInCard::make(ConnectedAppProvider provider, const QString& title,
                                         std::function<void()> cancel)
{
    ConnectedAppCard card;
    card.provider = provider;
    card.title = title;
    card.detail = waitingText;
    card.connectTitle = QStringLiteral("Cancelar");
    card.connectSystemImage = QStringLiteral("xmark");
    card.connectAction = std::move(cancel);
    return card;
}
