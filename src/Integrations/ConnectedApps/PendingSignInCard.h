// The card of a browser sign-in the page waits on: the user may have closed the tab, so the
// card says what it waits for and offers "Cancelar".
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCard.h"

namespace PendingSignInCard {

inline const QString waitingText = QStringLiteral("Aguardando a autorização no navegador.");

ConnectedAppCard make(ConnectedAppProvider provider, const QString& title,
                      std::function<void()> cancel);

} // namespace PendingSignInCard
